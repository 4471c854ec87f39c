#pragma once

#include "framework/di/module.h"
#include "framework/di/pimo_behaviour_inject.h"
#include "product/prelude.h"

namespace Zarn {

enum class GameMode {
    Game,   ///< Progress is earned and kept.
    Museum  ///< Everything is unlocked, and no medal is counted or reported.
};

/// Points the wrappers of the medal store, the content store and the online services at those of the mode.
/// Every run starts in the game mode.
class GameModeManager : public virtual Entity {
public:
    virtual GameMode Mode() const = 0;
    /// Raises OnModeChanged even when the mode stays the same.
    virtual void SetMode(GameMode value) = 0;

    Event<GameModeManager&> OnModeChanged;
};

class GameModeManagerModule final : public Module {
public:
    static void Describe(Class<GameModeManagerModule>& c);

    void RegisterTypes(Container& container) override;
};

/// Shows another object in one mode only or, without `showOnEqual`, hides it in that mode only.
class ActivityControlBasedOnGameMode final : public PimoBehaviourInject {
public:
    static void Describe(Class<ActivityControlBasedOnGameMode>& c);

private:
    void OnEnable() override;
    void OnDisable() override { gameModeManager->OnModeChanged.Unsubscribe(this); }
    void Apply(GameModeManager& manager);

    std::shared_ptr<GameModeManager> gameModeManager;
    GameMode gameMode = GameMode::Game;
    Ref<SceneObject> targetObject;
    bool showOnEqual = true;
};

/// Shows the choice of mode the first time in a run that one of these is enabled.
class ShowSelectGameModePanelOnce final : public Behaviour {
public:
    static void Describe(Class<ShowSelectGameModePanelOnce>& c);

private:
    void OnEnable() override;

    Ref<SceneObject> selectGameModePanel;
};

}  // namespace Zarn
