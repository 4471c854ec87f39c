/*
 * Turns clicks into scene changes, either by activating a loader object or by loading a scene
 * directly. Two kinds of lock keep a change from starting at a bad time: UiLocked() in the
 * settings covers the interface, while a button's own uiLocked stops its second click. Buttons
 * that leave a weapon's menu store its scene name first, and LoadWeaponMenuOnClick reads such a
 * name to find the way back.
 */
#include "product/loading/load_buttons.h"

#include "engine/input/input.h"
#include "product/loading/load_level_helper.h"
#include "product/services/analytics.h"
#include "product/shell/ui_settings.h"

namespace Zarn {

void LoadWeaponSceneOnClick::Describe(Class<LoadWeaponSceneOnClick>& c) {
    c.Inject<&LoadWeaponSceneOnClick::settings>("settings");
    c.Field<&LoadWeaponSceneOnClick::LoadPrefab>("LoadPrefab");
    c.Field<&LoadWeaponSceneOnClick::GamePlay>("GamePlay");
}

void LoadWeaponSceneOnClick::OnClick() {
    ClickableInject::OnClick();
    // The scene name and the game type are stored before LoadPrefab goes active, so that whatever
    // starts with it finds them in place.
    settings->SetWeaponMenuSceneName(Scenes::Active().name);
    settings->SetGamePlayType(GamePlay);
    LoadPrefab->SetActive(true);
    if (GamePlay == GamePlayType::Dissasemble) SendWeaponMenuEvent("disassembly");
    if (GamePlay == GamePlayType::Assemble) SendWeaponMenuEvent("assembly");
    if (GamePlay == GamePlayType::GameDissasemble) SendWeaponMenuEvent("game");
}

void ChangeLoaderOnClick::Describe(Class<ChangeLoaderOnClick>& c) {
    c.Inject<&ChangeLoaderOnClick::settings>("settings");
    c.Field<&ChangeLoaderOnClick::Loader>("Loader");
    c.Field<&ChangeLoaderOnClick::NewSceneName>("NewSceneName");
}

void ChangeLoaderOnClick::OnClick() {
    ClickableInject::OnClick();
    settings->SetWeaponMenuSceneName(Scenes::Active().name);
    // Set while the loader may still be inactive: one that begins on activation would otherwise go
    // to its former scene.
    Loader->NextSceneName = NewSceneName;
    Loader->Object().SetActive(true);
    SendWeaponMenuEvent("apply");
}

void StartWeaponLoading::Describe(Class<StartWeaponLoading>& c) {
    c.Inject<&StartWeaponLoading::settings>("settings");
    c.Field<&StartWeaponLoading::ToActivate>("ToActivate");
    c.Method<&StartWeaponLoading::OnClick>("OnClick");
    c.Method<&StartWeaponLoading::Load>("Load");
}

void StartWeaponLoading::OnClick() {
    // Load is registered by name as well, and a call to it that way skips this test.
    if (!settings->UiLocked()) Load();
}

void LoadSceneOnClick::Describe(Class<LoadSceneOnClick>& c) {
    c.Inject<&LoadSceneOnClick::settings>("settings");
    c.Field<&LoadSceneOnClick::LevelToLoadName>("LevelToLoadName");
    c.Method<&LoadSceneOnClick::OnClick>("OnClick");
}

void LoadSceneOnClick::OnClick() {
    // The order counts: a click during a general lock returns before the button's own flag is set,
    // so a later click still works.
    if (settings->UiLocked() || std::exchange(uiLocked, true)) return;
    LoadLevelHelper::LoadSceneAsync(LevelToLoadName);
}

void LoadWeaponMenuOnClick::Describe(Class<LoadWeaponMenuOnClick>& c) {
    c.Inject<&LoadWeaponMenuOnClick::settings>("settings");
    c.Inject<&LoadWeaponMenuOnClick::gameSettings>("GameSettings");
    c.Method<&LoadWeaponMenuOnClick::OnClick>("OnClick");
}

void LoadWeaponMenuOnClick::OnClick() {
    if (std::exchange(uiLocked, true)) return;
    // Unlike the other buttons, this one clears the general lock and does not obey it, so the lock
    // is off when the next scene's buttons ask for it.
    settings->SetUiLocked(false);
    const std::string menu = gameSettings->WeaponMenuSceneName();
    // Without a stored menu name, as when no weapon menu has been left yet, the loading scene is
    // opened.
    LoadLevelHelper::LoadSceneAsync(menu.empty() ? "Loading_scene" : menu);
}

void LoadMainMenuAndReleaseMemory::Describe(Class<LoadMainMenuAndReleaseMemory>& c) {
    c.Inject<&LoadMainMenuAndReleaseMemory::settings>("settings");
    c.Inject<&LoadMainMenuAndReleaseMemory::scenes>("scenes");
}

void LoadMainMenuAndReleaseMemory::OnClick() {
    if (!CanLeave()) return;
    ClickableInject::OnClick();
    StartRoutine(Leave());
}

void LoadMainMenuAndReleaseMemory::OnUpdate() {
    // Escape follows the same rule as the button, but skips the base class's click handling.
    if (Input::KeyPressed(KeyCode::Escape) && CanLeave()) StartRoutine(Leave());
}

bool LoadMainMenuAndReleaseMemory::CanLeave() const { return !uiLocked && !settings->UiLocked(); }

Routine LoadMainMenuAndReleaseMemory::Leave() {
    // Set ahead of the wait, so that CanLeave refuses another click or Escape during that frame.
    uiLocked = true;
    co_await NextFrame{};
    scenes->LoadMainMenuAndUnloadAsset();
}

}  // namespace Zarn
