/*
 * Runs a capture as a coroutine: announce it, wait for the end of the frame, copy the screen into
 * a texture, report the outcome.
 */
#include "framework/screenshot/screenshot_processor.h"

#include "engine/render/graphics.h"
#include "engine/scene/frame.h"

namespace Halvane {

void ScreenshotProcessorImpl::Describe(Class<ScreenshotProcessorImpl>& c) {
    c.Inject<&ScreenshotProcessorImpl::updateManager>("updateManager");
}

void ScreenshotProcessorImpl::TakeScreenshot(Ref<Camera> camera) {
    if (!std::exchange(running, true)) updateManager->CoroutineStart(Capture(this, camera));
}

Routine ScreenshotProcessorImpl::Capture(Ref<ScreenshotProcessorImpl> self, Ref<Camera> camera) {
    if (!self) co_return;
    Frame::RequestDrawing();
    // A handler that throws makes this false, which skips the reading but still leads to
    // OnComplited.
    bool success = Guarded([&] { self->OnBeforeTakeScreenshot.Raise(camera); });
    co_await EndOfFrame{};

    // The processor may have gone during the wait, hence the second look at self.
    if (self && success) success = Guarded([&] { self->ReadScreen(); });
    if (!self) co_return;
    // Cleared before the event, so an OnComplited handler can already start the next capture.
    self->running = false;
    self->OnComplited.Raise(success);
}

void ScreenshotProcessorImpl::ReadScreen() {
    const std::shared_ptr<Texture> texture =
        externalTexture ? externalTexture
                        : std::make_shared<Texture>(Bitmap(), Texture::Options{.mipmaps = false});
    texture->EditPixels() = Graphics::ReadScreen();
    OnAfterScreenshotTaken.Raise(texture);
}

}  // namespace Halvane
