/*
 * Defines the actions of a first-person camera and how fly and walk carry them out. The shared
 * implementation keeps speed and pitch and sends moves and turns to the transform controller; the
 * two final classes differ in Heading, which maps a camera axis to a world direction. Fly follows
 * the full view direction and can also rise, while walk stays level. The controller has to be set
 * first, and teleports have to be reported so that the tracked pitch matches the view.
 */
#pragma once

#include "framework/cameras/camera_settings.h"
#include "framework/cameras/transform_controller.h"

namespace Halvane {

/// Moves a first-person camera. Its actions are found on this interface, and reach fly and walk alike.
class InteractiveCameraMechanic : public CameraMechanic {
public:
    static void Describe(Class<InteractiveCameraMechanic>& c);

    virtual void MoveForwardBack(float value) = 0;
    virtual void MoveLeftRight(float value) = 0;
    /// Positive values turn right, and look up.
    virtual void RotateLeftRight(float value) = 0;
    virtual void RotateUpDown(float value) = 0;
    /// One step down for a negative value, else one step up.
    virtual void ChangeMoveSpeed(float value) = 0;
    virtual void MoveFast(bool state) = 0;

    virtual void OnTeleport(Vec3 position, Quat rotation) = 0;
};

// The base is virtual because the final classes inherit it twice, here and through
// FlyCameraMechanic or WalkCameraMechanic. With one shared base, the overrides here also serve
// those interfaces.
class InteractiveCameraMechanicImpl : public virtual InteractiveCameraMechanic {
public:
    struct Settings final : CameraSettings {
        struct Rotation {
            /// Degrees for each unit of input.
            struct Sensitivity {
                static void Describe(Class<Sensitivity>& c);

                float horisontal = 2;
                float vertical = 2;
            };

            struct MinMax {
                static void Describe(Class<MinMax>& c);

                // Degrees of pitch, where positive looks up.
                int min = -60;
                int max = 60;
            };

            static void Describe(Class<Rotation>& c);

            Sensitivity sensitivity;
            MinMax verticalLimits;
        };

        struct Movement {
            /// Units a second.
            struct Speed {
                static void Describe(Class<Speed>& c);

                float minimal = 1;
                // Also the speed while moving fast.
                float maximal = 100;
                float byDefault = 25;
                float changeStep = 2;
            };

            static void Describe(Class<Movement>& c);

            Speed speed;
        };

        static void Describe(Class<Settings>& c);

        Rotation rotation;
        Movement movement;
    };

    static void Describe(Class<InteractiveCameraMechanicImpl>& c);

    void SetController(std::shared_ptr<TransformController> value) override;
    void MoveForwardBack(float value) override { MoveAlong(Heading(Axes::Forward), value); }
    void MoveLeftRight(float value) override { MoveAlong(Heading(Axes::Right), value); }
    void RotateLeftRight(float value) override;
    void RotateUpDown(float value) override;
    void ChangeMoveSpeed(float value) override;
    void MoveFast(bool state) override { movingFast = state; }
    // A teleport turns the camera without RotateUpDown; a stale angle would make the next turn
    // start from the wrong pitch.
    void OnTeleport(Vec3, Quat rotation) override { upDownAngle = CameraHelpers::Pitch(rotation); }

protected:
    /// The direction in the world that a move along that axis of the camera takes.
    virtual Vec3 Heading(Vec3 axis) const = 0;
    // Expects a direction of unit length, as any other length would scale the speed.
    void MoveAlong(Vec3 direction, float value);

    std::shared_ptr<TransformController> controller;

private:
    void Init(std::shared_ptr<Settings> value);

    std::shared_ptr<Settings> settings;
    /// While not moving fast.
    float currentSpeed = 0;
    float upDownAngle = 0;
    bool movingFast = false;
};

struct InteractiveCameraSettings final : CameraSettingsHolderOf<InteractiveCameraMechanicImpl::Settings> {
    static void Describe(Class<InteractiveCameraSettings>& c);
};

class FlyCameraMechanic : public virtual InteractiveCameraMechanic {
public:
    static void Describe(Class<FlyCameraMechanic>& c);

    virtual void MoveUpDown(float value) = 0;
};

class FlyCameraMechanicImpl final : public InteractiveCameraMechanicImpl, public FlyCameraMechanic {
public:
    // Straight up in the world, however the camera is tilted, so Heading is not used.
    void MoveUpDown(float value) override { MoveAlong(Axes::Up, value); }

private:
    Vec3 Heading(Vec3 axis) const override { return controller->LogicalRotation() * axis; }
};

class WalkCameraMechanic : public virtual InteractiveCameraMechanic {};

class WalkCameraMechanicImpl final : public InteractiveCameraMechanicImpl, public WalkCameraMechanic {
private:
    // Dropping the height keeps the walk level, and normalizing keeps a raised view from slowing
    // it. Forward at 60 degrees up flattens to a length of 0.5 and is brought back to 1.
    Vec3 Heading(Vec3 axis) const override {
        return Normalized(controller->LogicalRotation() * axis * Vec3(1, 0, 1));
    }
};

}  // namespace Halvane
