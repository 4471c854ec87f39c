#pragma once

#include "product/assembly_game/game_settings.h"
#include "product/assembly_game/time_scale_manager.h"
#include "product/shell/ui_settings.h"
#include "product/widgets/clickable.h"

namespace Zarn {

class ActionStarter;

/// A button that exists in training only.
class StepButton : public ClickableInject {
public:
    static void Describe(Class<StepButton>& c);

protected:
    StepButton() = default;

    void Step(void (ActionStarter::*step)(), const char* analyticsKey);

private:
    void OnCreate() override;

    std::shared_ptr<UISettings> uiSettings;
    std::shared_ptr<GameSettings> settings;
};

class StepBack final : public StepButton {
public:
    void OnClick() override;
};

class StepForward final : public StepButton {
public:
    void OnClick() override;
};

/// A step takes two taps, on its part or on the step button: the first selects the part, the second performs
/// the step. While a part is selected in training, this shows its object, which says so.
class StepAgainHint final : public PimoBehaviourInject {
public:
    static void Describe(Class<StepAgainHint>& c);

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    std::shared_ptr<GameSettings> settings;
    /// What it shows and hides; a child, since a behaviour on a hidden object does not run.
    Ref<SceneObject> shown;
};

/// Hides its object outside training.
class StepBackButtonHider final : public PimoBehaviourInject {
public:
    static void Describe(Class<StepBackButtonHider>& c);

private:
    void OnCreate() override;

    std::shared_ptr<GameSettings> settings;
};

/// The hint button, which also flies the camera to the step that it shows.
class GameSceneUI final : public Component {
public:
    static void Describe(Class<GameSceneUI>& c);

    void HelpClick();
};

class ShowInstructionsOnClick final : public Component {
public:
    static void Describe(Class<ShowInstructionsOnClick>& c);

    /// Closes the in-game menu first.
    void OnClick();
    void HideInstructions();
};

/// Holds the game, and so its clock, while the instructions that it sits on are being read.
class PauseWhileShown final : public Component {
private:
    void OnEnable() override { TimeScaleManager::SetTimeScale(0); }
    void OnDisable() override { TimeScaleManager::SetTimeScale(1); }
};

}  // namespace Zarn
