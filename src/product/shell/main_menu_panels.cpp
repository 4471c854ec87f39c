/*
 * Runs the main menu's panels: a tile's confirmations, the price message, the choice of mode, the
 * greeting and the points balance. A tile hands itself to MainMenuUIHelper, which remembers it and
 * shows a question; the answering button then comes back through Answer, which calls the tile's
 * own method and reports it. The mode panel and the greeting each keep a flag for the whole run,
 * so a second showing behaves differently from the first. The price message pairs its opening and
 * closing with the interface lock.
 */
#include "product/shell/main_menu_panels.h"

#include <cmath>

#include "engine/core/run_local.h"
#include "framework/localization/localization.h"
#include "product/content/install_with_modern_gui.h"
#include "product/content/version_desc.h"
#include "product/progress/achievements_settings_manager.h"
#include "product/progress/game_mode.h"
#include "product/progress/glory_points.h"
#include "product/services/analytics.h"
#include "product/shell/ui_settings.h"

namespace Zarn {
namespace {

// Shared by all mode panels and set by the first one enabled, so a later panel object does not
// count down again.
RunLocal<bool> firstShowDetected;
// Set by the first IntroPanelLogic to start. Those that start later in the run hide themselves.
RunLocal<bool> hasShownedThisSession;

}  // namespace

void MainMenuUIHelper::Describe(Class<MainMenuUIHelper>& c) {
    c.Field<&MainMenuUIHelper::PanelUpdate>("PanelUpdate");
    c.Field<&MainMenuUIHelper::PanelDelete>("PanelDelete");
    c.Field<&MainMenuUIHelper::PanelAbout>("PanelAbout");
    c.Field<&MainMenuUIHelper::PanelSettings>("PanelSettings");
    c.Method<&MainMenuUIHelper::ConfirmUpdate>("ConfirmUpdate");
    c.Method<&MainMenuUIHelper::ConfirmDelete>("ConfirmDelete");
    c.Method<&MainMenuUIHelper::RunClick>("RunClick");
    c.Method<&MainMenuUIHelper::SettingsClick>("SettingsClick");
    c.Method<&MainMenuUIHelper::AboutClick>("AboutClick");
    c.Method<&MainMenuUIHelper::CancelClick>("CancelClick");
}

// Hides all four panels through CancelClick, whatever state the scene left them in.
void MainMenuUIHelper::OnCreate() {
    Instance = this;
    CancelClick();
}

// Nothing is updated yet. The tile is only remembered, and ConfirmUpdate or RunClick acts on it
// later.
void MainMenuUIHelper::UpdateClick(InstallWithModernGUI& tile) {
    currentObject = tile;
    PanelUpdate->SetActive(true);
}

void MainMenuUIHelper::DeleteClick(InstallWithModernGUI& tile) {
    currentObject = tile;
    PanelDelete->SetActive(true);
}

void MainMenuUIHelper::ConfirmUpdate() { Answer(&InstallWithModernGUI::UpdateClick, "update"); }
void MainMenuUIHelper::ConfirmDelete() { Answer(&InstallWithModernGUI::DeleteClick, "delete"); }
void MainMenuUIHelper::RunClick() { Answer(&InstallWithModernGUI::RunClick, "play"); }

// Leaves currentObject set, which Answer relies on: it closes the panels first and still has its
// tile afterwards. A panel that is not assigned is skipped.
void MainMenuUIHelper::CancelClick() {
    for (const Ref<SceneObject>& panel : {PanelUpdate, PanelDelete, PanelAbout, PanelSettings}) {
        if (panel) panel->SetActive(false);
    }
}

// Takes the tile's method as a member pointer, so the three answers share one path. ConfirmDelete,
// for example, hides the panels, calls DeleteClick on the tile and sends "delete" with the tile's
// BundleID.
void MainMenuUIHelper::Answer(void (InstallWithModernGUI::*action)(), const std::string& reportedAs) {
    CancelClick();
    // Null until a tile has asked; the panels are closed even then.
    if (!currentObject) return;
    (*currentObject.*action)();
    TaSendEvent::SendEvent("MainMenuEvent", {{reportedAs, currentObject->BundleID}});
}

void MainMenuNoEnoughGloryHelper::Describe(Class<MainMenuNoEnoughGloryHelper>& c) {
    c.Inject<&MainMenuNoEnoughGloryHelper::localization>("localization");
    c.Inject<&MainMenuNoEnoughGloryHelper::gloryPoints>("gloryPoints");
    c.Inject<&MainMenuNoEnoughGloryHelper::uiSettings>("uiSettings");
    c.Field<&MainMenuNoEnoughGloryHelper::NoEnoughGloryPanel>("NoEnoughGloryPanel");
    c.Field<&MainMenuNoEnoughGloryHelper::text>("text");
    c.Method<&MainMenuNoEnoughGloryHelper::ShowText>("ShowText");
    c.Method<&MainMenuNoEnoughGloryHelper::OnCloseClick>("OnCloseClick");
}

void MainMenuNoEnoughGloryHelper::OnCreate() {
    PimoBehaviourInject::OnCreate();
    Instance = this;
}

// The localized text is a format string whose argument order is fixed here: with a cost of 50 and
// a balance of 30, {0} becomes 50 and {1} becomes 30.
void MainMenuNoEnoughGloryHelper::ShowNoEnoughHonor(int honorCost) {
    ShowText(Format(localization->Localize("##noenoughhonorweapon"), honorCost,
                    gloryPoints->CurrentGloryPointsValue()));
}

void MainMenuNoEnoughGloryHelper::ShowUnlocked() {
    ShowText(localization->Localize("##weaponUnlockedwelldone"));
}

// Takes the lock that OnCloseClick gives back, so the panel has to be closed through that method
// and not merely hidden. A message that comes while another is open replaces its text.
void MainMenuNoEnoughGloryHelper::ShowText(const std::string& message) {
    uiSettings->SetUiLocked(true);
    NoEnoughGloryPanel->SetActive(true);
    text->SetText(message);
}

void MainMenuNoEnoughGloryHelper::OnCloseClick() {
    uiSettings->SetUiLocked(false);
    NoEnoughGloryPanel->SetActive(false);
}

void SelectGameModePanel::Describe(Class<SelectGameModePanel>& c) {
    c.Inject<&SelectGameModePanel::gameModeManager>("gameModeManager");
    c.Inject<&SelectGameModePanel::localization>("localization");
    c.Field<&SelectGameModePanel::defaultButtonText>("defaultButtonText");
    c.Field<&SelectGameModePanel::autoHide>("autoHide");
    c.Field<&SelectGameModePanel::timeout>("timeout");
    c.Field<&SelectGameModePanel::DefaultButtonTimerLocalizationKey>("DefaultButtonTimerLocalizationKey");
    c.Field<&SelectGameModePanel::DefaultButtonLocalizationKey>("DefaultButtonLocalizationKey");
    c.Method<&SelectGameModePanel::SelectGameMode_Game>("SelectGameMode_Game");
    c.Method<&SelectGameModePanel::SelectGameMode_Museum>("SelectGameMode_Museum");
}

void SelectGameModePanel::SelectGameMode_Game() {
    gameModeManager->SetMode(GameMode::Game);
    if (autoHide) Object().SetActive(false);
}

void SelectGameModePanel::SelectGameMode_Museum() {
    gameModeManager->SetMode(GameMode::Museum);
    if (autoHide) Object().SetActive(false);
}

void SelectGameModePanel::OnEnable() {
    // The exchange returns the old flag: false on the first enabling, which starts the countdown,
    // and true on later ones, where OnUpdate returns at once.
    isFirstShow = !std::exchange(*firstShowDetected, true);
    showTime = Time::Now();
    defaultButtonText->SetText(localization->Localize(DefaultButtonLocalizationKey));
    // Puts the seconds on the button immediately instead of leaving the plain label there until
    // the next update.
    OnUpdate();
}

void SelectGameModePanel::OnUpdate() {
    if (!isFirstShow) return;
    // Rounds up, so that the last second still reads 1. With a timeout of 5, 0.3 seconds in gives
    // 4.7 and shows 5, 4.2 seconds in gives 0.8 and shows 1, and 0 comes only when the time is up.
    const int seconds = static_cast<int>(std::ceil(timeout - (Time::Now() - showTime)));
    if (seconds <= 0) {
        // Takes the number off the button, which matters when autoHide is off and the panel stays
        // in view.
        defaultButtonText->SetText(localization->Localize(DefaultButtonLocalizationKey));
        SelectGameMode_Game();
    } else if (std::exchange(secondsShown, seconds) != seconds) {
        // Reached only when the whole second changes, so the text is not formatted anew at every
        // update.
        defaultButtonText->SetText(
            Format(localization->Localize(DefaultButtonTimerLocalizationKey), seconds));
    }
}

void IntroPanelLogic::Describe(Class<IntroPanelLogic>& c) {
    c.Inject<&IntroPanelLogic::achievementsSettingsManager>("achievementsSettingsManager");
    c.Field<&IntroPanelLogic::WhatsNewText>("WhatsNewText");
    c.Field<&IntroPanelLogic::WhatsNewButton>("WhatsNewButton");
    c.Field<&IntroPanelLogic::WhatsNewPanel>("WhatsNewPanel");
    c.Field<&IntroPanelLogic::UpdateAllButton>("UpdateAllButton");
    c.Field<&IntroPanelLogic::nextPanel>("nextPanel");
    c.Method<&IntroPanelLogic::OnCloseClick>("OnCloseClick");
    c.Method<&IntroPanelLogic::WhatsNewClick>("WhatsNewClick");
}

void IntroPanelLogic::OnStart() {
    // Comes before the early return below, so the button appears even when the greeting hides
    // itself.
    if (UpdateAllButton) UpdateAllButton->SetActive(true);
    if (WhatsNewText) WhatsNewText->SetText("##Что нового");
    if (std::exchange(*hasShownedThisSession, true)) return Object().SetActive(false);

    // Tests for equality only, so a return to an older version also counts as new. The other
    // branch stores the version, and the next run then hides the button.
    if (achievementsSettingsManager->LastLaunchedVersion() == VersionDesc::Version()) {
        WhatsNewButton->SetActive(false);
    } else {
        achievementsSettingsManager->SaveCurrentVersion();
    }
}

void IntroPanelLogic::OnCloseClick() {
    Object().SetActive(false);
    if (nextPanel) nextPanel->SetActive(true);
}

// Does not open nextPanel; only OnCloseClick does.
void IntroPanelLogic::WhatsNewClick() {
    WhatsNewPanel->SetActive(true);
    Object().SetActive(false);
}

void GlobalGloryPointsPanel::Describe(Class<GlobalGloryPointsPanel>& c) {
    c.Inject<&GlobalGloryPointsPanel::gloryManager>("gloryManager");
    c.Field<&GlobalGloryPointsPanel::PointsText>("PointsText");
}

void GlobalGloryPointsPanel::OnStart() {
    // Ignores the event's arguments and reads the balance from the manager, the same way as when
    // the panel is enabled.
    gloryManager->OnPointsChanged.Subscribe(this, [this](auto&&...) { Refresh(); });
}

void GlobalGloryPointsPanel::Refresh() {
    PointsText->SetText(std::to_string(gloryManager->CurrentGloryPointsValue()));
}

}  // namespace Zarn
