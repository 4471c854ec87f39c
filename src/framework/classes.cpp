#include "framework/classes.h"

namespace Halvane {

void RegisterFrameworkClasses() {
    // In alphabetical order.
    RegisterContainerClasses();
    RegisterContentStateClasses();
    RegisterIoClasses();
    RegisterLauncherClasses();
    RegisterSettingsClasses();
}

}  // namespace Halvane
