#pragma once

#include "engine/ui/graphics/text.h"
#include "framework/di/pimo_behaviour_inject.h"
#include "product/prelude.h"

namespace Halvane {
class Localization;
}

namespace Zarn {

class AchievementsSettingsManagerWrapper;
class GameModeManager;
class GloryPointsManager;
class InstallWithModernGUI;
class UISettings;

/// The main menu's confirmations, and its about and settings panels. An answer goes to the tile that asked
/// last.
class MainMenuUIHelper final : public Component {
public:
    static void Describe(Class<MainMenuUIHelper>& c);

    static inline Ref<MainMenuUIHelper> Instance;

    void UpdateClick(InstallWithModernGUI& tile);
    void DeleteClick(InstallWithModernGUI& tile);

    void ConfirmUpdate();
    void ConfirmDelete();
    void RunClick();
    void SettingsClick() { PanelSettings->SetActive(true); }
    void AboutClick() { PanelAbout->SetActive(true); }
    void CancelClick();

private:
    void OnCreate() override;
    void Answer(void (InstallWithModernGUI::*action)(), const std::string& reportedAs);

    Ref<SceneObject> PanelUpdate;
    Ref<SceneObject> PanelDelete;
    Ref<SceneObject> PanelAbout;
    Ref<SceneObject> PanelSettings;
    Ref<InstallWithModernGUI> currentObject;
};

/// The message about a weapon's price. It holds the interface lock until it is closed.
class MainMenuNoEnoughGloryHelper final : public PimoBehaviourInject {
public:
    static void Describe(Class<MainMenuNoEnoughGloryHelper>& c);

    static inline Ref<MainMenuNoEnoughGloryHelper> Instance;

    void ShowNoEnoughHonor(int honorCost);
    void ShowUnlocked();
    void ShowText(const std::string& message);
    void OnCloseClick();

private:
    void OnCreate() override;

    std::shared_ptr<Localization> localization;
    std::shared_ptr<GloryPointsManager> gloryPoints;
    std::shared_ptr<UISettings> uiSettings;
    Ref<SceneObject> NoEnoughGloryPanel;
    Ref<Text> text;
};

/// The choice between game and museum. The first time in a run, it counts down and then chooses the game.
class SelectGameModePanel final : public PimoBehaviourInject {
public:
    static void Describe(Class<SelectGameModePanel>& c);

    float Timeout() const { return timeout; }
    void SelectGameMode_Game();
    void SelectGameMode_Museum();

private:
    void OnEnable() override;
    void OnUpdate() override;

    std::shared_ptr<GameModeManager> gameModeManager;
    std::shared_ptr<Localization> localization;
    Ref<Text> defaultButtonText;
    bool autoHide = true;
    float timeout = 5;
    std::string DefaultButtonTimerLocalizationKey = "##selectModeGameTimer";
    std::string DefaultButtonLocalizationKey = "##selectModeGame";

    bool isFirstShow = false;
    double showTime = 0;
    int secondsShown = 0;
};

/// The greeting, once a run. It offers what is new in the first run of each version.
class IntroPanelLogic final : public PimoBehaviourInject {
public:
    static void Describe(Class<IntroPanelLogic>& c);

    void OnCloseClick();
    void WhatsNewClick();

private:
    void OnStart() override;

    std::shared_ptr<AchievementsSettingsManagerWrapper> achievementsSettingsManager;
    Ref<Text> WhatsNewText;
    Ref<SceneObject> WhatsNewButton;
    Ref<SceneObject> WhatsNewPanel;
    Ref<SceneObject> UpdateAllButton;
    Ref<SceneObject> nextPanel;
};

/// Shows the balance of points.
class GlobalGloryPointsPanel final : public PimoBehaviourInject {
public:
    static void Describe(Class<GlobalGloryPointsPanel>& c);

private:
    void OnEnable() override { Refresh(); }
    void OnStart() override;
    void Refresh();

    std::shared_ptr<GloryPointsManager> gloryManager;
    Ref<Text> PointsText;
};

}  // namespace Zarn
