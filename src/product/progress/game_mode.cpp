/*
 * Keeps the current mode and makes the rest of the program follow it. GameModeManagerImpl puts the
 * stores of the mode into three shared wrappers, so users of a wrapper need not ask for the mode
 * themselves. Code that must react to a switch subscribes to OnModeChanged, as
 * ActivityControlBasedOnGameMode does to show or hide its target.
 */
#include "product/progress/game_mode.h"

#include "engine/core/run_local.h"
#include "product/progress/content_stores.h"
#include "product/progress/medal_stores.h"
#include "product/progress/online_achievements.h"

namespace Zarn {
namespace {

// Shared by all the behaviours that show the choice, so that one of them showing it is enough for
// the run.
RunLocal<bool> isShown;

}  // namespace

class GameModeManagerImpl final : public GameModeManager {
public:
    static void Describe(Class<GameModeManagerImpl>& c) {
        c.Inject<&GameModeManagerImpl::medals>("medals");
        c.Inject<&GameModeManagerImpl::gameMedals>("gameMedals");
        c.Inject<&GameModeManagerImpl::museumMedals>("museumMedals");
        c.Inject<&GameModeManagerImpl::content>("content");
        c.Inject<&GameModeManagerImpl::gameContent>("gameContent");
        c.Inject<&GameModeManagerImpl::museumContent>("museumContent");
        c.Inject<&GameModeManagerImpl::online>("online");
        c.Inject<&GameModeManagerImpl::gameOnline>("gameOnline");
        c.Inject<&GameModeManagerImpl::museumOnline>("museumOnline");
        // Gives the wrappers their game mode stores as soon as everything is injected, without
        // raising OnModeChanged.
        c.AfterInject<&GameModeManagerImpl::UpdateModeChanges>("UpdateModeChanges");
    }

    GameMode Mode() const override { return mode; }

    void SetMode(GameMode value) override {
        mode = value;
        // The wrappers are switched before the event is raised; otherwise a subscriber would see
        // the new mode but reach the old mode's stores.
        UpdateModeChanges();
        OnModeChanged.Raise(*this);
    }

private:
    void UpdateModeChanges() {
        if (mode == GameMode::Museum) {
            medals->SetInner(*museumMedals);
            content->SetInner(*museumContent);
            online->SetInner(*museumOnline);
        } else {
            medals->SetInner(*gameMedals);
            content->SetInner(*gameContent);
            online->SetInner(*gameOnline);
        }
    }

    // The stores of both modes are held for the manager's whole life, so a switch creates nothing
    // and the references given to SetInner stay valid meanwhile.
    std::shared_ptr<AchievementsSettingsManagerWrapper> medals;
    std::shared_ptr<AchievementsSettingsManagerImpl> gameMedals;
    std::shared_ptr<AchievementsSettingsManagerNoLimitsImpl> museumMedals;
    std::shared_ptr<GloryContentManagerWrapper> content;
    std::shared_ptr<GloryContentManagerImpl> gameContent;
    std::shared_ptr<GloryContentManagerNoLimits> museumContent;
    std::shared_ptr<AchievementsManagerWrapper> online;
    std::shared_ptr<DefaultAchievementsManagerImpl> gameOnline;
    std::shared_ptr<DummyAchievementsManagerImpl> museumOnline;
    GameMode mode = GameMode::Game;
};

void GameModeManagerModule::Describe(Class<GameModeManagerModule>& c) {
    DependsOn<AchievementsSettingsModule, GloryContentManagerModule, AchievementsManagerModule>(c);
}

void GameModeManagerModule::RegisterTypes(Container& container) {
    // One instance for all, since a second would have its own mode and its own subscribers.
    container.RegisterType<GameModeManager, GameModeManagerImpl>(Singleton());
}

void ActivityControlBasedOnGameMode::Describe(Class<ActivityControlBasedOnGameMode>& c) {
    c.Inject<&ActivityControlBasedOnGameMode::gameModeManager>("gameModeManager");
    c.Field<&ActivityControlBasedOnGameMode::gameMode>("gameMode");
    c.Field<&ActivityControlBasedOnGameMode::targetObject>("targetObject");
    c.Field<&ActivityControlBasedOnGameMode::showOnEqual>("showOnEqual");
}

void ActivityControlBasedOnGameMode::OnEnable() {
    gameModeManager->OnModeChanged.Subscribe(this, &ActivityControlBasedOnGameMode::Apply);
    // The mode may have changed while this was disabled and not subscribed.
    Apply(*gameModeManager);
}

void ActivityControlBasedOnGameMode::Apply(GameModeManager& manager) {
    // With gameMode Museum and the mode Game the inner comparison is false: showOnEqual true then
    // hides the target, and showOnEqual false shows it.
    if (targetObject) targetObject->SetActive((manager.Mode() == gameMode) == showOnEqual);
}

void ShowSelectGameModePanelOnce::Describe(Class<ShowSelectGameModePanelOnce>& c) {
    c.Field<&ShowSelectGameModePanelOnce::selectGameModePanel>("selectGameModePanel");
}

void ShowSelectGameModePanelOnce::OnEnable() {
    // The exchange returns the old value while setting the flag, so only the first call finds
    // false and opens the panel.
    if (!std::exchange(*isShown, true)) selectGameModePanel->SetActive(true);
}

}  // namespace Zarn
