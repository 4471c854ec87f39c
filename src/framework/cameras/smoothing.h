#pragma once

#include "framework/cameras/camera_settings.h"
#include "framework/cameras/transform_controller.h"

namespace Halvane {

class SmoothInterpolator : public virtual Entity {
public:
    /// The pose to show next: gives its rotation and sets `position`.
    virtual Quat Interpolate(const TransformController& controller, Vec3& position) const = 0;
};

/// The end of a chain whose real pose follows the logical one a little in every frame.
class SmoothTransformController final : public RootTransformController {
public:
    static constexpr const char* Tag = "smooth";

    /// 0 follows at once, and values toward 1 ever more slowly.
    struct Settings final : CameraSettings {
        static void Describe(Class<Settings>& c);

        float PositionSmooth = 0.7f;
        float RotationSmooth = 0.7f;
    };

    Vec3 LogicalPosition() const override { return rootTransform->Position() + localShift; }
    Quat LogicalRotation() const override { return logicalRotation; }
    Vec3 RealPosition() const override { return cameraPosition; }
    void Rotate(Quat delta) override { logicalRotation = glm::normalize(delta * logicalRotation); }
    void RotateLocal(Quat delta) override { logicalRotation = glm::normalize(logicalRotation * delta); }
    void InstantTransform(Vec3 position, Quat rotation) override;

    void SetSmoothInterpolator(std::shared_ptr<SmoothInterpolator> value) { interpolator = std::move(value); }
    void Update();

private:
    void Init(Ref<SceneObject> root) override;

    Vec3 localShift{0};
    Quat logicalRotation{1, 0, 0, 0};
    Vec3 cameraPosition{0};
    std::shared_ptr<SmoothInterpolator> interpolator;
};

struct SmoothFilterSettings final : CameraSettingsHolderOf<SmoothTransformController::Settings> {
    static void Describe(Class<SmoothFilterSettings>& c);
};

class SmoothInterpolatorDefaultImpl : public virtual SmoothInterpolator {
public:
    static void Describe(Class<SmoothInterpolatorDefaultImpl>& c);

    Quat Interpolate(const TransformController& controller, Vec3& position) const override;

protected:
    /// The frame's length in fiftieths of a second, at most 1.
    static float TimeMultiplier();

    std::shared_ptr<SmoothTransformController::Settings> settings;
};

}  // namespace Halvane
