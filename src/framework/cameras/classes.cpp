/*
 * Makes the camera components, their settings holders and the bound implementation classes known
 * to the class registry in one call, RegisterCameraClasses.
 */
#include "framework/classes.h"

#include "framework/cameras/camera_input.h"
#include "framework/cameras/interactive_cameras.h"
#include "framework/cameras/orbit_view_camera.h"
#include "framework/cameras/top_view_camera.h"

namespace Halvane {

void RegisterCameraClasses() {
    RegisterClasses<AssemblyCamera, FlyCamera, PanoramicCamera, TopViewCamera, TovraCameraRegistrator,
                    WalkCamera>();
    // Holders are registered like the cameras because they are looked up on a camera, as
    // InteractiveCamera does with SuperSphereSettings.
    RegisterClasses<CaracterMotorJumpingSettings, CaracterMotorMovementSettings, InteractiveCameraSettings,
                    OrbitViewCameraSettings, SmoothFilterSettings, SuperSphereSettings,
                    TopViewCameraInputSettings>();
    // The priorities and bindings name these.
    RegisterClasses<CameraInputImpl, FlyCameraMechanicImpl, OrbitViewCameraMechanicImplementation,
                    TopViewCameraInputImpl, TopViewCameraMechanicImpl>();
}

}  // namespace Halvane
