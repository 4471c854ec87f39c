/*
 * Calls the registration function of each product folder in turn; a folder's classes are
 * registered only while its call stands here.
 */
#include "product/classes.h"

namespace Zarn {

void RegisterProductClasses() {
    RegisterAssemblyGameClasses();
    RegisterCameraControlClasses();
    RegisterContentClasses();
    RegisterInfoModeClasses();
    RegisterLoadingClasses();
    RegisterProgressClasses();
    RegisterServiceClasses();
    RegisterSharingClasses();
    RegisterShellClasses();
    RegisterWidgetClasses();
}

}  // namespace Zarn
