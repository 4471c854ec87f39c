/*
 * Keeps a camera's look on a target through moves, jumps and smoothing. Moves go down the
 * controller chain from the transform filter, which then corrects the rotation, and the
 * interpolator swings the shown pose around the same point. The filter, the mechanic and the
 * interpolator each hold the target, so it has to be changed through OrbitViewCamera::SetTarget,
 * which tells them all.
 */
#include "framework/cameras/orbit_view_camera.h"

#include "framework/cameras/camera_limits.h"

namespace Halvane {

void OrbitViewTransformFilterImpl::SetTarget(Vec3 value) {
    const Quat before = Look();
    target = value;
    // A rotation equal to the old look becomes old * inverse(old) * new, which is the new look.
    RotateLocal(glm::inverse(before) * Look());
}

void OrbitViewTransformFilterImpl::Move(Vec3 delta) {
    const Quat before = Look();
    underlying->Move(delta);
    RotateLocal(glm::inverse(before) * Look());
}

void OrbitViewTransformFilterImpl::InstantTransform(Vec3 position, Quat) {
    underlying->InstantTransform(position,
                                 position == target ? LogicalRotation() : LookRotation(target - position));
    // The limits below may have put it elsewhere.
    const Vec3 placed = LogicalPosition();
    if (placed != position && placed != target) underlying->InstantTransform(placed, Look());
}

Quat OrbitViewSmoothInterpolatorImpl::Interpolate(const TransformController& controller,
                                                  Vec3& position) const {
    const Vec3 real = target - controller.RealPosition();
    const Vec3 logical = target - controller.LogicalPosition();
    // Blending direction and distance apart keeps the camera on an arc. With PositionSmooth at
    // 0.7, a distance of 10 heading for 20 becomes 13.
    const Quat rotation =
        Slerp(LookRotation(real), LookRotation(logical), TimeMultiplier() * (1 - settings->RotationSmooth));
    position = target - rotation * Axes::Forward *
                            Lerp(glm::length(real), glm::length(logical), 1 - settings->PositionSmooth);
    return rotation;
}

void OrbitViewCamera::Describe(Class<OrbitViewCamera>& c) {
    c.Inject<&OrbitViewCamera::cameraMechanic>("cameraMechanic");
    c.Inject<&OrbitViewCamera::orbitViewSmoothInterpolator>("orbitViewSmoothInterpolator");
    c.Inject<&OrbitViewCamera::transformFilter>("transformFilter");
    c.Method<&OrbitViewCamera::RotateLeftRight>("RotateLeftRight");
}

std::shared_ptr<TransformController> OrbitViewCamera::CreateController() {
    transformFilter->SetUnderlyingController(ActionsLockableCamera::CreateController());
    return transformFilter;
}

void OrbitViewCamera::OnControllerCreated() {
    cameraMechanic->SetController(Controller());
    smoothTransformController->SetSmoothInterpolator(orbitViewSmoothInterpolator);
}

void OrbitViewCamera::SetTarget(Vec3 value) {
    limitedFilter->SetAim(value);
    OrbitViewCameraMechanic& mechanic = CameraMechanic();
    // The filter comes before the mechanic, which may place the camera at once, as
    // PanoramicCameraMechanic does, and needs the new look for it.
    transformFilter->SetTarget(value);
    mechanic.SetTarget(value);
    orbitViewSmoothInterpolator->SetTarget(value);
}

bool OrbitViewCamera::SteerTarget(Vec3 value) {
    const CameraLimits* limits = CameraLimits::Instance.Get();
    // Aimed at the subject, the camera keeps it in view wherever it goes.
    if (limits && AimsAtSubject()) {
        value = limits->Aim(value);
        const Vec3 from = Controller()->LogicalPosition();
        // Camera and target shift alike: with the camera at (0, 0, -5), a target going from the
        // origin to (1, 0, 0) tests (1, 0, -5).
        const Vec3 to = from + (value - Target());
        if (value == Target()) return false;
        if (to != value && !limits->Allows(from, to, LookRotation(value - to))) return false;
    }
    SetTarget(value);
    return true;
}

void PanoramicCamera::OnCreate() {
    OrbitViewCamera::OnCreate();
    // Teleport has placed the camera, but the filter dropped the rotation; a target 0.01 ahead
    // along it brings it back.
    OnTeleport.Subscribe(this, [this](Vec3 position, Quat rotation) {
        SetTarget(position + rotation * Axes::Forward * 0.01f);
    });
}

void PanoramicCameraMechanic::SetTarget(Vec3 value) {
    // Jumping to its own logical position ends a smoothing lag, and the filter, already
    // retargeted, turns the look.
    controller->InstantTransform(controller->LogicalPosition(), controller->LogicalRotation());
    target = value;
}

}  // namespace Halvane
