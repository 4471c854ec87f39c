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
    SetHold(rbmLock, false);
}

void CursorLockerImpl::HandleEvent(Mouse::Event& ev) {
    if (activations == 0) return;
    const bool down = ev.eventType == Mouse::EventType::MouseButtonDown;
    if (down && ev.eventFromButton == Mouse::Button::Right) SetHold(rbmLock, !rbmLock);
    if (ev.eventFromButton != Mouse::Button::Left) return;
    if (down) SetHold(lbmLock, true);
    if (ev.eventType == Mouse::EventType::MouseButtonUp) {
        SetHold(lbmLock, false);
        SetHold(rbmLock, false);
    }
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
