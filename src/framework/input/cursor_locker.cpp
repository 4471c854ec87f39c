#include "framework/input/cursor_locker.h"

#include "engine/reflect/class.h"

namespace Halvane {

void CursorLockerImpl::Describe(Class<CursorLockerImpl>& c) {
    c.Inject<&CursorLockerImpl::inputSystem>("inputSystem");
}

void CursorLockerImpl::Lock() {
    if (!std::exchange(lockCursor, true)) ApplyLock(true);
}

void CursorLockerImpl::Unlock() {
    if (std::exchange(lockCursor, false)) ApplyLock(false);
}

void CursorLockerImpl::ApplyLock(bool locked) {
    Input::SetCursorLocked(locked);
    CursorStateChanged.Raise(CursorLocked());
}

void CursorLockerImpl::Activate() {
    if (activations++ > 0) return;
    inputSystem->Subscribe(*this);
    SetHold(lbmLock, lbmInterrupted && Input::MouseHeld(MouseButton::Left));
}

void CursorLockerImpl::Deactivate() {
    if (activations == 0 || --activations > 0) return;
    inputSystem->Unsubscribe(*this);
    // The press that would end a hold is not heard from now on.
    lbmInterrupted = lbmLock;
    SetHold(lbmLock, false);
}

void CursorLockerImpl::HandleEvent(Mouse::Event& ev) {
    if (activations == 0) return;
    // The right button pans the exhibit, so it holds nothing: a hold that outlasted it would hide the cursor,
    // turn the view with plain moves and take the next click for its own end.
    const bool down = ev.eventType == Mouse::EventType::MouseButtonDown;
    if (ev.eventFromButton != Mouse::Button::Left) return;
    if (down) SetHold(lbmLock, true);
    if (ev.eventType == Mouse::EventType::MouseButtonUp) SetHold(lbmLock, false);
}

void CursorLockerImpl::SetHold(bool& hold, bool held) {
    if (std::exchange(hold, held) != held) held ? Lock() : Unlock();
}

void CursorLockerWithCounter::Lock() {
    ++lockCounter;
    ApplyLock(true);
}

void CursorLockerWithCounter::Unlock() {
    if (lockCounter > 0 && --lockCounter == 0) ApplyLock(false);
}

}  // namespace Halvane
