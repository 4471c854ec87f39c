/*
 * Passes the component types of the loading code to RegisterClasses, in four groups, from a single
 * function.
 */
#include "product/classes.h"

#include "product/loading/install_menu.h"
#include "product/loading/install_with_gui.h"
#include "product/loading/load_buttons.h"
#include "product/loading/load_level_helper.h"
#include "product/loading/loaders.h"

namespace Zarn {

// A component type added to the loading code needs a place in one of these lists, since this
// function registers nothing beyond them.
void RegisterLoadingClasses() {
    RegisterClasses<DiskTrouble, InstallMenu, LastStartVersionChecker, SceneRoot, SecondWindow>();
    RegisterClasses<AsyncLoaderByInstallSystem, InstallHelperGUI, InstallWithGUI>();
    RegisterClasses<ChangeLoaderOnClick, LoadMainMenuAndReleaseMemory, LoadSceneOnClick,
                    LoadWeaponMenuOnClick, LoadWeaponSceneOnClick, StartWeaponLoading>();
    RegisterClasses<AsyncLoaderFromAssetBundle, AsyncLoaderWithProgressBar, SimpleAsyncLoader,
                    WaitAndLoadLevel, WaitAndLoadLevelAsync, WeaponScenesPreloader>();
}

}  // namespace Zarn
