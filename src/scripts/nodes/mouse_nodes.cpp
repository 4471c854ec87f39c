/*
 * Turns mouse input and changes of the cursor lock into graph events, and lets graphs take and
 * give up that lock. The button node is a target of the input system from Activate to Deactivate
 * and filters what it is handed. The lock event node listens from OnEnable to OnDisable, and the
 * move node compares positions at each update.
 */
#include "scripts/nodes/mouse_nodes.h"

#include "scripts/nodes/node_checks.h"

namespace Zarn {

void NodraAct_InputSystemMouseButtonEvent::Describe(Class<NodraAct_InputSystemMouseButtonEvent>& c) {
    c.Inject<&NodraAct_InputSystemMouseButtonEvent::inputSystem>("inputSystem");
}

void NodraAct_InputSystemMouseButtonEvent::Activate(EventType type, Button which) {
    eventType = type;
    button = which;
    // The service is tested first, so without it `subscribed` stays false: Deactivate then leaves
    // the null pointer alone, and a later Activate can still subscribe.
    if (HasService(*this, inputSystem) && !std::exchange(subscribed, true))
        inputSystem->Subscribe(As<Mouse>(*this));
}

void NodraAct_InputSystemMouseButtonEvent::Deactivate() {
    if (std::exchange(subscribed, false)) inputSystem->Unsubscribe(As<Mouse>(*this));
}

void NodraAct_InputSystemMouseButtonEvent::HandleEvent(Mouse::Event& ev) {
    using enum Mouse::EventType;
    // Both tables are indexed by the node's own enums and must keep their order: MouseUp is 1 and
    // picks MouseButtonUp. A new enum value needs its entry here.
    constexpr Mouse::EventType Types[] = {MouseButtonDown, MouseButtonUp, MouseButtonHold};
    constexpr Mouse::Button Buttons[] = {Mouse::Button::Left, Mouse::Button::Right, Mouse::Button::Mid};
    if (ev.eventType == Types[int(eventType)] && ev.eventFromButton == Buttons[int(button)]) OnEvent.Raise();
}

void Nodra_CursorLocker::Describe(Class<Nodra_CursorLocker>& c) {
    c.Inject<&Nodra_CursorLocker::cursorLocker>("cursorLocker");
}

void Nodra_CursorLocker::Lock() {
    if (HasService(*this, cursorLocker)) cursorLocker->Lock();
}

void Nodra_CursorLocker::Unlock() {
    if (HasService(*this, cursorLocker)) cursorLocker->Unlock();
}

void Nodra_CursorLockerEvent::Describe(Class<Nodra_CursorLockerEvent>& c) {
    c.Inject<&Nodra_CursorLockerEvent::cursorLocker>("cursorLocker");
}

void Nodra_CursorLockerEvent::OnEnable() {
    if (!HasService(*this, cursorLocker)) return;
    cursorLocker->CursorStateChanged.Subscribe(
        this, [this](bool locked) { (locked ? CursorLocked : CursorUnlocked).Raise(); });
}

void Nodra_CursorLockerEvent::OnDisable() {
    // Tested without logging, because OnEnable has already reported a missing service.
    if (cursorLocker) cursorLocker->CursorStateChanged.Unsubscribe(this);
}

void Nodra_MouseMoveEvent::OnUpdate() {
    const Vec2 position = Input::MousePosition();
    // The exchange stores the new position and yields the old one, so a move from (10, 10) to (12,
    // 10) raises exactly that pair.
    if (position != mousePosition) OnMouseMove.Raise({std::exchange(mousePosition, position), position});
}

}  // namespace Zarn
