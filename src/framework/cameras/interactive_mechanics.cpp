/*
 * Turns input values into moves and turns of a first-person camera, and describes the mechanics'
 * actions and settings for the class registry. Init has to supply the settings and SetController
 * the chain before input arrives, since moving and turning rely on both. Rotation works from a
 * tracked pitch, while moves get their direction from the derived mechanic and their length from
 * the speed kept here.
 */
#include "framework/cameras/interactive_mechanics.h"

#include "engine/core/clock.h"
#include "framework/actions/action.h"

namespace Halvane {
namespace {

using Mechanic = InteractiveCameraMechanicImpl;

}  // namespace

void InteractiveCameraMechanic::Describe(Class<InteractiveCameraMechanic>& c) {
    c.Name("Halvane.Cameras.InteractiveCameraMechanic");
    c.Attribute(ActionHandler());
    c.Method<&InteractiveCameraMechanic::MoveForwardBack>("MoveForwardBack", ActionHandler());
    c.Method<&InteractiveCameraMechanic::MoveLeftRight>("MoveLeftRight", ActionHandler());
    c.Method<&InteractiveCameraMechanic::RotateLeftRight>("RotateLeftRight", ActionHandler());
    c.Method<&InteractiveCameraMechanic::RotateUpDown>("RotateUpDown", ActionHandler());
    c.Method<&InteractiveCameraMechanic::ChangeMoveSpeed>("ChangeMoveSpeed", ActionHandler());
    c.Method<&InteractiveCameraMechanic::MoveFast>("MoveFast", ActionHandler());
}

void FlyCameraMechanic::Describe(Class<FlyCameraMechanic>& c) {
    c.Name("Halvane.Cameras.FlyCameraMechanic");
    c.Attribute(ActionHandler());
    c.Method<&FlyCameraMechanic::MoveUpDown>("MoveUpDown", ActionHandler());
}

void Mechanic::Settings::Rotation::Sensitivity::Describe(Class<Sensitivity>& c) {
    c.Field<&Sensitivity::horisontal>("horisontal");
    c.Field<&Sensitivity::vertical>("vertical");
}

void Mechanic::Settings::Rotation::MinMax::Describe(Class<MinMax>& c) {
    c.Field<&MinMax::min>("min");
    c.Field<&MinMax::max>("max");
}

void Mechanic::Settings::Rotation::Describe(Class<Rotation>& c) {
    c.Field<&Rotation::sensitivity>("sensitivity");
    c.Field<&Rotation::verticalLimits>("verticalLimits");
}

void Mechanic::Settings::Movement::Speed::Describe(Class<Speed>& c) {
    c.Field<&Speed::minimal>("minimal");
    c.Field<&Speed::maximal>("maximal");
    c.Field<&Speed::byDefault>("byDefault");
    c.Field<&Speed::changeStep>("changeStep");
}

void Mechanic::Settings::Movement::Describe(Class<Movement>& c) { c.Field<&Movement::speed>("speed"); }

void Mechanic::Settings::Describe(Class<Settings>& c) {
    c.Field<&Settings::rotation>("rotation");
    c.Field<&Settings::movement>("movement");
}

void InteractiveCameraSettings::Describe(Class<InteractiveCameraSettings>& c) {
    c.Field<&InteractiveCameraSettings::settings>("settings");
}

void Mechanic::Describe(Class<Mechanic>& c) {
    c.Attribute(ActionHandler());
    c.InjectMethod<&Mechanic::Init>("Init");
}

void Mechanic::Init(std::shared_ptr<Settings> value) {
    settings = std::move(value);
    currentSpeed = settings->movement.speed.byDefault;
}

void Mechanic::SetController(std::shared_ptr<TransformController> value) {
    controller = std::move(value);
    // Starts from where the camera already looks, so the first RotateUpDown does not jump.
    upDownAngle = CameraHelpers::Pitch(controller->LogicalRotation());
}

void Mechanic::RotateLeftRight(float value) {
    controller->Rotate(AngleAxis(settings->rotation.sensitivity.horisontal * value, Axes::Up));
}

void Mechanic::RotateUpDown(float value) {
    const auto& [sensitivity, limits] = settings->rotation;
    // Clamps the total rather than the step, and turns by what is left. At 55 degrees, an input of
    // 5 with sensitivity 2 asks for 65, gets 60, and so turns by 5; at the limit a further turn is
    // zero.
    const float angle = Clamp<float>(upDownAngle + sensitivity.vertical * value, limits.min, limits.max);
    controller->RotateLocal(AngleAxis(angle - std::exchange(upDownAngle, angle), -Axes::Right));
}

void Mechanic::ChangeMoveSpeed(float value) {
    // Fast movement runs at the maximal speed, so a step would go unseen until release.
    if (movingFast) return;
    const Settings::Movement::Speed& speed = settings->movement.speed;
    // Zero counts as a step up. With the defaults, 25 becomes 27, and a step down from 2 ends at 1
    // rather than 0.
    currentSpeed =
        Clamp(currentSpeed + (value < 0 ? -1 : 1) * speed.changeStep, speed.minimal, speed.maximal);
}

void Mechanic::MoveAlong(Vec3 direction, float value) {
    // currentSpeed is left alone while moving fast, so it is back on release. At speed 25, an
    // input of 1 over a frame of 0.02 seconds moves 0.5 units.
    const float speed = movingFast ? settings->movement.speed.maximal : currentSpeed;
    controller->Move(direction * (speed * value * Time::Delta()));
}

}  // namespace Halvane
