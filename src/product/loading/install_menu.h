#pragma once

#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"
#include "framework/di/pimo_behaviour_inject.h"
#include "framework/launcher/file_installer.h"
#include "framework/localization/localization.h"
#include "product/content/relevance_manager.h"
#include "product/loading/scenes_manager.h"

namespace Halvane {
class UserSettingsManager;
}

namespace Zarn {

namespace DataHelper {
/// Whether a package has been installed in that folder, current or not.
bool CheckExistence(const std::string& savingPath);
}  // namespace DataHelper

/// The first scene's work: makes sure that the main menu's package is installed and current, and opens it.
///
/// The network never holds the visitor for more than `PatienceSeconds`: with a copy installed, a server that
/// has not answered by then opens it, and an update that has not arrived offers it; without one, a download
/// that stops moving for that long says that the server is slow and offers to try again. Meanwhile the
/// download goes on, and what arrives opens.
class InstallMenu final : public PimoBehaviourInject {
public:
    static void Describe(Class<InstallMenu>& c);

    void ClickTryAgain();
    void ClickRunOld();
    void UpdateClick();
    void OpenScene() { StartRoutine(Opening()); }

    static constexpr double PatienceSeconds = 3;

private:
    void OnCreate() override;
    void OnStart() override;

    Routine WaitForContinue();
    void CheckFinish(RelevanceResult result, const std::string& assetId);
    Routine StartLoading();
    Routine Opening();
    Routine UIRoutine();

    void HidePanels();
    void ShowProgress(float progress);
    /// Whether the network has had its time since it was first waited for.
    bool IsOutOfPatience() const { return Time::RealNow() - waitingSince > PatienceSeconds; }
    void ShowSlow();
    /// When the installed copy can't be opened: it is fetched again.
    void ReplaceDamaged();

    std::shared_ptr<ScenesManager> scenes;
    std::shared_ptr<RelevanceManager> relevance;
    std::shared_ptr<Localization> localization;

    std::string BundleID;
    Ref<Text> text;
    Ref<Slider> ProgressSlider;
    Ref<SceneObject> NoInetNoCacheObj;
    Ref<SceneObject> NoInetHasCacheObj;
    /// The server is slow, without and with an installed copy.
    Ref<SceneObject> SlowNoCacheObj;
    Ref<SceneObject> SlowHasCacheObj;
    /// There is not enough space for the install, and how much more it needs; it offers an installed copy.
    Ref<SceneObject> NoSpaceObj;
    Ref<Text> NoSpaceText;
    Ref<SceneObject> NoSpaceRunOld;
    /// The installed copy is damaged, and the server can't be reached to fetch it again.
    Ref<SceneObject> DamagedObj;
    /// The server answered, but not with the menu, and no copy is installed.
    Ref<SceneObject> ServerTroubleObj;
    Ref<Text> ProgressCaption;

    std::string BundleURL;
    std::string savingPath;
    FileInstaller loader;
    /// The check of the installed copy, whose answer names the package that the server offers.
    std::shared_ptr<RelevanceManagerElement> check;
    double waitingSince = 0;
    bool isChecking = false;
    bool isLoading = false;
    bool hasCache = false;
    bool isOpening = false;
    /// Raised by each install that starts, and when the visitor goes on without the one under way.
    int loadingRuns = 0;
    /// The visitor wants the slow download given up and started again.
    bool restarting = false;
    bool slowShown = false;
    bool damaged = false;
    /// The bar has followed an install, and does not start again for the scene.
    bool hasShownProgress = false;
};

/// The sole scene of a run that finds its data folder held by another run: it says so, and closes.
class SecondWindow final : public PimoBehaviourInject {
public:
    static void Describe(Class<SecondWindow>& c);

    void ClickClose();
};

/// Shows a panel at the first start of each version.
class LastStartVersionChecker final : public PimoBehaviourInject {
public:
    static void Describe(Class<LastStartVersionChecker>& c);

private:
    void OnStart() override;

    std::shared_ptr<UserSettingsManager> userSettingsManager;
    Ref<SceneObject> aboutPanel;
};

}  // namespace Zarn
