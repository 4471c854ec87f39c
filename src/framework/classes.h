#pragma once

namespace Halvane {

/// Makes the classes of this layer known to scene files and the container.
void RegisterFrameworkClasses();

// One for each folder, in its classes.cpp.
void RegisterCameraClasses();
void RegisterContainerClasses();
void RegisterContentStateClasses();
void RegisterInfoMarkerClasses();
void RegisterInputClasses();
void RegisterIoClasses();
void RegisterLauncherClasses();
void RegisterLocalizationClasses();
void RegisterRelativeToCameraClasses();
void RegisterScreenshotClasses();
void RegisterSettingsClasses();
void RegisterToolkitClasses();
void RegisterUiWidgetClasses();

}  // namespace Halvane
