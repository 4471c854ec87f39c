#pragma once

#include <string_view>

#include "engine/input/input.h"
#include "engine/reflect/type.h"
#include "framework/prelude.h"

// The five kinds of input, each with its event, its target interface and its sub-system. Positions are pixels
// from the bottom left.
namespace Halvane {

class InputEvent {
public:
    bool IsHandled() const { return handled; }
    /// Keeps the event from every target behind this one.
    void MarkHandled() { handled = true; }

private:
    bool handled = false;
};

/// A target's class must be registered: its place among the others is looked up by class name in
/// InputPriority.json. One that is destroyed is no longer subscribed.
class InputEventTarget : public virtual Entity {};

struct Axis {
    enum class SendMode { EachFrame, WhenChanged };

    struct Event : InputEvent {
        static void Describe(Class<Event>& c);

        std::string_view axisName;
        float value = 0;
    };

    class EventTarget : public virtual InputEventTarget {
    public:
        virtual void HandleEvent(Event& ev) = 0;
    };

    class SubSystem;
};

struct Keyboard {
    enum class EventType { KeyDown = 1, KeyUp = 2, KeyHold = 4 };

    struct Event : InputEvent {
        static void Describe(Class<Event>& c);

        EventType eventType = EventType::KeyDown;
        KeyCode keyCode = KeyCode::None;
    };

    class EventTarget : public virtual InputEventTarget {
    public:
        virtual void HandleEvent(Event& ev) = 0;
    };

    class SubSystem;
};

struct Mouse {
    /// Also a set of buttons.
    enum class Button { None = 0, Left = 1, Right = 2, Mid = 4 };
    enum class EventType {
        MouseButtonDown = 1,
        MouseButtonHold = 2,
        MouseButtonUp = 4,
        MouseMove = 8,
        MouseWheel = 16
    };

    struct Event : InputEvent {
        static void Describe(Class<Event>& c);

        bool IsPressed(Button button) const { return (int(pressedButtons) & int(button)) != 0; }

        EventType eventType = EventType::MouseMove;
        /// None for moves and the wheel.
        Button eventFromButton = Button::None;
        Vec2 position{0};
        Button pressedButtons = Button::None;
        float scrollPos = 0;
    };

    class EventTarget : public virtual InputEventTarget {
    public:
        virtual void HandleEvent(Event& ev) = 0;
    };

    class SubSystem;
};

struct Touches {
    using Phase = TouchPhase;
    using Touch = Tovra::Touch;

    struct Event : InputEvent {
        static void Describe(Class<Event>& c);

        Touch touch;
    };

    class EventTarget : public virtual InputEventTarget {
    public:
        virtual void HandleEvent(Event& ev) = 0;
    };

    class SubSystem;
    class TouchesManagerBase;
    class TouchesManager;
    class TouchesSubManager;
    class TouchesManagerImpl;
    class TovraTouchesManagerImpl;
};

struct VirtualButtons {
    /// Also a set of states.
    enum class ButtonState { Down = 1, Hold = 2, Up = 4, All = 7 };

    struct Event : InputEvent {
        static void Describe(Class<Event>& c);

        std::string_view buttonName;
        ButtonState buttonState = ButtonState::Down;
    };

    class EventTarget : public virtual InputEventTarget {
    public:
        virtual void HandleEvent(Event& ev) = 0;
    };

    class SubSystem;
};

}  // namespace Halvane
