#include "framework/classes.h"

namespace Halvane {

void RegisterFrameworkClasses() {
    // In alphabetical order.
    RegisterContainerClasses();
    RegisterIoClasses();
    RegisterLauncherClasses();
}

}  // namespace Halvane
