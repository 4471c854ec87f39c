#include "product/classes.h"

namespace Zarn {

void RegisterProductClasses() {
    // In alphabetical order.
    RegisterCameraControlClasses();
    RegisterProgressClasses();
    RegisterServiceClasses();
    RegisterShellClasses();
    RegisterWidgetClasses();
    RegisterContentClasses();
    RegisterInfoModeClasses();
    RegisterLoadingClasses();
}

}  // namespace Zarn
