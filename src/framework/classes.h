#pragma once

namespace Halvane {

/// Makes the classes of this layer known to scene files and the container.
void RegisterFrameworkClasses();

// One for each folder, in its classes.cpp.
void RegisterRelativeToCameraClasses();
void RegisterCameraClasses();
void RegisterInputClasses();
void RegisterScreenshotClasses();
void RegisterUiWidgetClasses();
void RegisterInfoMarkerClasses();
void RegisterLocalizationClasses();
void RegisterContainerClasses();
void RegisterContentStateClasses();
void RegisterIoClasses();
void RegisterLauncherClasses();
void RegisterSettingsClasses();
void RegisterToolkitClasses();

}  // namespace Halvane
