#pragma once

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "framework/di/update_manager.h"

namespace Halvane {

/// Reads the screen back at the end of a frame.
class ScreenshotProcessor : public virtual Entity {
public:
    /// Captures the frame of the next tick. Ignored while a capture runs. The camera is only passed on.
    virtual void TakeScreenshot(Ref<Camera> camera = nullptr) = 0;
    /// Lets the next capture start; the one that runs goes on.
    virtual void CancelScreenshot() = 0;
    /// To capture into, in place of a texture that lasts only for the events.
    virtual void SetExternalTexture(std::shared_ptr<Texture> texture) = 0;

    /// Before the frame is drawn.
    Event<Ref<Camera>> OnBeforeTakeScreenshot;
    Event<const std::shared_ptr<Texture>&> OnAfterScreenshotTaken;
    /// Always; with false when the capture or a handler of the two above threw, which is logged.
    Event<bool> OnComplited;
};

class ScreenshotProcessorImpl final : public ScreenshotProcessor {
public:
    static void Describe(Class<ScreenshotProcessorImpl>& c);

    void TakeScreenshot(Ref<Camera> camera) override;
    void CancelScreenshot() override { running = false; }
    void SetExternalTexture(std::shared_ptr<Texture> texture) override {
        externalTexture = std::move(texture);
    }

    /// Only kept for the caller: the saver's settings name the file.
    std::string TargetFileName;

private:
    static Routine Capture(Ref<ScreenshotProcessorImpl> self, Ref<Camera> camera);
    void ReadScreen();

    std::shared_ptr<UpdateManager> updateManager;
    std::shared_ptr<Texture> externalTexture;
    bool running = false;
};

}  // namespace Halvane
