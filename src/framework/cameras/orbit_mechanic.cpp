/*
 * Moves a camera around a target by distance, elevation and horizontal angle. That state is not
 * stored: it is read from the controller's logical position, changed, brought within the limits
 * and turned back into a position. Input goes through Move, while a new target or distance goes
 * through InstantTransform. SetController has to come before SetTarget, which uses the controller.
 */
#include "framework/cameras/orbit_mechanic.h"

#include "engine/core/log.h"
#include "framework/actions/action.h"

namespace Halvane {
namespace {

using Mechanic = OrbitViewCameraMechanicImplementation;

// Keeps the camera off the target even when the minimum distance is zero, since at no distance the
// angles could not be read back.
constexpr float LeastDistance = 0.01f;
/// The filter at the top of the chain turns the camera to its target, whatever rotation it is given.
constexpr Quat AnyRotation{1, 0, 0, 0};

}  // namespace

void OrbitViewExternalSettings::Describe(Class<OrbitViewExternalSettings>& c) {
    c.Field<&OrbitViewExternalSettings::minDistance>("minDistance");
    c.Field<&OrbitViewExternalSettings::maxDistance>("maxDistance");
    c.Field<&OrbitViewExternalSettings::zoomSencitivity>("zoomSencitivity");
    c.Field<&OrbitViewExternalSettings::initDistance>("initDistance");
}

void Mechanic::Settings::Describe(Class<Settings>& c) {
    c.Field<&Settings::zoomSencitivity>("zoomSencitivity");
    c.Field<&Settings::defaultDistance>("defaultDistance");
    c.Field<&Settings::minDistance>("minDistance");
    c.Field<&Settings::maxDistance>("maxDistance");
    c.Field<&Settings::horizontalSencitivity>("horizontalSencitivity");
    c.Field<&Settings::verticalSencitivity>("verticalSencitivity");
    c.Field<&Settings::yMinLimit>("yMinLimit");
    c.Field<&Settings::yMaxLimit>("yMaxLimit");
}

void OrbitViewCameraSettings::Describe(Class<OrbitViewCameraSettings>& c) {
    c.Field<&OrbitViewCameraSettings::settings>("settings");
}

void Mechanic::Describe(Class<Mechanic>& c) {
    c.Name("Halvane.Cameras.OrbitViewCameraMechanicImplementation");
    c.Attribute(ActionHandler());
    c.Inject<&Mechanic::settings>("settings");
    c.Method<&Mechanic::MoveForwardBack>("MoveForwardBack", ActionHandler());
    c.Method<&Mechanic::RotateLeftRight>("RotateLeftRight", ActionHandler());
    c.Method<&Mechanic::RotateUpDown>("RotateUpDown", ActionHandler());
}

void Mechanic::SetController(std::shared_ptr<TransformController> value) {
    controller = std::move(value);
    // Before the first target there is nothing to orbit, so the camera stays where it is.
    if (initialized) Reset();
}

void Mechanic::SetTarget(Vec3 value) {
    // The exchange yields the old flag, so the first target gives no shift. Later, moving the
    // target from x 2 to x 5 carries the camera by 3.
    const Vec3 shift = std::exchange(initialized, true) ? value - target : Vec3(0);
    controller->InstantTransform(controller->LogicalPosition() + shift, AnyRotation);
    target = value;
    // Has to follow the assignment, as Reset measures from the new target.
    Reset();
}

void Mechanic::SetDistance(float distance) {
    if (distance < 0) {
        Log::Error("An attempt to set negative distance to orbit view camera. Will set default distance.");
        distance = settings->defaultDistance;
    }
    OrientationData state = GetStateFromController();
    state.distance = distance;
    controller->InstantTransform(PositionFor(state), AnyRotation);
}

Mechanic::OrientationData Mechanic::GetStateFromController() const {
    const Vec3 view = target - controller->LogicalPosition();
    // Inverts PositionFor. With the target at the origin and the camera at (0, 0, -10), the view
    // is (0, 0, 10), atan2 gives 90 degrees and hAngle is 0, which PositionFor turns back into (0,
    // 0, -10). Elevation is negated because a camera above its target looks down.
    return {glm::length(view), -CameraHelpers::Elevation(view), Degrees(std::atan2(view.z, view.x)) - 90};
}

Mechanic::OrientationData Mechanic::ValidateConstraints(OrientationData state) const {
    state.distance = std::max(Clamp(state.distance, MinDistance(), MaxDistance()), LeastDistance);
    state.vAngle = Clamp(state.vAngle, settings->yMinLimit, settings->yMaxLimit);
    return state;
}

Vec3 Mechanic::PositionFor(OrientationData state) const {
    state = ValidateConstraints(state);
    const float v = Radians(state.vAngle);
    const float h = Radians(state.hAngle);
    return target + Vec3(std::cos(v) * std::sin(h), std::sin(v), -std::cos(v) * std::cos(h)) * state.distance;
}

void Mechanic::Reset() { controller->InstantTransform(PositionFor(GetStateFromController()), AnyRotation); }

void Mechanic::ApplyDelta(OrientationData delta) {
    const OrientationData now = GetStateFromController();
    const Vec3 goal =
        PositionFor({now.distance + delta.distance, now.vAngle + delta.vAngle, now.hAngle + delta.hAngle});
    // Moves by what the limits left of the input. A zoom from distance 10 that asks for 0 stops at
    // the default minimum of 1, so the camera moves by 9.
    controller->Move(goal - controller->LogicalPosition());
}

}  // namespace Halvane
