#include "framework/classes.h"

namespace Halvane {

void RegisterFrameworkClasses() {
    // In alphabetical order.
    RegisterContainerClasses();
}

}  // namespace Halvane
