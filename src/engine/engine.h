#pragma once

#include <memory>

#include "engine/assets/asset_source.h"
#include "engine/device/device.h"

namespace Tovra {

/// One run of the engine. There is one at a time; the next in the same process starts with nothing carried
/// over.
class Engine {
public:
    /// Creates the device's per-user folders.
    Engine(Device device, std::shared_ptr<AssetSource> builtIn);
    Engine(const Engine&) = delete;
    /// Tells the behaviours that the application quits, destroys every scene, then all class-wide state.
    ~Engine();

    /// Runs one frame, `seconds` of real time after the last.
    void Step(double seconds, bool draw);

    void SetPaused(bool paused);
    void SetFocused(bool focused);

    /// Asks whoever steps the engine to stop after this frame.
    static void RequestQuit();
    static bool QuitRequested();

private:
    Device device;
};

}  // namespace Tovra
