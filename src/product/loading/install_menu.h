#pragma once

#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"
#include "framework/di/pimo_behaviour_inject.h"
#include "framework/launcher/file_installer.h"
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
/// A server that does not answer never keeps an installed copy from opening.
class InstallMenu final : public PimoBehaviourInject {
public:
    static void Describe(Class<InstallMenu>& c);

    void ClickTryAgain();
    void ClickRunOld();
    void UpdateClick();
    void OpenScene() { StartRoutine(Opening()); }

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

    std::shared_ptr<ScenesManager> scenes;
    std::shared_ptr<RelevanceManager> relevance;

    std::string BundleID;
    Ref<Text> text;
    Ref<Slider> ProgressSlider;
    Ref<SceneObject> NoInetNoCacheObj;
    Ref<SceneObject> NoInetHasCacheObj;

    std::string BundleURL;
    std::string savingPath;
    FileInstaller loader;
    bool isChecking = false;
    bool isLoading = false;
    bool hasCache = false;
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
