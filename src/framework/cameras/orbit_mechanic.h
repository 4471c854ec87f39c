#pragma once

#include <optional>

#include "framework/cameras/camera_settings.h"
#include "framework/cameras/transform_controller.h"

namespace Halvane {

/// Zoom limits that come with a piece of content, and replace the camera's own.
struct OrbitViewExternalSettings {
    static constexpr float DefaultDistance = -1;

    static void Describe(Class<OrbitViewExternalSettings>& c);

    float minDistance = 1;
    float maxDistance = 100;
    float zoomSencitivity = 10;
    float initDistance = DefaultDistance;
};

/// Moves a camera on a sphere around its target, within limits of distance and elevation.
class OrbitViewCameraMechanic : public CameraMechanic {
public:
    virtual Vec3 Target() const = 0;
    /// The first target only turns the camera; later ones carry it along.
    virtual void SetTarget(Vec3 value) = 0;
    virtual const std::optional<OrbitViewExternalSettings>& ExternalSettings() const = 0;
    virtual void SetExternalSettings(std::optional<OrbitViewExternalSettings> value) = 0;

    virtual float MinDistance() const = 0;
    virtual float MaxDistance() const = 0;
    virtual float Distance() const = 0;
    /// At once, without smoothing.
    virtual void SetDistance(float distance) = 0;

    /// Positive values come closer.
    virtual void MoveForwardBack(float value) = 0;
    virtual void RotateLeftRight(float value) = 0;
    /// Positive values lower the camera.
    virtual void RotateUpDown(float value) = 0;
};

class OrbitViewCameraMechanicImplementation : public OrbitViewCameraMechanic {
public:
    struct Settings final : CameraSettings {
        static void Describe(Class<Settings>& c);

        float zoomSencitivity = 10;
        float defaultDistance = 50;
        float minDistance = 1;
        float maxDistance = 100;
        /// Degrees for each unit of input.
        float horizontalSencitivity = 2;
        float verticalSencitivity = 2;
        /// Degrees above the target.
        float yMinLimit = 0;
        float yMaxLimit = 80;
    };

    static void Describe(Class<OrbitViewCameraMechanicImplementation>& c);

    void SetController(std::shared_ptr<TransformController> value) override;
    Vec3 Target() const override { return target; }
    void SetTarget(Vec3 value) override;
    const std::optional<OrbitViewExternalSettings>& ExternalSettings() const override { return external; }
    void SetExternalSettings(std::optional<OrbitViewExternalSettings> value) override { external = value; }

    float MinDistance() const override { return external ? external->minDistance : settings->minDistance; }
    float MaxDistance() const override { return external ? external->maxDistance : settings->maxDistance; }
    float ZoomSencitivity() const { return external ? external->zoomSencitivity : settings->zoomSencitivity; }
    float Distance() const override { return GetStateFromController().distance; }
    void SetDistance(float distance) override;

    void MoveForwardBack(float value) override { ApplyDelta({.distance = -ZoomSencitivity() * value}); }
    void RotateLeftRight(float value) override {
        ApplyDelta({.hAngle = -settings->horizontalSencitivity * value});
    }
    void RotateUpDown(float value) override {
        ApplyDelta({.vAngle = -settings->verticalSencitivity * value});
    }

protected:
    Vec3 target{0};
    std::shared_ptr<TransformController> controller;

private:
    /// Where the camera is, seen from the target.
    struct OrientationData {
        float distance = 0;
        float vAngle = 0;
        float hAngle = 0;
    };

    OrientationData GetStateFromController() const;
    OrientationData ValidateConstraints(OrientationData state) const;
    /// The camera's place for that state, brought within the limits.
    Vec3 PositionFor(OrientationData state) const;
    void Reset();
    void ApplyDelta(OrientationData delta);

    bool initialized = false;
    std::shared_ptr<Settings> settings;
    std::optional<OrbitViewExternalSettings> external;
};

struct OrbitViewCameraSettings final
    : CameraSettingsHolderOf<OrbitViewCameraMechanicImplementation::Settings> {
    static void Describe(Class<OrbitViewCameraSettings>& c);
};

}  // namespace Halvane
