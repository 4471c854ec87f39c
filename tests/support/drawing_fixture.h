#pragma once

#include "engine/render/graphics.h"
#include "platform/sdl_window.h"
#include "support/engine_fixture.h"

namespace Tovra {

/// A running engine that draws, off screen, through a real GL context.
class DrawingTest : public EngineTest {
protected:
    explicit DrawingTest(int width = 64, int height = 64) : window(OpenOffScreenWindow(width, height)) {
        Graphics::AttachContext();
    }
    ~DrawingTest() override {
        engine.reset();
        Graphics::DetachContext();
    }

    /// Steps one drawn frame.
    Bitmap Draw() {
        engine->Step(FrameSeconds, true);
        return Graphics::ReadScreen();
    }

    std::unique_ptr<PlatformWindow> window;
};

MATCHER_P(IsColor, wanted, "") {
    const Color off = arg - wanted;
    *result_listener << "is " << arg.r << ", " << arg.g << ", " << arg.b;
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) < 0.02f;
}

}  // namespace Tovra
