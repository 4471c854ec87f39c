#include "product/classes.h"

#include "product/loading/load_level_helper.h"
#include "product/loading/loaders.h"

namespace Zarn {

void RegisterLoadingClasses() {
    RegisterClasses<SceneRoot>();
    RegisterClasses<AsyncLoaderFromAssetBundle, AsyncLoaderWithProgressBar, SimpleAsyncLoader,
                    WaitAndLoadLevel, WaitAndLoadLevelAsync, WeaponScenesPreloader>();
}

}  // namespace Zarn
