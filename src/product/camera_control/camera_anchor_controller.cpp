/*
 * Flies a separate MovementCamera from the current view to a target pose and then hands the view
 * back to the camera that was active before. SetPosition fixes both ends, StartMovement takes the
 * active camera out of the manager, and OnLateUpdate moves along until it lands. While `moving` is
 * set, the manager has no active camera from this flight's side, and `oldCamera` stands in for it.
 * FindCameras supplies the orbit and fly cameras by name, and either may be missing.
 */
#include "product/camera_control/camera_anchor_controller.h"

#include "framework/cameras/camera_limits.h"
#include "framework/cameras/orbit_view_camera.h"
#include "product/assembly_game/action_starter.h"

namespace Zarn {
namespace {

constexpr const char* OrbitCameraName = "OrbitViewCamera";

/// A flight takes the longest time at this distance, or at this angle in degrees.
constexpr float MaxLerpDistance = 50;
constexpr float MaxLerpAngle = 700;
constexpr float MinLerpTime = 0.5f;
constexpr float MaxLerpTime = 2.5f;

// A quaternion and its negative are the same rotation, so a negative dot product flips `to` and
// the blend takes the shorter way round. The weighted sum is no longer of unit length, hence the
// normalize.
Quat Blend(Quat from, Quat to, float t) {
    return glm::normalize(from * (1 - t) + (glm::dot(from, to) < 0 ? -to : to) * t);
}

}  // namespace

void CameraAnchorController::Describe(Class<CameraAnchorController>& c) {
    c.Name("Zarn.Controllers.CameraAnchorController");
    c.Inject<&CameraAnchorController::cameraManager>("cameraManager");
    c.Field<&CameraAnchorController::MovementCamera>("MovementCamera");
    c.Field<&CameraAnchorController::MovementTimeScale>("MovementTimeScale");
    c.Method<&CameraAnchorController::EndMovement>("EndMovement");
    c.Method<&CameraAnchorController::EndRotation>("EndRotation");
}

void CameraAnchorController::OnCreate() {
    PimoBehaviourInject::OnCreate();
    Instance = this;
}

Routine CameraAnchorController::FindCameras() {
    co_await NextFrame{};  // Until every camera has registered.
    orbitCamera = dynamic_cast<OrbitViewCamera*>(cameraManager->FindCameraByName(OrbitCameraName));
    flyCamera = cameraManager->FindCameraByName("FlyCamera");
    cameraManager->SetActiveCamera(orbitCamera.Get());
    if (!orbitCamera) co_return;
    // Gives MovementCamera a sensible pose early, because CurrentCameraPosition and
    // CurrentCameraRotation fall back on it when no camera is active.
    MovementCamera->SetPosition(orbitCamera->Position());
    MovementCamera->SetRotation(orbitCamera->Rotation());
    if (ActionStarter::Instance) ShouldSwitch = true;
}

bool CameraAnchorController::IsOrbitActive() const {
    const HalvaneCamera* camera = cameraManager->ActiveCamera();
    // In flight the answer comes from the camera that the flight began with, which is also the one
    // that gets the view back.
    if (!camera) camera = oldCamera.Get();
    return camera && camera->Name() == OrbitCameraName;
}

Vec3 CameraAnchorController::CurrentCameraPosition() const {
    const HalvaneCamera* camera = cameraManager->ActiveCamera();
    return camera ? camera->Position() : MovementCamera->Position();
}

Quat CameraAnchorController::CurrentCameraRotation() const {
    const HalvaneCamera* camera = cameraManager->ActiveCamera();
    return camera ? camera->Rotation() : MovementCamera->Rotation();
}

void CameraAnchorController::SetPosition(Vec3 targetPosition, Vec3 targetLookPosition) {
    // A request during a flight is dropped, not queued.
    if (moving) return;
    // The start pose must be read before StartMovement clears the active camera.
    CameraMovementStartPosition = CurrentCameraPosition();
    CameraMovementTargetPosition = targetPosition;
    CameraMovementTargetLookPosition = targetLookPosition;
    startRotation = CurrentCameraRotation();
    // The two points must differ, or there is no direction to look in.
    targetRotation = LookRotation(targetLookPosition - targetPosition);
    StartMovement();
}

void CameraAnchorController::StartMovement() {
    MovementCamera->SetPosition(CameraMovementStartPosition);
    MovementCamera->SetRotation(startRotation);
    moving = true;
    moveState = 0;
    timePases = 0;
    const float way =
        glm::distance(CameraMovementStartPosition, CameraMovementTargetPosition) / MaxLerpDistance;
    const float turn = Angle(startRotation, targetRotation) / MaxLerpAngle;
    // The larger share sets the time. For 10 units and 90 degrees, `way` is 0.2 and `turn` about
    // 0.13, so the flight takes 0.5 + 0.2 * 2 = 0.9 seconds at a MovementTimeScale of 1. A larger
    // scale shortens it.
    duration = Lerp(MinLerpTime, MaxLerpTime, std::max(turn, way)) / MovementTimeScale;

    HideCurrentHalvaneCamera();
    MovementCamera->SetActive(true);
    OnStartMoving.Raise();
}

void CameraAnchorController::HideCurrentHalvaneCamera() {
    // Remembered before it is cleared, since landing and IsOrbitActive both depend on it.
    oldCamera = cameraManager->ActiveCamera();
    cameraManager->SetActiveCamera(nullptr);
}

void CameraAnchorController::OnLateUpdate() {
    if (!moving) return;
    // Taken before the time advances, so the first frame shows the start pose itself.
    float t = timePases / duration;
    if (t > 0.99f) {
        // Snaps the last hundredth to 1, so that the flight ends exactly on its target values.
        t = 1;
        moving = false;
        // The old camera is moved to the target while it is still inactive. If StopMovement came
        // first, the view would return to where the flight began.
        if (oldCamera) IsOrbitActive() ? SetTargetForOrbit() : SetTargetForFly();
        StopMovement();
    } else {
        timePases += Time::Delta();
    }
    Vec3 position = Lerp(CameraMovementStartPosition, CameraMovementTargetPosition, t);
    // A straight way may pass through the exhibit: the flight goes round it.
    if (const CameraLimits* limits = CameraLimits::Instance.Get()) position = limits->Place(position);
    // If the position is not a number, the camera keeps its last good one and only turns.
    if (!glm::any(glm::isnan(position))) MovementCamera->SetPosition(position);
    MovementCamera->SetRotation(Blend(startRotation, targetRotation, t));
}

void CameraAnchorController::SetTargetForOrbit() {
    if (!orbitCamera) return Log::Error("Object must have component OrbitViewCamera");
    // Orbit target and distance have to agree with the new pose, so all three are set from the
    // same two points.
    orbitCamera->SetTarget(CameraMovementTargetLookPosition);
    orbitCamera->SetDistance(glm::distance(CameraMovementTargetPosition, CameraMovementTargetLookPosition));
    orbitCamera->Teleport(CameraMovementTargetPosition, targetRotation);
}

void CameraAnchorController::SetTargetForFly() {
    // A walk camera that the flight began with lands there too, and so does not jump back.
    HalvaneCamera* free =
        oldCamera && oldCamera.Get() != orbitCamera.Get() ? oldCamera.Get() : flyCamera.Get();
    if (!free) return Log::Error("Object must have component FlyCamera");
    free->Teleport(CameraMovementTargetPosition, targetRotation);
}

void CameraAnchorController::StopMovement() {
    cameraManager->SetActiveCamera(oldCamera.Get());
    MovementCamera->SetActive(false);
    OnStopMoving.Raise();
}

void CameraAnchorController::EndMovement() {
    ++moveState;
    CheckForFullStop();
}

void CameraAnchorController::CheckForFullStop() {
    if (moveState == 2) StopMovement();
}

bool CameraAnchorController::SwitchCameras() {
    if (IsOrbitActive()) {
        if (flyCamera) cameraManager->Switch(flyCamera.Get(), true);
    } else if (orbitCamera) {
        cameraManager->Switch(orbitCamera.Get(), true);
        SetPosition(orbitCamera->Position(), orbitCamera->Target());
    }
    // Asked anew after the switch: if the other camera is missing, listeners and caller learn that
    // the mode has not changed.
    OnCameraSwitch.Raise(IsOrbitActive());
    return IsOrbitActive();
}

}  // namespace Zarn
