#pragma once

#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "product/content/weapon_content.h"
#include "product/widgets/clickable.h"

namespace Halvane {
class Localization;
}

namespace Zarn {

class AchievementsSettingsManagerWrapper;
class GameModeManager;
class GloryContentManagerWrapper;
class GloryPointsManager;
class ScenesManager;
class UISettings;

/// A weapon's tile in the main menu: shows the state of its content, and downloads, buys, opens or deletes
/// it.
///
/// The buttons below it that are named "ButtonPlay", "ButtonDownload", "ButtonUpdate", "ButtonError",
/// "ButtonCancel" and "Unavailable" are bound by name. Set the public fields before the tile is first active.
class InstallWithModernGUI final : public ClickableInject {
public:
    static void Describe(Class<InstallWithModernGUI>& c);

    /// Opens the weapon. A locked one is bought by the first call and opened by the second.
    void RunClick();
    /// Downloads the package, installed or not.
    void UpdateClick();
    /// Downloads the package when it is missing or outdated, and never one that is built in.
    void UpdateIfNeeded();
    void DeleteClick();
    void AfterErrorClick() { RequestUpdateButtonsState(); }
    /// Stops the download, and shows what is installed.
    void CancelClick();
    /// Bound to the object that says the package is out of reach.
    void AskServerAgain() {
        if (weaponDescContent) weaponDescContent->AskServerAgain();
    }

    /// These two ask the visitor first.
    void RequestUpdate();
    void RequestDelete();

    void StartHoldingPress();
    void StopHoldingPress() { holding.Stop(); }

    /// The tile is redrawn once, in its next update.
    void RequestUpdateButtonsState() { shouldUpdateButtonsState = true; }

    Ref<Image> weaponPreview;
    Ref<Text> weaponNameText;
    std::string BundleID;
    /// What the unlocked-content store calls it.
    std::string contentId;
    /// Makes it free for those who had the application before it had this weapon.
    bool LocksOnFirstRun = false;
    int GloryPointsCost = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Logs when it has none.
    bool HasContent() const;
    bool IsCached() const;
    bool IsInstalled() const;
    /// Neither downloading nor being checked.
    bool IsSettled() const;
    bool IsBeingChecked() const;
    bool AcceptsCommands() const;
    bool IsPriced() const;
    bool IsPriceLocked() const;

    void BindButton(std::string_view name, void (InstallWithModernGUI::*handler)());
    void ReEvaluateConditions();
    void BasicLogicInit();
    void Buy();
    void OpenScene();
    Routine OpenFromPackage();
    Routine WaitAndRequestDelete();

    void UpdateButtonsState();
    void UpdateProgress(float progress);
    /// Says why the last download failed.
    void ShowFailure();
    void UpdateConstText();

    std::shared_ptr<ScenesManager> scenes;
    std::shared_ptr<UISettings> uiSettings;
    std::shared_ptr<AchievementsSettingsManagerWrapper> achievementsSettingsManager;
    std::shared_ptr<GloryPointsManager> gloryManager;
    std::shared_ptr<GloryContentManagerWrapper> gloryContent;
    std::shared_ptr<GameModeManager> gameModeManager;
    std::shared_ptr<Localization> localization;
    std::shared_ptr<WeaponContentManager> weaponContentManager;

    Ref<SceneObject> UpdateObject;
    Ref<SceneObject> DownloadObject;
    Ref<SceneObject> ProgressObject;
    Ref<SceneObject> StartObject;
    Ref<SceneObject> DisableObject;
    Ref<SceneObject> ErrorObject;
    /// Covers DisableObject until it is known whether the package is there.
    Ref<SceneObject> CheckingObject;
    /// Shown with DownloadObject or UpdateObject after a download has failed.
    Ref<SceneObject> FailedObject;
    /// Says that the server is slow, while a download has not moved for `SlowSeconds`.
    Ref<SceneObject> SlowObject;
    Ref<SceneObject> NoEnoughPointsObject;
    Ref<SceneObject> panelProgress;
    Ref<Image> ProgressImage;
    Ref<Text> ProgressText;
    Ref<Text> CostText;
    Ref<Slider> ProgressSlider;
    float pressHoldDuration = 1.5f;
    static constexpr double SlowSeconds = 3;

    std::shared_ptr<IWeaponDescContent> weaponDescContent;
    std::string BundleURL;
    std::string savingPath;
    std::string costLocKey;
    RoutineHandle holding;
    /// Real time, in seconds, when the download's progress last changed.
    double movedAt = 0;
    float lastProgress = -1;
    bool shouldUpdateButtonsState = false;
};

}  // namespace Zarn
