/*
 * Routes axis and key events from the input system to one handler per axis name or key. Adding a
 * handler stores it in a map and subscribes this object; HandleEvent later looks it up there.
 * Between Activate and Deactivate the cursor lock sets `blocked`, which holds back both kinds of
 * event.
 */
#include "framework/cameras/camera_input.h"

#include "engine/core/format.h"
#include "engine/reflect/class.h"

namespace Halvane {

void CameraInputImpl::Describe(Class<CameraInputImpl>& c) {
    c.Name("Halvane.Cameras.CameraInputImpl");
    c.Inject<&CameraInputImpl::inputSystem>("inputSystem");
    c.Inject<&CameraInputImpl::cursorLocker>("cursorLocker");
}

void CameraInputImpl::AddAxisHandler(const std::string& name, Delegate<void(float)> handler) {
    // A duplicate throws before anything is subscribed, and the first handler stays in place.
    if (!axisHandlers.emplace(name, handler).second) {
        throw ArgumentException(Format("The axis [{0}] has a handler already", name));
    }
    inputSystem->Subscribe(As<Axis>(*this), name);
}

void CameraInputImpl::RemoveAxisHandler(const std::string& name) {
    axisHandlers.erase(name);
    inputSystem->Unsubscribe(As<Axis>(*this), name);
}

void CameraInputImpl::RemoveAllAxisHandlers() {
    // Only the axis subscriptions go; the keys keep working.
    inputSystem->Unsubscribe(As<Axis>(*this));
    axisHandlers.clear();
}

void CameraInputImpl::AddButtonUpDownHandler(KeyCode key, Delegate<void()> upHandler,
                                             Delegate<void()> downHandler) {
    if (!keyHandlers.emplace(key, KeyHandlers{upHandler, downHandler}).second) {
        throw ArgumentException(Format("The key [{0}] has a handler already", key));
    }
    inputSystem->Subscribe(*this, key);
}

void CameraInputImpl::RemoveButtonUpDownHandler(KeyCode key) {
    keyHandlers.erase(key);
    inputSystem->Unsubscribe(*this, key);
}

void CameraInputImpl::RemoveAllButtonUpDownHandlers() {
    inputSystem->UnsubscribeAll(*this);
    keyHandlers.clear();
}

void CameraInputImpl::Activate() {
    // Takes the present state first, since the event reports only later changes.
    OnCursorStateChanged(cursorLocker->CursorLocked());
    cursorLocker->CursorStateChanged.Subscribe(this, &CameraInputImpl::OnCursorStateChanged);
    cursorLocker->Activate();
}

void CameraInputImpl::Deactivate() {
    // Still subscribed here, so a lock change raised by the deactivation updates `blocked`.
    cursorLocker->Deactivate();
    cursorLocker->CursorStateChanged.Unsubscribe(this);
}

void CameraInputImpl::HandleEvent(Axis::Event& ev) {
    const auto found = axisHandlers.find(ev.axisName);
    // An event without a handler, or one that arrives while blocked, is left unmarked.
    if (blocked || found == axisHandlers.end()) return;
    found->second(ev.value);
    ev.MarkHandled();
}

void CameraInputImpl::HandleEvent(Keyboard::Event& ev) {
    const auto found = keyHandlers.find(ev.keyCode);
    // Repeats of a held key are dropped, so `down` runs once per press. A release while blocked is
    // dropped as well, so `up` need not follow.
    if (blocked || found == keyHandlers.end() || ev.eventType == Keyboard::EventType::KeyHold) return;
    (ev.eventType == Keyboard::EventType::KeyDown ? found->second.down : found->second.up)();
    ev.MarkHandled();
}

}  // namespace Halvane
