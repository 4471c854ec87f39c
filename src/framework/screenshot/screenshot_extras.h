#pragma once

#include "engine/render/camera.h"
#include "framework/localization/localization.h"
#include "framework/screenshot/screenshot_settings.h"

// What accompanies a shot: watermarks, the camera's pose as a label, and a sound.
namespace Halvane {

class WatermakrsPlacer : public virtual Entity {
public:
    /// For a picture of the screen's size.
    void Init(Ref<Camera> camera);
    virtual void Init(Ref<Camera> camera, int screenshotWidth, int screenshotHeight) = 0;
    /// For a picture that is taken in tiles: where the present one lies in it.
    virtual void SetShift(int xOffset, int yOffset) = 0;
    /// Draws the current language's watermarks, if that is the camera given to Init.
    virtual void CameraPostRender(const Camera& camera) = 0;
    virtual void Done() = 0;

    WatermarkSettings Settings;
};

class WatermakrsPlaserImpl final : public WatermakrsPlacer {
public:
    static void Describe(Class<WatermakrsPlaserImpl>& c);

    void Init(Ref<Camera> camera, int screenshotWidth, int screenshotHeight) override;
    void SetShift(int xOffset, int yOffset) override { offset = {-xOffset, yOffset}; }
    void CameraPostRender(const Camera& camera) override;
    void Done() override { screenshotCamera = nullptr; }

private:
    void Draw(const WatermarkImageInfo& image) const;

    std::shared_ptr<Localization> localization;
    Ref<Camera> screenshotCamera;
    Vec2 size{0};
    Vec2 offset{0};  ///< Rightwards and downwards.
};

class ScreenshotPositionLabeling : public virtual Entity {
public:
    /// Call it in the GUI pass.
    virtual void OnGUIHandler(const Camera& camera) = 0;

    PositionLabelingSettings Settings;
};

class ScreenshotPositionLabelingImpl final : public ScreenshotPositionLabeling {
public:
    void OnGUIHandler(const Camera& camera) override;
};

class AudioNotification : public virtual Entity {
public:
    /// Plays `AfterTaken`, if there is one.
    virtual void NotifyComplited() = 0;
    /// Lets the last sound end, and then removes its object.
    virtual void Release() = 0;

    AudioNotificationSettings Settings;
};

class AudioNotificationImpl final : public AudioNotification {
public:
    static constexpr const char* ScreenshotRootStagentName = "Screenshot";

    void NotifyComplited() override;
    void Release() override;

private:
    Ref<SceneObject> speaker;
};

}  // namespace Halvane
