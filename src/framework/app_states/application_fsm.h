#pragma once

#include "framework/cameras/camera_manager.h"
#include "framework/di/pimo_behaviour_inject.h"
#include "framework/fsm/state_machine.h"

namespace Halvane {

/// Records how the scene is being viewed, and switches the camera to match. Each scene has its own, and only
/// scene logic moves it: `Transit<ApplicationStates::OrbitView>(camera)`.
class ApplicationFSM final : public StateMachine {
public:
    static void Describe(Class<ApplicationFSM>& c);

    Event<State&> OnStateActivated;
    Event<State&> OnStateDeactivated;

private:
    void Init();

    std::shared_ptr<CreateStateStrategy> createStateStrategy;
};

namespace ApplicationStates {

template <class ParentState = void>
class AppState : public StateOf<ApplicationFSM, ParentState> {
protected:
    void OnEnter() override { this->OutermostContext()->OnStateActivated.Raise(*this); }
    void OnExit() override { this->OutermostContext()->OnStateDeactivated.Raise(*this); }
};

class Start final : public AppState<> {};

/// Free movement. Coming back to it brings back its camera and its sub-state.
class Navigation final : public AppState<> {
public:
    class Empty;
    class Moving;
    class Fly;
    class Walk;

    static void Describe(Class<Navigation>& c);

    explicit Navigation(std::shared_ptr<CameraManager> cameraManager)
        : cameraManager(std::move(cameraManager)) {}

private:
    void OnEnter() override;
    void OnExit() override;

    std::shared_ptr<CameraManager> cameraManager;
    Ref<HalvaneCamera> lastCamera;
};

class Navigation::Empty final : public AppState<Navigation> {};

/// Activates the camera of its transition, at the pose of the one before.
class Navigation::Moving : public AppState<Navigation> {
public:
    static void Describe(Class<Moving>& c);

    void SetStartParams(Ref<HalvaneCamera> value) { camera = value; }

private:
    void OnEnter() override;

    Ref<HalvaneCamera> camera;
};

class Navigation::Fly final : public Moving {
public:
    static void Describe(Class<Fly>& c) { c.Attribute(SimpleHistory{}); }
};

class Navigation::Walk final : public Moving {
public:
    static void Describe(Class<Walk>& c) { c.Attribute(SimpleHistory{}); }
};

/// Activates the camera of its transition where that camera is.
class OrbitView final : public AppState<> {
public:
    static void Describe(Class<OrbitView>& c);

    void SetStartParams(Ref<HalvaneCamera> value) { camera = value; }

private:
    void OnEnter() override;

    std::shared_ptr<CameraManager> cameraManager;
    Ref<HalvaneCamera> camera;
};

}  // namespace ApplicationStates

/// The base of behaviours that follow one application state.
template <std::derived_from<State> T>
class FSMStateHook : public PimoBehaviourInject {
public:
    static void Describe(Class<FSMStateHook>& c) {
        c.template Inject<&FSMStateHook::applicationFSM>("applicationFSM");
        c.template AfterInject<&FSMStateHook::Init>("Init");
    }

protected:
    /// The scene's machine, from injection on.
    const std::shared_ptr<ApplicationFSM>& Machine() const { return applicationFSM; }

    virtual void AppStateActivated(T& state) = 0;
    virtual void AppStateDeactivated(T& state) = 0;

private:
    void Init() {
        applicationFSM->OnStateActivated.Subscribe(this, [this](State& state) {
            if (T* followed = dynamic_cast<T*>(&state)) AppStateActivated(*followed);
        });
        applicationFSM->OnStateDeactivated.Subscribe(this, [this](State& state) {
            if (T* followed = dynamic_cast<T*>(&state)) AppStateDeactivated(*followed);
        });
    }

    std::shared_ptr<ApplicationFSM> applicationFSM;
};

}  // namespace Halvane
