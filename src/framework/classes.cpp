#include "framework/classes.h"

namespace Halvane {

void RegisterFrameworkClasses() {
    // In alphabetical order.
}

}  // namespace Halvane
