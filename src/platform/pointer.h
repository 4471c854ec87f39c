#pragma once

#include "engine/input/input.h"

namespace Tovra {

enum class PointerMode {
    /// The left button is one finger, a right or middle drag a two-finger pan, the wheel a pinch.
    Touch,
    /// A plain mouse.
    Mouse,
};

/// Reports a mouse to `InputFeed`, as itself or as the fingers that it stands in for. Positions are pixels
/// from the bottom left corner.
class Pointer {
public:
    explicit Pointer(PointerMode mode) : mode(mode) {}

    PointerMode Mode() const { return mode; }
    /// Where the mouse was last reported, also while the cursor is locked.
    Vec2 Position() const { return position; }

    void Move(Vec2 to, Vec2 movement);
    void Button(MouseButton button, bool down);
    void Wheel(Vec2 notches);
    /// Lets go of everything without a tap.
    void Cancel();
    /// Advances a pan or pinch. Call it once a frame, after that frame's reports.
    void Update(float seconds);

private:
    enum class Gesture { None, Pan, Pinch };

    void Land(Gesture next);
    void Lift();
    void PlaceFingers();
    void FollowWheel(float seconds);

    PointerMode mode;
    Vec2 position{0};
    bool fingerDown = false;
    bool panHeld = false;
    Vec2 panStart{0};

    Gesture gesture = Gesture::None;
    /// False for the one frame in which the two fingers have landed and not yet slid into place.
    bool inPlace = false;
    Vec2 middle{0};
    float halfGap = 0;
    float pendingNotches = 0;
    float wheelIdle = 0;
    /// Seconds until another two-finger gesture may start.
    float rest = 0;
};

}  // namespace Tovra
