/*
 * Switches a scene between training and demonstration, and fits its controls to the play type. A
 * switch stores the new type in the shared settings and reloads the active scene, whose controls
 * then read it in OnStart to show, hide or colour themselves. DemoClick also keeps the settings in
 * a static reference, so that Handle can be called without an instance. ButtonStates takes no part
 * in this and only colours captions.
 */
#include "product/assembly_game/mode_buttons.h"

#include "engine/scene/scenes.h"
#include "product/loading/load_level_helper.h"
#include "product/services/analytics.h"
#include "product/widgets/toggle_widgets.h"

namespace Zarn {
namespace {

// Training and demonstration lead to each other, but GameDissasemble goes one way: its
// demonstration leads back to Dissasemble. Types without a counterpart come back unchanged, which
// Handle takes as nothing to do.
GamePlayType CounterpartOf(GamePlayType type) {
    switch (type) {
        case GamePlayType::Dissasemble:
        case GamePlayType::GameDissasemble: return GamePlayType::DemoDissasemble;
        case GamePlayType::Assemble: return GamePlayType::DemoAssemble;
        case GamePlayType::DemoAssemble: return GamePlayType::Assemble;
        case GamePlayType::DemoDissasemble: return GamePlayType::Dissasemble;
        default: return type;
    }
}

}  // namespace

void ReloadActiveScene() { LoadLevelHelper::LoadScene(Scenes::Active().name); }

void DemoClick::Describe(Class<DemoClick>& c) {
    c.Inject<&DemoClick::injSsettings>("injSsettings");
    c.Inject<&DemoClick::uiSettings>("uiSettings");
    c.Field<&DemoClick::toggle>("toggle");
}

void DemoClick::Handle() {
    const GamePlayType other = CounterpartOf(settings->gamePlayType());
    if (other == settings->gamePlayType()) return;
    settings->SetGamePlayType(other);
    ReloadActiveScene();
}

void DemoClick::OnStart() {
    // Set before the toggle is checked, so Handle also works in a scene whose DemoClick has no
    // toggle.
    settings = injSsettings;
    if (!toggle) return;
    const GamePlayType type = settings->gamePlayType();
    // With None or in a timed game the toggle's object is switched off, and the click lock is
    // never lifted.
    if (!IsTraining(type) && !IsDemonstration(type)) return toggle->Object().SetActive(false);
    if (IsDemonstration(type)) {
        // Set silently, because it only shows the mode that is already running and is no choice by
        // the user.
        toggle->SetIsOnWithoutNotify(true);
        ShowColor();
    }
    StartRoutine(UnlockSoon());
}

Routine DemoClick::UnlockSoon() {
    // Clicks in the first 0.45 seconds after the start are refused by OnClick.
    co_await Seconds{0.45};
    uiLocked = false;
}

void DemoClick::OnClick() {
    // Either lock is enough to refuse the click: the one in the shared UI settings or this
    // object's own.
    if (uiSettings->UiLocked() || uiLocked) {
        // The toggle has flipped by itself, and must not show a mode that was refused.
        if (toggle) toggle->SetIsOnWithoutNotify(IsDemonstration(injSsettings->gamePlayType()));
        return;
    }
    ClickableInject::OnClick();
    // The toggle already has its new state here, so the colour follows it before the reload is
    // requested.
    ShowColor();
    Handle();
    SendWeaponEvent("demo");
}

void DemoClick::ShowColor() {
    if (auto* tColor = Object().GetComponent<ToggleColor>()) tColor->ToggleGraphicColor(toggle->IsOn());
}

void GameTypeSwitcher::Describe(Class<GameTypeSwitcher>& c) {
    c.Inject<&GameTypeSwitcher::settings>("settings");
    c.Field<&GameTypeSwitcher::ShowInAssemble>("ShowInAssemble");
    c.Field<&GameTypeSwitcher::ShowInDissAssemble>("ShowInDissAssemble");
    c.Field<&GameTypeSwitcher::ShowInGame>("ShowInGame");
    c.Field<&GameTypeSwitcher::ShowInDemo>("ShowInDemo");
}

void GameTypeSwitcher::OnStart() {
    if (!ShowsIn(settings->gamePlayType())) Object().SetActive(false);
}

bool GameTypeSwitcher::ShowsIn(GamePlayType type) const {
    // Training has a flag for each direction, while both timed halves share one flag and both
    // demonstrations another.
    if (IsTraining(type)) return IsAssembly(type) ? ShowInAssemble : ShowInDissAssemble;
    if (IsTimedGame(type)) return ShowInGame;
    // None also ends up here and is always shown, whatever the flags say.
    return !IsDemonstration(type) || ShowInDemo;
}

void ButtonStates::Describe(Class<ButtonStates>& c) {
    c.Field<&ButtonStates::assemblyText>("assemblyText");
    c.Field<&ButtonStates::dissText>("dissText");
    c.Field<&ButtonStates::demoText>("demoText");
    c.Method<&ButtonStates::AssemblyClick>("AssemblyClick");
    c.Method<&ButtonStates::DissAssemblyClick>("DissAssemblyClick");
    c.Method<&ButtonStates::DemoClick>("DemoClick");
}

void ButtonStates::Mark(const Ref<Text>& chosen) {
    // Repainting all three clears the earlier choice without having to remember it: the chosen
    // caption turns red, the others black.
    for (const Ref<Text>& text : {assemblyText, dissText, demoText}) {
        text->SetColor(text == chosen ? Color{1, 0, 0} : Color{0, 0, 0});
    }
}

}  // namespace Zarn
