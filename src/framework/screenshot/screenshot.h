#pragma once

#include "framework/cameras/camera_manager.h"
#include "framework/di/application_events.h"
#include "framework/screenshot/screenshot_extras.h"
#include "framework/screenshot/screenshot_processor.h"
#include "framework/screenshot/screenshot_saver.h"

namespace Halvane {

/// One shot of what the active camera shows, saved to a file named by the time. Resolve one, subscribe, call
/// TakeScreenshot, and Release it when OnComplited comes.
class Screenshot : public virtual Entity {
public:
    virtual void TakeScreenshot() = 0;
    virtual void Release() = 0;

    virtual ScreenshotProcessor& Processor() const = 0;
    virtual ScreenshotSaver& Saver() const = 0;
    virtual Halvane::AudioNotification& AudioNotification() const = 0;
    virtual Halvane::WatermakrsPlacer& WatermakrsPlacer() const = 0;
    virtual Halvane::ScreenshotPositionLabeling& ScreenshotPositionLabeling() const = 0;
    virtual ScreenshotUserSettings& UserSettings() const = 0;

    /// A copy for this shot, which may be changed before it is taken.
    ScreenshotDeveloperSettings DevSettings;

    /// Between capture and saving.
    Event<Texture&> OnPostProcessing;
    /// With whether the file was written.
    Event<bool> OnComplited;
};

class ScreenshotImpl final : public Screenshot {
public:
    static void Describe(Class<ScreenshotImpl>& c);

    void TakeScreenshot() override;
    void Release() override;

    ScreenshotProcessor& Processor() const override { return *processor; }
    ScreenshotSaver& Saver() const override { return *saver; }
    Halvane::AudioNotification& AudioNotification() const override { return *audioNotification; }
    Halvane::WatermakrsPlacer& WatermakrsPlacer() const override { return *placer; }
    Halvane::ScreenshotPositionLabeling& ScreenshotPositionLabeling() const override { return *labeling; }
    ScreenshotUserSettings& UserSettings() const override { return *userSettings; }

private:
    void Init();
    void OnBeforeTakeScreenshot(Ref<Camera> camera);
    void OnPostRender(HalvaneCamera& camera);
    void OnGui();
    void OnAfterScreenshotTaken(const std::shared_ptr<Texture>& texture);
    void OnProcessingComplited(bool success);

    std::shared_ptr<ScreenshotUserSettings> userSettings;
    std::shared_ptr<CameraManager> cameraManager;
    std::shared_ptr<ApplicationEvents> applicationEvents;
    std::shared_ptr<ScreenshotProcessor> processor;
    std::shared_ptr<ScreenshotSaver> saver;
    std::shared_ptr<Halvane::AudioNotification> audioNotification;
    std::shared_ptr<Halvane::WatermakrsPlacer> placer;
    std::shared_ptr<Halvane::ScreenshotPositionLabeling> labeling;

    /// Set only in the frame that is captured.
    Ref<Camera> screenshotCamera;
};

class ScreenshotBaseModule final : public Module {
public:
    static void Describe(Class<ScreenshotBaseModule>& c);

    void RegisterTypes(Container& container) override;
};

class SDScreenshotModule final : public Module {
public:
    static void Describe(Class<SDScreenshotModule>& c);

    void RegisterTypes(Container& container) override;
};

}  // namespace Halvane
