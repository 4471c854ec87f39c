#pragma once

#include "framework/app_states/application_fsm.h"
#include "scripts/nodes/injection_bridge.h"

// Nothing else moves the application's state machine.
namespace Zarn {

/// Reports each entry into a TState and each exit from one, whoever caused it, until its host is destroyed.
template <class TState>
class NodraLogicAppState : public NodraLogicInject {
public:
    static void Describe(Class<NodraLogicAppState>& c) {
        c.template Inject<&NodraLogicAppState::applicationFSM>("applicationFSM");
        c.template AfterInject<&NodraLogicAppState::AfterInject>("AfterInject");
    }

    void Detach() override {
        if (!applicationFSM) return;
        applicationFSM->OnStateActivated.Unsubscribe(this);
        applicationFSM->OnStateDeactivated.Unsubscribe(this);
        applicationFSM = nullptr;
    }

    /// Null until it is injected, and once it is detached.
    const std::shared_ptr<Halvane::ApplicationFSM>& ApplicationFSM() const { return applicationFSM; }

    Event<> OnActivate;
    Event<> OnDeactivate;

private:
    void AfterInject() {
        if (!applicationFSM) return;
        applicationFSM->OnStateActivated.Subscribe(this, [this](State& state) {
            if (dynamic_cast<TState*>(&state)) OnActivate.Raise();
        });
        applicationFSM->OnStateDeactivated.Subscribe(this, [this](State& state) {
            if (dynamic_cast<TState*>(&state)) OnDeactivate.Raise();
        });
    }

    std::shared_ptr<Halvane::ApplicationFSM> applicationFSM;
};

class NodraAct_NavigationState final : public NodraLogicAppState<ApplicationStates::Navigation> {
public:
    void Activate();
};

// Each of these enters its state with the TovraCamera of that object, or not at all. Fly and Walk can only be
// entered from inside Navigation.

class NodraAct_NavigationFlyState final : public NodraLogicAppState<ApplicationStates::Navigation::Fly> {
public:
    void Activate(Ref<SceneObject> camera);
};

class NodraAct_NavigationWalkState final : public NodraLogicAppState<ApplicationStates::Navigation::Walk> {
public:
    void Activate(Ref<SceneObject> camera);
};

class NodraAct_OrbitViewState final : public NodraLogicAppState<ApplicationStates::OrbitView> {
public:
    void Activate(Ref<SceneObject> camera);
};

}  // namespace Zarn
