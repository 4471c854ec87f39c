#include "product/classes.h"

namespace Zarn {

void RegisterProductClasses() {
    // In alphabetical order.
    RegisterAssemblyGameClasses();
    RegisterCameraControlClasses();
    RegisterProgressClasses();
    RegisterServiceClasses();
    RegisterSharingClasses();
    RegisterShellClasses();
    RegisterWidgetClasses();
    RegisterContentClasses();
    RegisterInfoModeClasses();
    RegisterLoadingClasses();
}

}  // namespace Zarn
