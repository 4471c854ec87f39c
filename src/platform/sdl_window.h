#pragma once

#include <memory>
#include <string>

#include "engine/device/platform_window.h"
#include "platform/pointer.h"

namespace Tovra {

struct WindowOptions {
    std::string title;
    int width = 1280;
    int height = 720;
    /// Draws into memory, needs no display and reports the same screen density on every machine.
    bool offScreen = false;
};

/// Opens the process's one window: resizable, and full-screen on F11 or Alt+Return. Its mouse is reported to
/// `pointer`, which must outlive it; without one the devices are ignored. Throws when there is no display
/// or no OpenGL ES 3.0.
std::unique_ptr<PlatformWindow> OpenWindow(const WindowOptions& options, Pointer* pointer = nullptr);

/// A real GL context for tests.
inline std::unique_ptr<PlatformWindow> OpenOffScreenWindow(int width, int height) {
    return OpenWindow({.title = {}, .width = width, .height = height, .offScreen = true});
}

}  // namespace Tovra
