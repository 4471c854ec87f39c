#include "product/classes.h"

namespace Zarn {

void RegisterProductClasses() {
    // In alphabetical order.
    RegisterCameraControlClasses();
    RegisterContentClasses();
    RegisterInfoModeClasses();
    RegisterLoadingClasses();
}

}  // namespace Zarn
