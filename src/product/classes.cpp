#include "product/classes.h"

namespace Zarn {

void RegisterProductClasses() {
    // In alphabetical order.
    RegisterCameraControlClasses();
    RegisterWidgetClasses();
    RegisterContentClasses();
    RegisterInfoModeClasses();
    RegisterLoadingClasses();
}

}  // namespace Zarn
