/*
 * Opens and closes the in-game menu as an additional scene, with time stopped and the interface
 * locked in between. The key and the click behaviours all end in LoadMenu and UnLoadMenu, and
 * isMenuLoaded makes a repeated call of either do nothing.
 */
#include "product/shell/menu_handler.h"

#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "product/assembly_game/time_scale_manager.h"
#include "product/loading/load_level_helper.h"

namespace Zarn {

void MenuHandler::Describe(Class<MenuHandler>& c) {
    c.Inject<&MenuHandler::uiSettings>("uiSettings");
    c.Method<&MenuHandler::LoadMenu>("LoadMenu");
    c.Method<&MenuHandler::UnLoadMenu>("UnLoadMenu");
}

void MenuHandler::LoadMenu() {
    // Sets the flag and tests its old value in one step, so a second request cannot load the scene
    // twice.
    if (std::exchange(isMenuLoaded, true)) return;
    Time::SetScale(0);
    uiSettings->SetUiLocked(true);
    LoadLevelHelper::LoadSceneAdditive(MenuLevelName);
}

void MenuHandler::UnLoadMenu() {
    // Without an open menu this returns early and leaves the lock and the time scale alone.
    if (!std::exchange(isMenuLoaded, false)) return;
    Scenes::Unload(MenuLevelName);
    uiSettings->SetUiLocked(false);
    TimeScaleManager::ReturnOldTimeScale();
}

void MenuHandler::OnCreate() {
    ClickableInject::OnCreate();
    Instance = this;
}

void MenuHandler::OnUpdate() {
    if (Input::KeyPressed(KeyCode::Escape)) isMenuLoaded ? UnLoadMenu() : LoadMenu();
}

void MenuHandler::OnDestroy() {
    // Closes a menu that is still open, so that its scene and the lock do not outlast the handler.
    UnLoadMenu();
    TimeScaleManager::ReturnOldTimeScale();
}

void ShowMenuOnClick::Describe(Class<ShowMenuOnClick>& c) {
    c.Method<&ShowMenuOnClick::OnClick>("OnClick");
    c.Method<&ShowMenuOnClick::LoadMenu>("LoadMenu");
}

void HideMenuOnClick::Describe(Class<HideMenuOnClick>& c) {
    c.Method<&HideMenuOnClick::OnClick>("OnClick");
    c.Method<&HideMenuOnClick::UnloadMenu>("UnloadMenu");
}

void HideInGameOnBackButton::OnUpdate() {
    if (Input::KeyHeld(KeyCode::Escape)) MenuHandler::Instance->UnLoadMenu();
}

}  // namespace Zarn
