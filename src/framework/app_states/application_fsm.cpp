/*
 * Runs the scene's state machine and switches the active camera as its view states are entered.
 * Injection fills createStateStrategy, then Init starts the machine, whose initial state is Start.
 * The states' enter and exit handlers also call AppState's, which raise the machine's events that
 * FSMStateHook listens to.
 */
#include "framework/app_states/application_fsm.h"

namespace Halvane {

void ApplicationFSM::Describe(Class<ApplicationFSM>& c) {
    c.Attribute(InitState::Of<ApplicationStates::Start>());
    c.Inject<&ApplicationFSM::createStateStrategy>("createStateStrategy");
    c.AfterInject<&ApplicationFSM::Init>("Init");
}

// Has to run after injection, since createStateStrategy is null until then.
void ApplicationFSM::Init() {
    SetCreateStateStrategy(createStateStrategy);
    Initialize();
}

namespace ApplicationStates {

void Navigation::Describe(Class<Navigation>& c) {
    c.Attribute(SimpleHistory{});
    c.Attribute(InitState::Of<Empty>());
    c.InjectConstructor<std::shared_ptr<CameraManager>>();
}

void Navigation::OnEnter() {
    AppState::OnEnter();
    // The exchange empties lastCamera, so a first entry, or an exit without an active camera,
    // switches nothing here.
    if (const Ref<HalvaneCamera> camera = std::exchange(lastCamera, nullptr))
        cameraManager->Switch(camera.Get(), false);
}

void Navigation::OnExit() {
    // Read before the base raises OnStateDeactivated, so a listener that switches cameras cannot
    // change what is remembered.
    lastCamera = cameraManager->ActiveCamera();
    AppState::OnExit();
}

void Navigation::Moving::Describe(Class<Moving>& c) { c.Method<&Moving::SetStartParams>("StartParams"); }

void Navigation::Moving::OnEnter() {
    // Taken first: a listener may leave the state again.
    const std::shared_ptr<CameraManager> cameras = Context()->cameraManager;
    AppState::OnEnter();
    cameras->Switch(camera.Get(), true);
}

void OrbitView::Describe(Class<OrbitView>& c) {
    c.Attribute(SimpleHistory{});
    c.Inject<&OrbitView::cameraManager>("cameraManager");
    c.Method<&OrbitView::SetStartParams>("StartParams");
}

void OrbitView::OnEnter() {
    AppState::OnEnter();
    cameraManager->Switch(camera.Get(), false);
}

}  // namespace ApplicationStates
}  // namespace Halvane
