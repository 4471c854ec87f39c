/*
 * Moves a walking camera's body with acceleration, gravity, slopes and jumps. Move only collects
 * the wanted motion; Update turns it into a velocity, passes the resulting step to the underlying
 * controller and derives the next velocity from the distance really covered.
 * OnControllerColliderHit records the ground met during that step, from which Update decides
 * between standing, falling and landing. Init has to supply the controller and settings before the
 * first Update.
 */
#include "framework/cameras/character_motor.h"

#include "engine/core/clock.h"
#include "framework/actions/action.h"

namespace Halvane {
namespace {

/// A press this long before landing still counts.
constexpr double JumpGraceSeconds = 0.2;

Vec3 Horizontal(Vec3 vector) { return {vector.x, 0, vector.z}; }

}  // namespace

void CharacterMotor::MovementSettings::Describe(Class<MovementSettings>& c) {
    c.Field<&MovementSettings::maxForwardSpeed>("maxForwardSpeed");
    c.Field<&MovementSettings::maxSidewaysSpeed>("maxSidewaysSpeed");
    c.Field<&MovementSettings::maxBackwardsSpeed>("maxBackwardsSpeed");
    c.Field<&MovementSettings::slopeSpeedMultiplier>("slopeSpeedMultiplier");
    c.Field<&MovementSettings::maxGroundAcceleration>("maxGroundAcceleration");
    c.Field<&MovementSettings::maxAirAcceleration>("maxAirAcceleration");
    c.Field<&MovementSettings::gravity>("gravity");
    c.Field<&MovementSettings::maxFallSpeed>("maxFallSpeed");
}

void CharacterMotor::JumpingSettings::Describe(Class<JumpingSettings>& c) {
    c.Field<&JumpingSettings::enabled>("enabled");
    c.Field<&JumpingSettings::baseHeight>("baseHeight");
    c.Field<&JumpingSettings::extraHeight>("extraHeight");
    c.Field<&JumpingSettings::perpAmount>("perpAmount");
    c.Field<&JumpingSettings::steepPerpAmount>("steepPerpAmount");
}

void CaracterMotorMovementSettings::Describe(Class<CaracterMotorMovementSettings>& c) {
    // Data uses the key movementSettings, although the member is called settings.
    c.Field<&CaracterMotorMovementSettings::settings>("movementSettings");
}

void CaracterMotorJumpingSettings::Describe(Class<CaracterMotorJumpingSettings>& c) {
    c.Field<&CaracterMotorJumpingSettings::settings>("jumpingSettings");
}

void CharacterMotor::Describe(Class<CharacterMotor>& c) {
    c.Name("Halvane.Cameras.CharacterMotor");
    c.Attribute(ActionHandler());
    c.InjectMethod<&CharacterMotor::Init>("Init");
    c.Method<&CharacterMotor::Jump>("Jump", ActionHandler());
}

void CharacterMotor::Init(Ref<CharacterController> character,
                          std::shared_ptr<MovementSettings> movementSettings,
                          std::shared_ptr<JumpingSettings> jumpingSettings) {
    controller = character;
    movement = std::move(movementSettings);
    jumping = std::move(jumpingSettings);
}

void CharacterMotor::Move(Vec3 delta) {
    // Stores a rate, so several moves in one frame add up: 0.1 in a frame of 0.02 s adds 5. A
    // frame without duration is skipped to avoid dividing by zero.
    if (Time::Delta() > 0) inputMoveDirection += delta / Time::Delta();
}

void CharacterMotor::InstantTransform(Vec3 position, Quat rotation) {
    underlying->InstantTransform(position, rotation);
    // Drops motion collected before the jump in position, which would otherwise be applied from
    // the new place.
    inputMoveDirection = Vec3(0);
}

void CharacterMotor::SetVelocity(Vec3 value) {
    // Leaving the ground lets an upward velocity survive; on the ground Update would cut it to
    // zero.
    grounded = false;
    velocity = value;
    OnExternalVelocity.Raise();
}

void CharacterMotor::OnControllerColliderHit(const ControllerHit& hit) {
    touchingCeiling |= hit.normal.y < 0 && hit.moveDirection.y > 0;
    // Only hits while moving down count as ground, and of several the one with the most upright
    // normal wins.
    if (hit.normal.y <= 0 || hit.normal.y <= groundNormal.y || hit.moveDirection.y >= 0) return;
    const Vec3 shift = hit.point - lastHitPoint;
    // A contact within about 0.03 of the last one (0.001 is squared) keeps the previous normal, so
    // the slope does not flicker while standing still.
    groundNormal =
        glm::dot(shift, shift) > 0.001f || lastGroundNormal == Vec3(0) ? hit.normal : lastGroundNormal;
    hitPoint = hit.point;
}

void CharacterMotor::Update() {
    if (Time::Delta() <= 0) return;
    SceneObject& body = controller->Object();
    const Vec3 wanted = ApplyGravityAndJumping(ApplyInputVelocityChange(velocity));
    const Vec3 offset = wanted * Time::Delta();
    // Pressed onto the ground, the walker follows slopes and steps down.
    const Vec3 press = Axes::Up * std::max(controller->stepOffset, glm::length(Horizontal(offset)));

    const Vec3 lastPosition = body.Position();
    // Cleared right before the step, because the hits it causes fill both in again.
    groundNormal = Vec3(0);
    touchingCeiling = false;
    // TakeOff has already cleared `grounded`, so a jump is not pressed down.
    underlying->Move(grounded ? offset - press : offset);
    lastHitPoint = hitPoint;
    lastGroundNormal = groundNormal;
    MeasureVelocity(wanted, body.Position() - lastPosition);

    const bool standing = groundNormal.y > 0.01f;
    if (grounded && !standing) {
        grounded = false;
        OnFall.Raise();
        // No ground was found, so the downward press is taken back and the fall starts at the
        // proper height.
        body.SetPosition(body.Position() + press);
    } else if (!grounded && standing) {
        grounded = true;
        isJumping = false;
        OnLand.Raise();
    }
    inputMoveDirection = Vec3(0);
}

void CharacterMotor::MeasureVelocity(Vec3 wanted, Vec3 moved) {
    // A collision may shorten the horizontal velocity, but never turns it.
    const Vec3 achieved = moved / Time::Delta();
    const Vec3 level = Horizontal(wanted);
    const float squared = glm::dot(level, level);
    // Projects the achieved motion onto the wanted one. Wanted (4, 0, 0) and achieved (2, 0, 3)
    // give 8 / 16 = 0.5, hence (2, 0, 0); the slide sideways is not kept.
    velocity = squared > 0 ? level * Clamp01(glm::dot(achieved, level) / squared) : Vec3(0);
    velocity.y = achieved.y;

    if (velocity.y >= wanted.y - 0.001f) return;
    if (velocity.y < 0) {
        // Sinking faster than wanted comes from the press onto the ground and must not build up as
        // falling speed.
        velocity.y = wanted.y;
    } else {
        // Something stopped the rise, so holding the button gives no further lift.
        holdingJumpButton = false;
    }
}

Vec3 CharacterMotor::ApplyInputVelocityChange(Vec3 wanted) {
    if (!canControl) inputMoveDirection = Vec3(0);
    // On ground that is too steep the downhill direction is added to the input, which makes the
    // walker slide.
    Vec3 desired = grounded && TooSteep() ? Normalized(Horizontal(groundNormal)) + inputMoveDirection
                                          : DesiredHorizontalVelocity();
    if (grounded) {
        // Tilts the direction into the ground plane but keeps its length, so a slope does not
        // alter the speed here.
        desired = Normalized(glm::cross(glm::cross(Axes::Up, desired), groundNormal)) * glm::length(desired);
    } else {
        // In the air only horizontal speed is steered; ApplyGravityAndJumping takes the vertical
        // part from `velocity`.
        wanted.y = 0;
    }

    const float most =
        (grounded ? movement->maxGroundAcceleration : movement->maxAirAcceleration) * Time::Delta();
    const Vec3 change = desired - wanted;
    // Limits the change per frame: with an acceleration of 30 and 0.02 s, at most 0.6. In the air
    // without control the velocity stays as it is.
    if (grounded || canControl) wanted += glm::length(change) > most ? Normalized(change) * most : change;
    if (grounded) wanted.y = std::min(wanted.y, 0.0f);
    return wanted;
}

Vec3 CharacterMotor::DesiredHorizontalVelocity() const {
    // The speed limits belong to the body's own axes, so the input is rotated into them first.
    float factor = MaxSpeedInDirection(glm::inverse(controller->Object().Rotation()) * inputMoveDirection);
    if (grounded) factor *= movement->slopeSpeedMultiplier.Evaluate(CameraHelpers::Elevation(velocity));
    return inputMoveDirection * factor;
}

float CharacterMotor::MaxSpeedInDirection(Vec3 local) const {
    // On the ellipse through the speeds forward or backward, and sideways.
    const float along = local.z > 0 ? movement->maxForwardSpeed : movement->maxBackwardsSpeed;
    const float across = movement->maxSidewaysSpeed;
    // With 6 along and 3 across, an equal diagonal gives about (2.7, 2.7), a speed of 3.8;
    // straight ahead gives 6.
    const Vec2 direction = Normalized(Vec2(local.x * along, local.z * across));
    return glm::length(direction * Vec2(across, along));
}

Vec3 CharacterMotor::ApplyGravityAndJumping(Vec3 wanted) {
    if (!inputJump || !canControl) {
        holdingJumpButton = false;
        lastButtonDownTime = NoPress;
    } else if (lastButtonDownTime < 0) {
        lastButtonDownTime = Time::Now();
    }

    const float pull = movement->gravity * Time::Delta();
    if (!grounded) {
        wanted.y = velocity.y - pull;
        const bool boosted = isJumping && holdingJumpButton &&
                             (Time::Now() - lastStartTime) * JumpSpeed() < jumping->extraHeight;
        if (boosted) wanted += jumpDir * pull;
        wanted.y = std::max(wanted.y, -movement->maxFallSpeed);
    } else if (jumping->enabled && canControl && Time::Now() - lastButtonDownTime < JumpGraceSeconds) {
        TakeOff(wanted);
    } else {
        // Keeps a slight downward pull, and drops any upward speed, while the walker stands.
        wanted.y = std::min(wanted.y, 0.0f) - pull;
        holdingJumpButton = false;
    }
    return wanted;
}

void CharacterMotor::TakeOff(Vec3& wanted) {
    const float lean = Clamp01(TooSteep() ? jumping->steepPerpAmount : jumping->perpAmount);
    const Vec3 axis = Normalized(glm::cross(Axes::Up, groundNormal));
    // Leans from straight up towards the ground normal: on a 30 degree slope a lean of 0.5 gives
    // 15 degrees. Level ground has no axis to turn about, so the jump goes straight up.
    jumpDir = axis == Vec3(0) ? Axes::Up : AngleAxis(Angle(Axes::Up, groundNormal) * lean, axis) * Axes::Up;
    wanted = Horizontal(wanted) + jumpDir * JumpSpeed();

    grounded = false;
    isJumping = holdingJumpButton = true;
    lastStartTime = Time::Now();
    // Uses up the press, so that it cannot start a second jump.
    lastButtonDownTime = NoPress;
    OnJump.Raise();
}

}  // namespace Halvane
