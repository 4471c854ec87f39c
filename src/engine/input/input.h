#pragma once

#include <span>
#include <string_view>

#include "engine/core/math.h"
#include "engine/input/key_code.h"

namespace Tovra {

enum class MouseButton { Left, Right, Middle };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame. Every finger is seen as `Began` once, and in a later frame as `Ended` or
/// `Canceled` once.
struct Touch {
    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

    /// The lowest number that was free when the finger came down.
    int fingerId = 0;
    Vec2 position{0};
    Vec2 deltaPosition{0};
    /// Unscaled seconds since the finger's previous report.
    float deltaTime = 0;
    /// 1 for a first tap, 2 for a second one soon after at the same place, and so on.
    int tapCount = 0;
    TouchPhase phase = TouchPhase::Began;
    /// One of the two fingers of a pinch or pan made from the mouse. It must never press or pick anything:
    /// it does not drive the left button, has no tap count and ends as `Canceled`.
    bool gestureOnly = false;
};

/// The state of the input devices, fixed for the length of a frame. Positions are pixels from the bottom
/// left corner. A press and its release never share a frame, however quick: the release waits for the next.
class Input {
public:
    static bool KeyHeld(KeyCode key);
    static bool KeyPressed(KeyCode key);
    /// Pressed in this frame, or repeated because it is held: for editing text.
    static bool KeyTyped(KeyCode key);
    static bool ShiftHeld();
    static bool ControlHeld();
    /// The printable text typed in this frame, in UTF-8.
    static std::string_view TypedText();

    /// The first finger on the screen is also reported as the pointer and its left button.
    static Vec2 MousePosition();
    static bool MouseHeld(MouseButton button);
    static bool MousePressed(MouseButton button);
    static bool MouseReleased(MouseButton button);
    /// Notches turned in this frame; y is positive away from the user. Also reported while the wheel stands
    /// in for a pinch, so that lists scroll.
    static Vec2 MouseScroll();

    static std::span<const Touch> Touches();

    /// "Horizontal" (A, D, arrows), "Vertical" (S, W, arrows) and "Elevation" (Q, E) run from -1 to 1.
    /// "Mouse X", "Mouse Y" and "Mouse ScrollWheel" give a real mouse's movement in this frame: a tenth per
    /// pixel or notch. Throws for any other name.
    static float Axis(std::string_view name);

    /// The virtual buttons are "Fire1", "Fire2", "Fire3", "Jump", "Run", "Submit" and "Cancel". Throws for
    /// any other name.
    static bool ButtonHeld(std::string_view name);
    static bool ButtonPressed(std::string_view name);
    static bool ButtonReleased(std::string_view name);

    /// While locked, a real mouse's pointer is hidden and stays in place, and only the axes report its
    /// movement; unlocked, it is where the mouse took it meanwhile. Fingers, and a mouse that stands in for
    /// them, are not affected.
    static bool CursorLocked();
    static void SetCursorLocked(bool locked);
};

}  // namespace Tovra
