/*
 * Registers the camera control classes with the class system in a single call. The template list
 * is the whole of the registration here, so a class added to this folder is named in it.
 */
#include "product/classes.h"

#include "product/camera_control/camera_buttons.h"
#include "product/camera_control/exhibit_framing.h"
#include "product/camera_control/exhibit_limits.h"
#include "product/camera_control/orbit_view_movement_controller.h"
#include "product/camera_control/walking.h"

namespace Zarn {

void RegisterCameraControlClasses() {
    RegisterClasses<BackToWeaponMove, CameraAnchorController, CloseUpView, ExhibitFraming, ExhibitLimits,
                    FrameViewPoints, FreeCameraKeys, OrbitFlySwitch, OrbitViewMovementController,
                    OrbitViewToggle, PoseFrom, RestDuringFlights, WalkingStage>();
}

}  // namespace Zarn
