#pragma once

#include <cstdint>
#include <string_view>

#include "engine/input/input.h"

namespace Tovra {

/// Where the platform, or a test, reports what the devices do. Reports queue up and show in `Input` from
/// the start of the next frame. Positions are pixels from the bottom left corner.
class InputFeed {
public:
    /// A second `down` without a release is the key's auto-repeat.
    static void Key(KeyCode key, bool down);
    static void Text(std::string_view utf8);

    /// `movement` is how far the device moved, which goes on while the cursor is locked. It feeds the axes.
    static void MouseMove(Vec2 position, Vec2 movement = Vec2(0));
    static void Button(MouseButton button, bool down);
    /// With `feedsAxis` off, only `Input::MouseScroll` sees it.
    static void Wheel(Vec2 notches, bool feedsAxis = true);

    /// `contact` is any number that tells this finger from the others while it is down.
    static void FingerDown(int64_t contact, Vec2 position, bool gestureOnly = false);
    static void FingerMove(int64_t contact, Vec2 position);
    static void FingerUp(int64_t contact);
    static void FingerCancel(int64_t contact);

    /// Lets go of every key and button and cancels every finger, as when the window loses the focus.
    static void ReleaseAll();
};

}  // namespace Tovra
