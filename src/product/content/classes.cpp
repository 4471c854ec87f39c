/*
 * Hands the classes of the content folder to RegisterClasses in two batches; a class named in
 * neither is not registered by this function.
 */
#include "product/classes.h"

#include "product/content/host_info.h"
#include "product/content/main_menu_lists.h"

namespace Zarn {

void RegisterContentClasses() {
    RegisterClasses<DamagedInstallNotice, HostInfoSettingsScript, InstallSystemsList, InstallWithModernGUI,
                    UpdateAllUI>();
    RegisterClasses<MainMenuElementBase, MainMenuItemsList, MainMenuOpenURL, MainMenuOpenURLTemplate,
                    MainMenuWeapon, MainMenuWeaponsList>();
}

}  // namespace Zarn
