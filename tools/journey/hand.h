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

    /// Real fingers that stay down until lifted: they land, and wait as a person would before a gesture.
    void Land(const std::vector<Tovra::Vec2>& at);
    /// Moves the fingers that are down, in the order they landed, to those points together.
    void Slide(const std::vector<Tovra::Vec2>& to);
    /// Lifts the finger of that number, counted from 1 among those down in the order they landed, or all.
    void Lift(size_t number);

    void Key(Tovra::KeyCode key, float seconds = 0);

private:
    void Jump(Tovra::Vec2 to);
    void TwoFingers(Tovra::Vec2 from, Tovra::Vec2 to, float gapFactor);

    struct Finger {
        int64_t contact = 0;
        Tovra::Vec2 position{0};
    };

    Player& player;
    Tovra::Vec2 position{0};
    std::vector<Finger> fingers;
    /// Apart from those of `Pinch` and `Pan`.
    int64_t nextContact = 100;
};

}  // namespace Zarn::Journeys
