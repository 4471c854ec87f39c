#pragma once

#include "engine/animation/curve.h"
#include "framework/cameras/camera_settings.h"
#include "framework/cameras/transform_controller.h"

namespace Halvane {

/// Turns moves into walking. They add up to a wish for this frame, and nothing moves until Update.
class CharacterMotorControllerFilter : public TransformControllerFilter {
public:
    /// Whether the jump input is held.
    virtual void Jump(bool state) = 0;
    virtual void OnControllerColliderHit(const ControllerHit& hit) = 0;
    virtual void Update() = 0;

    void StartJump() { Jump(true); }
    void EndJump() { Jump(false); }
};

class CharacterMotor final : public TransformControllerFilterImpl<CharacterMotorControllerFilter> {
public:
    struct MovementSettings final : CameraSettings {
        static void Describe(Class<MovementSettings>& c);

        /// Factors on the speed that is asked for.
        float maxForwardSpeed = 2;
        float maxSidewaysSpeed = 2;
        float maxBackwardsSpeed = 2;
        /// A further factor, by the degrees of the climb.
        Curve slopeSpeedMultiplier{{{-90, 1}, {0, 1}, {90, 0}}};
        float maxGroundAcceleration = 1000;
        float maxAirAcceleration = 1000;
        float gravity = 15;
        float maxFallSpeed = 100;
    };

    struct JumpingSettings final : CameraSettings {
        static void Describe(Class<JumpingSettings>& c);

        bool enabled = true;
        /// Reached by a tap, and on top of that while the input is held.
        float baseHeight = 0.4f;
        float extraHeight = 0.8f;
        /// How far a jump leans toward the ground's normal, on walkable and on too steep ground.
        float perpAmount = 0;
        float steepPerpAmount = 0.3f;
    };

    static void Describe(Class<CharacterMotor>& c);

    void Move(Vec3 delta) override;
    void InstantTransform(Vec3 position, Quat rotation) override;
    void Jump(bool state) override { inputJump = state; }
    void OnControllerColliderHit(const ControllerHit& hit) override;
    void Update() override;

    bool IsJumping() const { return isJumping; }
    bool IsGrounded() const { return grounded; }
    /// Whether the last move met something overhead.
    bool IsTouchingCeiling() const { return touchingCeiling; }
    void SetControllable(bool controllable) { canControl = controllable; }
    void SetVelocity(Vec3 value);

    Event<> OnLand;
    Event<> OnFall;
    Event<> OnJump;
    Event<> OnExternalVelocity;

private:
    static constexpr double NoPress = -100;

    void Init(Ref<CharacterController> character, std::shared_ptr<MovementSettings> movementSettings,
              std::shared_ptr<JumpingSettings> jumpingSettings);
    Vec3 ApplyInputVelocityChange(Vec3 wanted);
    Vec3 ApplyGravityAndJumping(Vec3 wanted);
    void TakeOff(Vec3& wanted);
    void MeasureVelocity(Vec3 wanted, Vec3 moved);
    Vec3 DesiredHorizontalVelocity() const;
    float MaxSpeedInDirection(Vec3 local) const;
    float JumpSpeed() const { return std::sqrt(std::max(2 * jumping->baseHeight * movement->gravity, 0.0f)); }
    bool TooSteep() const { return groundNormal.y <= std::cos(Radians(controller->slopeLimit)); }

    Ref<CharacterController> controller;
    std::shared_ptr<MovementSettings> movement;
    std::shared_ptr<JumpingSettings> jumping;

    /// The velocity asked for in this frame.
    Vec3 inputMoveDirection{0};
    bool inputJump = false;
    bool canControl = true;

    /// As achieved in the last frame.
    Vec3 velocity{0};
    bool grounded = true;
    bool touchingCeiling = false;
    Vec3 groundNormal{0};
    Vec3 lastGroundNormal{0};
    Vec3 hitPoint{0};
    Vec3 lastHitPoint{INFINITY, 0, 0};

    bool isJumping = false;
    bool holdingJumpButton = false;
    double lastStartTime = 0;
    double lastButtonDownTime = NoPress;
    Vec3 jumpDir = Axes::Up;
};

struct CaracterMotorMovementSettings final : CameraSettingsHolderOf<CharacterMotor::MovementSettings> {
    static void Describe(Class<CaracterMotorMovementSettings>& c);
};

struct CaracterMotorJumpingSettings final : CameraSettingsHolderOf<CharacterMotor::JumpingSettings> {
    static void Describe(Class<CaracterMotorJumpingSettings>& c);
};

}  // namespace Halvane
