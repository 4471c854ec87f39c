#include "framework/classes.h"

#include "framework/launcher/asset_bundles.h"

namespace Halvane {

void RegisterLauncherClasses() { RegisterClasses<PrefabLoading, TestLoading>(); }

}  // namespace Halvane
