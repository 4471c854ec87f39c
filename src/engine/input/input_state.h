#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/input/input.h"

namespace Tovra {

/// What `Input` reads and `InputFeed` writes.
struct InputState final : Entity {
    /// A key or a mouse button.
    struct Switch {
        bool held = false;
        bool changed = false;
        bool repeated = false;

        bool Pressed() const { return held && changed; }
        bool Released() const { return !held && changed; }
    };

    struct Report {
        enum class Kind { Key, Text, MouseMove, Button, Wheel, Finger, ReleaseAll };

        Kind kind;
        /// The key, button, character or contact.
        int64_t id = 0;
        bool down = false;
        TouchPhase phase = TouchPhase::Began;
        bool gestureOnly = false;
        Vec2 point{0};
        Vec2 axes{0};
    };

    InputState();

    /// The state of this run.
    static InputState& Get();

    std::vector<Report> queue;

    std::array<Switch, KeyCodeCount> keys;
    std::array<Switch, 3> buttons;
    std::string text;
    Vec2 pointer{0};
    Vec2 mouseMovement{0};
    Vec2 scroll{0};
    float wheelAxis = 0;
    std::vector<Touch> touches;
    bool cursorLocked = false;
    /// Where a real mouse has gone while the cursor was locked, or NaN: the pointer goes there when it is
    /// unlocked.
    Vec2 hiddenPointer{NAN};

private:
    void BeginFrame();
    /// False when the report has to wait, because it would hide a change made in this frame.
    bool Apply(const Report& report);
    bool MovePointer(const Report& report);
    bool AddFinger(const Report& report);
    bool ChangeFinger(size_t index, TouchPhase phase, Vec2 position);
    bool ReleaseAll();

    /// The contact of each of `touches`.
    std::vector<int64_t> contacts;
    /// The finger that is also the pointer, or -1.
    int pointerFinger = -1;
    double lastTapTime = 0;
    Vec2 lastTapPosition{0};
    int lastTapCount = 0;
};

}  // namespace Tovra
