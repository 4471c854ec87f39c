#pragma once

#include "engine/core/event.h"
#include "framework/input/input_system.h"

namespace Halvane {

/// Decides whether the view is being steered: cameras take actions only while the lock is held.
class CursorLocker : public virtual Entity {
public:
    virtual bool CursorLocked() const = 0;
    virtual void Lock() = 0;
    virtual void Unlock() = 0;

    /// Between these, the left button holds the lock while it is down. Calls nest.
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;

    /// Raised with the locked state after the engine's cursor lock has been set or cleared.
    Event<bool> CursorStateChanged;
};

class CursorLockerImpl : public CursorLocker, public Mouse::EventTarget {
public:
    static void Describe(Class<CursorLockerImpl>& c);

    bool CursorLocked() const override { return lockCursor; }
    void Lock() override;
    void Unlock() override;
    void Activate() override;
    void Deactivate() override;

    void HandleEvent(Mouse::Event& ev) override;

protected:
    void ApplyLock(bool locked);

private:
    void SetHold(bool& hold, bool held);

    std::shared_ptr<InputSystem> inputSystem;
    int activations = 0;
    bool lockCursor = false;
    bool lbmLock = false;
    /// The left button held the lock when the locker was deactivated.
    bool lbmInterrupted = false;
};

/// Held until every Lock has had its Unlock.
class CursorLockerWithCounter final : public CursorLockerImpl {
public:
    bool CursorLocked() const override { return lockCounter != 0; }
    void Lock() override;
    void Unlock() override;

private:
    int lockCounter = 0;
};

}  // namespace Halvane
