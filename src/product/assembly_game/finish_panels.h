#pragma once

#include "engine/ui/graphics/text.h"
#include "product/assembly_game/game_settings.h"
#include "product/widgets/clickable.h"

namespace Zarn {

/// The end panel of the timed game.
class GameFinishedUI final : public ClickableInject {
public:
    static void Describe(Class<GameFinishedUI>& c);

    void RepeatClick();
    void ExitToMenuClick();

private:
    void OnEnable() override;

    std::shared_ptr<GameSettings> Settings;
    Ref<Text> TimerText;
};

/// The end panel of a training run, which goes at a click or after five seconds.
class AssembleFinishedUI final : public ClickableInject {
public:
    static void Describe(Class<AssembleFinishedUI>& c);

    void OnClick() override;

private:
    void OnEnable() override { StartRoutine(HideLater()); }

    Routine HideLater();
    void Hide();

    /// Whether the demonstration follows.
    bool Restart = false;
};

/// Leaves a demonstration for its training.
class FinishDemoModeOnClick final : public Clickable {
public:
    void OnClick() override;
};

/// The restart button of the in-game menu.
class RestartOnClick final : public PimoBehaviourInject {
public:
    static void Describe(Class<RestartOnClick>& c);

    void OnClick();

private:
    std::shared_ptr<GameSettings> Settings;
};

}  // namespace Zarn
