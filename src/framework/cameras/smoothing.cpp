/*
 * Lets the shown camera trail the pose it was told to take. Moves change the logical pose at once,
 * and Update then shows what the interpolator gives between the real pose and the logical one. An
 * interpolator has to be set before the first Update.
 */
#include "framework/cameras/smoothing.h"

#include "engine/core/clock.h"

namespace Halvane {

void SmoothTransformController::Settings::Describe(Class<Settings>& c) {
    c.Field<&Settings::PositionSmooth>("PositionSmooth");
    c.Field<&Settings::RotationSmooth>("RotationSmooth");
}

void SmoothFilterSettings::Describe(Class<SmoothFilterSettings>& c) {
    c.Field<&SmoothFilterSettings::settings>("smoothFilterSettings");
}

void SmoothTransformController::Init(Ref<SceneObject> root) {
    RootTransformController::Init(root);
    localShift = CameraOffset();
    cameraPosition = cameraTransform->Position();
    logicalRotation = cameraTransform->Rotation();
}

void SmoothTransformController::InstantTransform(Vec3 position, Quat rotation) {
    // The logical position is the root's plus localShift, so the shift comes off here. Writing the
    // real pose too leaves no gap to close.
    rootTransform->SetPosition(position - localShift);
    cameraTransform->SetPosition(cameraPosition = position);
    cameraTransform->SetRotation(logicalRotation = rotation);
}

void SmoothTransformController::Update() {
    Vec3 position;
    cameraTransform->SetRotation(interpolator->Interpolate(*this, position));
    cameraTransform->SetPosition(cameraPosition = position);
}

void SmoothInterpolatorDefaultImpl::Describe(Class<SmoothInterpolatorDefaultImpl>& c) {
    c.Inject<&SmoothInterpolatorDefaultImpl::settings>("settings");
}

// A frame of 0.01 s gives 0.5, so a smooth value of 0.7 closes 0.5 * 0.3 = 0.15 of the gap.
float SmoothInterpolatorDefaultImpl::TimeMultiplier() { return Clamp01(Time::Delta() / 0.02f); }

Quat SmoothInterpolatorDefaultImpl::Interpolate(const TransformController& controller, Vec3& position) const {
    position = Lerp(controller.RealPosition(), controller.LogicalPosition(),
                    TimeMultiplier() * (1 - settings->PositionSmooth));
    return Slerp(controller.RealRotation(), controller.LogicalRotation(),
                 TimeMultiplier() * (1 - settings->RotationSmooth));
}

}  // namespace Halvane
