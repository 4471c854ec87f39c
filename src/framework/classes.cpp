/*
 * Fans one call out to the registration function of each folder, in alphabetical order; a new
 * folder's function needs its own line here.
 */
#include "framework/classes.h"

namespace Halvane {

void RegisterFrameworkClasses() {
    RegisterCameraClasses();
    RegisterContainerClasses();
    RegisterContentStateClasses();
    RegisterInfoMarkerClasses();
    RegisterInputClasses();
    RegisterIoClasses();
    RegisterLauncherClasses();
    RegisterLocalizationClasses();
    RegisterRelativeToCameraClasses();
    RegisterScreenshotClasses();
    RegisterSettingsClasses();
    RegisterToolkitClasses();
    RegisterUiWidgetClasses();
}

}  // namespace Halvane
