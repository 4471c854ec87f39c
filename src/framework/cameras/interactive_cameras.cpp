/*
 * Ties the fly and walk cameras to their mechanics, which turn input actions into moves and turns
 * on a chain of transform controllers. OnControllerCreated hands the chain to the mechanic, and
 * UpdateActionsSubscription decides whether actions reach it. The walk camera also puts a
 * character motor on top of the chain and has to update it for its moves to take effect.
 */
#include "framework/cameras/interactive_cameras.h"

namespace Halvane {

void InteractiveCamera::Describe(Class<InteractiveCamera>& c) {
    c.Inject<&InteractiveCamera::superSphere>("superSphere");
}

void InteractiveCamera::OnControllerCreated() {
    // Looked up once here, so OnUpdate does not search for the settings again.
    enableSuperSphere = HasSettings<SuperSphereSettings>();
    if (enableSuperSphere) superSphere->SetCamera(*this);
}

void InteractiveCamera::Attach(InteractiveCameraMechanic& mechanic) {
    mechanic.SetController(Controller());
    OnTeleport.Subscribe(&mechanic, &InteractiveCameraMechanic::OnTeleport);
}

void InteractiveCamera::OnUpdate() {
    ActionsLockableCamera::OnUpdate();
    if (enableSuperSphere) superSphere->Update();
}

void FlyCamera::Describe(Class<FlyCamera>& c) { c.Inject<&FlyCamera::cameraMechanic>("cameraMechanic"); }

void FlyCamera::OnControllerCreated() {
    InteractiveCamera::OnControllerCreated();
    Attach(*cameraMechanic);
}

void FlyCamera::UpdateActionsSubscription() {
    SubscribeUnsubscribeActions({cameraMechanic.get()});
    // The release of a held input does not reach a mechanic that is no longer subscribed.
    if (!IsNeedSubscribeActions()) cameraMechanic->MoveFast(false);
}

void WalkCamera::Describe(Class<WalkCamera>& c) {
    c.OverrideInject<&WalkCamera::OverrideCharacterController>("OverrideCharacterController");
    c.Inject<&WalkCamera::cameraMechanic>("cameraMechanic");
    c.Inject<&WalkCamera::characterMotorControllerFilter>("characterMotorControllerFilter");
}

void WalkCamera::OverrideCharacterController(InjectContext& context) {
    // Kept as a member as well, since OnControllerCreated subscribes to its collisions. The result
    // is dereferenced, so a character has to be there.
    character = Object().GetComponentInChildren<CharacterController>();
    context.Add<CharacterController>(*character);
}

std::shared_ptr<TransformController> WalkCamera::CreateController() {
    // The motor wraps the base chain and is returned in its place, so the mechanic's moves reach
    // the motor first.
    characterMotorControllerFilter->SetUnderlyingController(InteractiveCamera::CreateController());
    return characterMotorControllerFilter;
}

void WalkCamera::OnControllerCreated() {
    InteractiveCamera::OnControllerCreated();
    Attach(*cameraMechanic);
    character->collided.Subscribe(characterMotorControllerFilter.get(),
                                  &CharacterMotorControllerFilter::OnControllerColliderHit);
}

void WalkCamera::UpdateActionsSubscription() {
    SubscribeUnsubscribeActions({cameraMechanic.get(), characterMotorControllerFilter.get()});
    if (IsNeedSubscribeActions()) return;
    cameraMechanic->MoveFast(false);
    // A held jump would otherwise outlast its release, as the motor keeps the last input state it
    // was given.
    characterMotorControllerFilter->EndJump();
}

void WalkCamera::OnUpdate() {
    InteractiveCamera::OnUpdate();
    if (characterMotorControllerFilter) characterMotorControllerFilter->Update();
}

}  // namespace Halvane
