#include "framework/classes.h"

namespace Halvane {

void RegisterFrameworkClasses() {
    // In alphabetical order.
    RegisterRelativeToCameraClasses();
    RegisterCameraClasses();
    RegisterInputClasses();
    RegisterScreenshotClasses();
    RegisterUiWidgetClasses();
    RegisterInfoMarkerClasses();
    RegisterLocalizationClasses();
    RegisterContainerClasses();
    RegisterContentStateClasses();
    RegisterIoClasses();
    RegisterLauncherClasses();
    RegisterSettingsClasses();
    RegisterToolkitClasses();
}

}  // namespace Halvane
