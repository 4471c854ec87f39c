#pragma once

#include "framework/actions/actions_manager.h"
#include "framework/cameras/tovra_camera.h"
#include "framework/input/cursor_locker.h"

namespace Halvane {

/// A camera that is steered by named actions, to which it subscribes its mechanic while it is active.
class HalvaneCameraImpl : public TovraCamera {
public:
    static void Describe(Class<HalvaneCameraImpl>& c);

protected:
    virtual bool IsNeedSubscribeActions() const { return IsLive(); }
    virtual void UpdateActionsSubscription() {}
    void OnActiveChanged() override;

    /// Subscribes them or unsubscribes them, as IsNeedSubscribeActions says.
    void SubscribeUnsubscribeActions(std::initializer_list<Entity*> subscribers);

private:
    std::shared_ptr<ActionsManager> actionsManager;
};

/// Blocks a camera's actions while the cursor lock is not held.
class CameraActionsLocker : public virtual Entity {
public:
    virtual bool IsActionsBlocked() const = 0;
    /// Between these it follows the cursor lock, and the lock follows the mouse buttons.
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;

    Event<> OnStateChanged;
};

class CameraActionsLockerImpl final : public CameraActionsLocker {
public:
    static void Describe(Class<CameraActionsLockerImpl>& c);

    bool IsActionsBlocked() const override { return isActionsBlocked; }
    void Activate() override;
    void Deactivate() override;

private:
    void OnCursorStateChanged(bool locked);

    bool isActionsBlocked = true;
    std::shared_ptr<CursorLocker> cursorLocker;
};

/// A camera that takes actions only while the cursor lock is held.
class ActionsLockableCamera : public HalvaneCameraImpl {
public:
    static void Describe(Class<ActionsLockableCamera>& c);

protected:
    bool IsNeedSubscribeActions() const override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<CameraActionsLocker> cameraActionsLocker;
};

}  // namespace Halvane
