/*
 * Handles what follows a run: another run, the way back to the menu, or a change between training
 * and demonstration. The repeat and restart buttons share PlayAgain, which may first change the
 * play type, while the training's end panel and the demonstration's exit go through
 * DemoClick::Handle. In both cases the choice is kept in the game settings and takes effect
 * through a reload of the scene.
 */
#include "product/assembly_game/finish_panels.h"

#include "product/assembly_game/game_timer.h"
#include "product/assembly_game/mode_buttons.h"
#include "product/loading/load_level_helper.h"
#include "product/services/analytics.h"
#include "product/shell/menu_handler.h"

namespace Zarn {
namespace {

/// A demonstration restarts as its training, and the timed game with its first half: a scene that opens in
/// the second starts no run.
void PlayAgain(GameSettings& settings) {
    switch (settings.gamePlayType()) {
        case GamePlayType::DemoAssemble: settings.SetGamePlayType(GamePlayType::Assemble); break;
        case GamePlayType::DemoDissasemble: settings.SetGamePlayType(GamePlayType::Dissasemble); break;
        case GamePlayType::GameAssemble: settings.SetGamePlayType(GamePlayType::GameDissasemble); break;
        default: break;
    }
    // The type must be stored before this, as the reloaded scene reads it when it starts.
    // Dissasemble, for one, reaches this point unchanged.
    ReloadActiveScene();
}

}  // namespace

void GameFinishedUI::Describe(Class<GameFinishedUI>& c) {
    c.Inject<&GameFinishedUI::Settings>("Settings");
    c.Field<&GameFinishedUI::TimerText>("TimerText");
    c.Method<&GameFinishedUI::RepeatClick>("RepeatClick");
    c.Method<&GameFinishedUI::ExitToMenuClick>("ExitToMenuClick");
}

void GameFinishedUI::OnEnable() {
    // The text and the event both take the clock's value as the panel opens: 75 seconds show as
    // "01:15" and are sent as 75.
    TimerText->SetText(GameTimer::floatToNiceTimer());
    TaSendEvent::SendEvent("WeaponGameFinishTime", {{TaWeaponID::CurrentId(), GameTimer::Timer()}});
}

void GameFinishedUI::RepeatClick() {
    OnClick();
    PlayAgain(*Settings);
}

void GameFinishedUI::ExitToMenuClick() {
    OnClick();
    const std::string menu = Settings->WeaponMenuSceneName();
    // The name is empty if no weapon menu has stored one, and the loading scene then takes its
    // place.
    LoadLevelHelper::LoadScene(menu.empty() ? "Loading_scene" : menu);
}

void AssembleFinishedUI::Describe(Class<AssembleFinishedUI>& c) {
    c.Field<&AssembleFinishedUI::Restart>("Restart");
}

void AssembleFinishedUI::OnClick() {
    ClickableInject::OnClick();
    Hide();
}

Routine AssembleFinishedUI::HideLater() {
    // OnEnable starts this routine, so the wait counts from the moment the panel is shown.
    co_await Seconds{5};
    Hide();
}

void AssembleFinishedUI::Hide() {
    // From Assemble this stores DemoAssemble and reloads the scene; without Restart the panel just
    // goes away.
    if (Restart) DemoClick::Handle();
    Object().SetActive(false);
}

void FinishDemoModeOnClick::OnClick() {
    Clickable::OnClick();
    DemoClick::Handle();
}

void RestartOnClick::Describe(Class<RestartOnClick>& c) {
    c.Inject<&RestartOnClick::Settings>("Settings");
    c.Method<&RestartOnClick::OnClick>("OnClick");
}

void RestartOnClick::OnClick() {
    MenuHandler::Instance->UnLoadMenu();
    PlayAgain(*Settings);
}

}  // namespace Zarn
