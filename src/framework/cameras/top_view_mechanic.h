#pragma once

#include "engine/render/camera.h"
#include "framework/cameras/camera_settings.h"
#include "framework/cameras/transform_controller.h"

namespace Halvane {

/// Moves a camera over the ground as over a map. Positions are screen points.
class TopViewCameraMechanic : public CameraMechanic {
public:
    /// The name under which a top-view camera offers its engine camera.
    static constexpr const char* TopViewCameraObjectTag = "TopViewCameraObject";

    virtual void MoveUpDown(float value) = 0;
    virtual void MoveLeftRight(float value) = 0;
    /// Keeps the point that BeginPan grabbed under the pointer.
    virtual void ScreenMove(Vec2 pos) = 0;
    /// Along the pointer's ray.
    virtual void ZoomInOut(float value) = 0;
    /// Starts no drag where there is nothing to grab.
    virtual void BeginPan(Vec2 pos) = 0;
    virtual void EndPan() = 0;
};

class TopViewCameraMechanicImpl final : public TopViewCameraMechanic {
public:
    /// A zoom level is the camera's height, shifted so that the height at the start reads `defaultZoom`.
    struct Settings final : CameraSettings {
        static void Describe(Class<Settings>& c);

        float zoomSensitivity = 70;
        float moveSensitivity = 10;
        float rotateSensitivity = 1;
        float minZoom = 1;
        float maxZoom = 300;
        float defaultZoom = 220;
    };

    static void Describe(Class<TopViewCameraMechanicImpl>& c);

    void SetController(std::shared_ptr<TransformController> value) override { controller = std::move(value); }
    void MoveUpDown(float value) override { Slide(Axes::Up * value); }
    void MoveLeftRight(float value) override { Slide(Axes::Right * value); }
    void BeginPan(Vec2 pos) override;
    void EndPan() override { pan = false; }
    void ScreenMove(Vec2 pos) override;

    void Rotate(float value);
    /// By `value` degrees, about the vertical through that point.
    void RotateAroundScreenPosition(float value, Vec2 pos);

    void ZoomInOut(float value) override;
    void ZoomInOutCenter(float value);
    void ZoomInOutAtPosition(float value, Vec3 screenPos);

private:
    void Init();
    void Slide(Vec3 local);

    std::shared_ptr<TransformController> controller;
    Ref<Camera> camera;
    std::shared_ptr<Settings> settings;
    bool pan = false;
    Vec3 raycastHitPoint{0};
    /// Where the drag has put the camera, which smoothing may not show yet.
    Vec3 lastPos{0};
    float startValueYDelta = 0;
};

struct TopViewCameraInputSettings final : CameraSettingsHolderOf<TopViewCameraMechanicImpl::Settings> {
    static void Describe(Class<TopViewCameraInputSettings>& c);
};

}  // namespace Halvane
