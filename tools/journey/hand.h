#pragma once

#include "journey/player.h"

namespace Zarn::Journeys {

/// Gestures at a person's pace, through the same input as a window's. Points are pixels from the bottom left.
class Hand {
public:
    explicit Hand(Player& player) : player(player) {}

    void Move(Tovra::Vec2 to);
    void Press(Tovra::Vec2 at, Tovra::MouseButton button = Tovra::MouseButton::Left);
    void Release(Tovra::MouseButton button = Tovra::MouseButton::Left);
    void Tap(Tovra::Vec2 at);
    void Drag(Tovra::Vec2 from, Tovra::Vec2 to, Tovra::MouseButton button = Tovra::MouseButton::Left);
    void Wheel(float notches);

    /// With two real fingers, in the middle of the screen.
    void Pinch(float factor);
    void Pan(Tovra::Vec2 from, Tovra::Vec2 to);

    void Key(Tovra::KeyCode key, float seconds = 0);

private:
    void Jump(Tovra::Vec2 to);
    void TwoFingers(Tovra::Vec2 from, Tovra::Vec2 to, float gapFactor);

    Player& player;
    Tovra::Vec2 position{0};
};

}  // namespace Zarn::Journeys
