/*
 * Offers cameras a small input interface that hides the input system and the cursor lock.
 * CameraInputImpl is itself the event target for axes and keys, and it finds the handler by axis
 * name or key code. Handlers may be added before or after Activate, because the lock only decides
 * whether they are called.
 */
#pragma once

#include <map>

#include "framework/input/cursor_locker.h"

namespace Halvane {

/// Binds axes and keys to handlers, which are called only while the cursor lock is held.
class CameraInput : public virtual Entity {
public:
    /// Adding an axis or key that has a handler already throws.
    virtual void AddAxisHandler(const std::string& name, Delegate<void(float)> handler) = 0;
    virtual void RemoveAxisHandler(const std::string& name) = 0;
    virtual void RemoveAllAxisHandlers() = 0;

    // Mind the order: the release handler comes before the press handler.
    virtual void AddButtonUpDownHandler(KeyCode key, Delegate<void()> upHandler,
                                        Delegate<void()> downHandler) = 0;
    virtual void RemoveButtonUpDownHandler(KeyCode key) = 0;
    /// Stops listening to the axes too.
    virtual void RemoveAllButtonUpDownHandlers() = 0;

    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

class CameraInputImpl final : public CameraInput, public Axis::EventTarget, public Keyboard::EventTarget {
public:
    static void Describe(Class<CameraInputImpl>& c);

    void AddAxisHandler(const std::string& name, Delegate<void(float)> handler) override;
    void RemoveAxisHandler(const std::string& name) override;
    void RemoveAllAxisHandlers() override;
    void AddButtonUpDownHandler(KeyCode key, Delegate<void()> upHandler,
                                Delegate<void()> downHandler) override;
    void RemoveButtonUpDownHandler(KeyCode key) override;
    void RemoveAllButtonUpDownHandlers() override;
    void Activate() override;
    void Deactivate() override;

    void HandleEvent(Axis::Event& ev) override;
    void HandleEvent(Keyboard::Event& ev) override;

private:
    struct KeyHandlers {
        Delegate<void()> up;
        Delegate<void()> down;
    };

    // Bound to the lock's event, and also called directly by Activate to take over the current
    // state.
    void OnCursorStateChanged(bool locked) { blocked = !locked; }

    std::shared_ptr<InputSystem> inputSystem;
    std::shared_ptr<CursorLocker> cursorLocker;
    // Starts blocked, so no handler runs before Activate has read the lock.
    bool blocked = true;
    // std::less<> lets a lookup compare other string types directly, without building a
    // std::string.
    std::map<std::string, Delegate<void(float)>, std::less<>> axisHandlers;
    std::map<KeyCode, KeyHandlers> keyHandlers;
};

}  // namespace Halvane
