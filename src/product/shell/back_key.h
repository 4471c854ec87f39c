#pragma once

#include "engine/scene/scene_event.h"
#include "framework/di/pimo_behaviour_inject.h"
#include "framework/input/input_system.h"
#include "product/prelude.h"

namespace Zarn {

/// Hears the back key while it is enabled, in the order that InputPriority.json gives.
class BackKeyTarget : public PimoBehaviourInject, public Keyboard::EventTarget {
public:
    static void Describe(Class<BackKeyTarget>& c);

protected:
    /// True keeps the key from the targets behind this one.
    virtual bool OnBackKey() = 0;

private:
    void OnEnable() override { inputSystem->Subscribe(*this, KeyCode::Escape); }
    void OnDisable() override { inputSystem->Unsubscribe(*this, KeyCode::Escape); }
    void HandleEvent(Keyboard::Event& ev) final;

    std::shared_ptr<InputSystem> inputSystem;
};

/// Asks before leaving the application.
class ExitAppOnBackButton final : public BackKeyTarget {
public:
    static void Describe(Class<ExitAppOnBackButton>& c);

    /// Quits a frame later, so that the panel is seen to close.
    void ConfirmExit();
    void Return() { ShowOnExitObj->SetActive(false); }

private:
    bool OnBackKey() override;
    void OnUpdate() override;

    Ref<SceneObject> ShowOnExitObj;
    bool flagQuit = false;
    int frameBeforeQuit = 1;
};

class HideStagentOnBackButton final : public BackKeyTarget {
public:
    static void Describe(Class<HideStagentOnBackButton>& c);

private:
    bool OnBackKey() override;

    Ref<SceneObject> ToHide;
};

/// Makes the back key do what the scene binds to it, unless a panel has taken the key.
class CallOnBackButton final : public BackKeyTarget {
public:
    static void Describe(Class<CallOnBackButton>& c);

private:
    bool OnBackKey() override;

    SceneEvent<> onBack;
};

}  // namespace Zarn
