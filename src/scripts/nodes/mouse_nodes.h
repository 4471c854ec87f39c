#pragma once

#include "framework/input/cursor_locker.h"
#include "scripts/nodes/injection_bridge.h"

namespace Zarn {

/// Raises OnEvent for one kind of event of one button, which then travels on to the other targets.
class NodraAct_InputSystemMouseButtonEvent final : public NodraLogicInject, public Mouse::EventTarget {
public:
    enum class EventType { MouseDown, MouseUp, MouseHold };
    enum class Button { Left, Right, Mid };

    static void Describe(Class<NodraAct_InputSystemMouseButtonEvent>& c);

    /// Lasts until Deactivate, whether the host is enabled or not. A second call only changes what it listens
    /// to.
    void Activate(EventType type, Button which);
    void Deactivate();
    void Detach() override { Deactivate(); }

    void HandleEvent(Mouse::Event& ev) override;

    Event<> OnEvent;

private:
    std::shared_ptr<InputSystem> inputSystem;
    EventType eventType = EventType::MouseDown;
    Button button = Button::Left;
    bool subscribed = false;
};

/// The lock counts its holders: each Lock needs its Unlock.
class Nodra_CursorLocker final : public NodraLogicInject {
public:
    static void Describe(Class<Nodra_CursorLocker>& c);

    void Lock();
    void Unlock();

private:
    std::shared_ptr<CursorLocker> cursorLocker;
};

class Nodra_CursorLockerEvent final : public NodraEventInject {
public:
    static void Describe(Class<Nodra_CursorLockerEvent>& c);

    Event<> CursorLocked;
    Event<> CursorUnlocked;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<CursorLocker> cursorLocker;
};

class Nodra_MouseMoveEvent final : public GraphEventComponent {
public:
    struct Arguments {
        Vec2 OldPosition;
        Vec2 NewPosition;
    };

    Event<Arguments> OnMouseMove;

private:
    void OnUpdate() override;

    Vec2 mousePosition{0};
};

}  // namespace Zarn
