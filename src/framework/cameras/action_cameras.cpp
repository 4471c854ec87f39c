/*
 * Decides when a camera listens to its actions. HalvaneCameraImpl re-evaluates its subscriptions
 * whenever its active state changes, and ActionsLockableCamera adds the condition that the cursor
 * lock is held. Lock changes travel from CursorLocker through CameraActionsLockerImpl to
 * UpdateActionsSubscription.
 */
#include "framework/cameras/action_cameras.h"

namespace Halvane {

void HalvaneCameraImpl::Describe(Class<HalvaneCameraImpl>& c) {
    c.Inject<&HalvaneCameraImpl::actionsManager>("actionsManager");
}

void HalvaneCameraImpl::OnActiveChanged() {
    TovraCamera::OnActiveChanged();
    // The manager is null until injection, and without it nothing can be subscribed.
    if (actionsManager) UpdateActionsSubscription();
}

void HalvaneCameraImpl::SubscribeUnsubscribeActions(std::initializer_list<Entity*> subscribers) {
    actionsManager->Subscribe(IsNeedSubscribeActions(), subscribers);
}

void CameraActionsLockerImpl::Describe(Class<CameraActionsLockerImpl>& c) {
    c.Inject<&CameraActionsLockerImpl::cursorLocker>("cursorLocker");
}

void CameraActionsLockerImpl::Activate() {
    OnCursorStateChanged(cursorLocker->CursorLocked());
    cursorLocker->CursorStateChanged.Subscribe(this, &CameraActionsLockerImpl::OnCursorStateChanged);
    // Activated after subscribing, so that a change it causes is heard.
    cursorLocker->Activate();
}

void CameraActionsLockerImpl::Deactivate() {
    cursorLocker->Deactivate();
    cursorLocker->CursorStateChanged.Unsubscribe(this);
}

void CameraActionsLockerImpl::OnCursorStateChanged(bool locked) {
    // The old blocked value equals `locked` exactly when the state flips: from blocked, locked =
    // true raises the event, while locked = false leaves it blocked and silent.
    if (std::exchange(isActionsBlocked, !locked) == locked) OnStateChanged.Raise();
}

void ActionsLockableCamera::Describe(Class<ActionsLockableCamera>& c) {
    c.Inject<&ActionsLockableCamera::cameraActionsLocker>("cameraActionsLocker");
}

bool ActionsLockableCamera::IsNeedSubscribeActions() const {
    return !cameraActionsLocker->IsActionsBlocked() && HalvaneCameraImpl::IsNeedSubscribeActions();
}

void ActionsLockableCamera::OnEnable() {
    if (!cameraActionsLocker) return;
    // The gate comes first, so that a lock that is held already counts.
    cameraActionsLocker->Activate();
    cameraActionsLocker->OnStateChanged.Subscribe(this, &ActionsLockableCamera::UpdateActionsSubscription);
    // Evaluates the subscriptions once here, because changes during Activate came before the
    // camera was listening.
    OnActiveChanged();
}

void ActionsLockableCamera::OnDisable() {
    if (!cameraActionsLocker) return;
    cameraActionsLocker->Deactivate();
    cameraActionsLocker->OnStateChanged.Unsubscribe(this);
    OnActiveChanged();
}

}  // namespace Halvane
