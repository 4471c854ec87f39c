#include "framework/classes.h"

namespace Halvane {

void RegisterFrameworkClasses() {
    // In alphabetical order.
    RegisterContainerClasses();
    RegisterContentStateClasses();
    RegisterIoClasses();
    RegisterLauncherClasses();
}

}  // namespace Halvane
