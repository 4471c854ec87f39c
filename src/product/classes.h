#pragma once

namespace Zarn {

/// Makes the classes of this layer known to scene files and the container.
void RegisterProductClasses();

// One for each folder, in its classes.cpp.
void RegisterAssemblyGameClasses();
void RegisterCameraControlClasses();
void RegisterContentClasses();
void RegisterInfoModeClasses();
void RegisterLoadingClasses();
void RegisterProgressClasses();
void RegisterServiceClasses();
void RegisterSharingClasses();
void RegisterShellClasses();
void RegisterWidgetClasses();

}  // namespace Zarn
