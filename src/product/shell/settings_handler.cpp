/*
 * Opens and closes the settings screen as an additional scene and holds the interface lock
 * meanwhile. The buttons and the back key reach it through the static Instance, which is set on
 * creation, and isLoaded keeps loading and unloading in pairs.
 */
#include "product/shell/settings_handler.h"

#include "engine/scene/scenes.h"
#include "product/loading/load_level_helper.h"

namespace Zarn {

void SettingsHandler::Describe(Class<SettingsHandler>& c) {
    c.Inject<&SettingsHandler::settings>("settings");
    c.Method<&SettingsHandler::LoadSettings>("LoadSettings");
    c.Method<&SettingsHandler::UnLoadSettings>("UnLoadSettings");
    c.Method<&SettingsHandler::SwitchSettings>("SwitchSettings");
}

void SettingsHandler::LoadSettings() {
    if (std::exchange(isLoaded, true)) return;
    settings->SetUiLocked(true);
    LoadLevelHelper::LoadSceneAdditive(MenuLevelName);
}

void SettingsHandler::UnLoadSettings() {
    // Gives back the lock only if LoadSettings took it, so destroying a handler whose screen is
    // closed changes nothing.
    if (!std::exchange(isLoaded, false)) return;
    settings->SetUiLocked(false);
    Scenes::Unload(MenuLevelName);
}

void SettingsHandler::OnCreate() {
    PimoBehaviourInject::OnCreate();
    Instance = this;
}

void ShowSettingsOnClick::Describe(Class<ShowSettingsOnClick>& c) {
    c.Method<&ShowSettingsOnClick::LoadMenu>("LoadMenu");
}

void ShowSettingsOnClick::OnClick() {
    Clickable::OnClick();
    LoadMenu();
}

// Switches rather than only opens: a click while the screen is open closes it.
void ShowSettingsOnClick::LoadMenu() {
    if (!SettingsHandler::Instance)
        return Log::Warning("No settings handler present! Please, add one to scene");
    SettingsHandler::Instance->SwitchSettings();
}

void HideSettingsOnClick::OnClick() {
    Clickable::OnClick();
    SettingsHandler::Instance->UnLoadSettings();
}

// Returns true whether or not the screen was open.
bool HideSettingsOnBackButton::OnBackKey() {
    SettingsHandler::Instance->UnLoadSettings();
    return true;
}

}  // namespace Zarn
