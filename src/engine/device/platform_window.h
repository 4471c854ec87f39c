#pragma once

namespace Tovra {

struct WindowState {
    bool focused = true;
    bool minimized = false;
    bool closeRequested = false;
};

/// The platform's window. While it lives, its OpenGL ES 3.0 context is current on the thread that made it,
/// with the window as framebuffer 0. That is plain 8-bit RGB: cameras bring their own depth and samples.
class PlatformWindow {
public:
    virtual ~PlatformWindow() = default;

    /// Hands the devices' pending reports to `InputFeed` and keeps `Screen` up to date.
    virtual WindowState Poll() = 0;
    /// Sleeps until there is something to poll, or for `seconds` at most.
    virtual void Wait(double seconds) = 0;
    /// Shows what was drawn.
    virtual void Present() = 0;
};

}  // namespace Tovra
