#include "product/loading/install_menu.h"

#include "engine/device/device.h"
#include "engine/engine.h"
#include "framework/io/directory.h"
#include "framework/io/file.h"
#include "framework/io/path.h"
#include "framework/launcher/distributive_desc.h"
#include "framework/launcher/get_remote_md5.h"
#include "framework/settings/last_start_version_settings.h"
#include "product/content/content_helper.h"
#include "product/content/version_desc.h"
#include "product/content/weapon_bindings.h"
#include "product/loading/progress_text.h"
#include "product/services/main_init.h"

namespace Zarn {
namespace {

/// The first start of a new bundles version discards the packages of all older ones.
void RemoveStaleCaches() {
    const std::string root = Device::Current().persistentFolder + "/" + ContentHelper::ContentFolderName;
    if (!Directory::Exists(ContentHelper::GetLocalCacheFolderForAllWeapons()) && Directory::Exists(root)) {
        Directory::Delete(root, true);
    }
}

}  // namespace

bool DataHelper::CheckExistence(const std::string& savingPath) {
    return File::Exists(savingPath + "/" + PackageDescriptorName);
}

void InstallMenu::Describe(Class<InstallMenu>& c) {
    c.Inject<&InstallMenu::scenes>("scenes");
    c.Inject<&InstallMenu::relevance>("relevance");
    c.Field<&InstallMenu::BundleID>("BundleID");
    c.Field<&InstallMenu::text>("text");
    c.Field<&InstallMenu::ProgressSlider>("ProgressSlider");
    c.Field<&InstallMenu::NoInetNoCacheObj>("NoInetNoCacheObj");
    c.Field<&InstallMenu::NoInetHasCacheObj>("NoInetHasCacheObj");
    c.Method<&InstallMenu::ClickTryAgain>("ClickTryAgain");
    c.Method<&InstallMenu::ClickRunOld>("ClickRunOld");
    c.Method<&InstallMenu::UpdateClick>("UpdateClick");
    c.Method<&InstallMenu::OpenScene>("OpenScene");
}

void InstallMenu::OnCreate() {
    PimoBehaviourInject::OnCreate();
    savingPath = ContentHelper::GetLocalCacheFolderForWeapon(BundleID);
    RemoveStaleCaches();
}

void InstallMenu::OnStart() {
    ProgressSlider->SetValue(0);
    StartRoutine(WaitForContinue());
}

Routine InstallMenu::WaitForContinue() {
    while (!*MainInit::ContinueLoading) co_await NextFrame{};
    BundleURL = ContentHelper::GetBundleUrlForWeapon(BundleID);
    isChecking = hasCache = DataHelper::CheckExistence(savingPath);
    if (hasCache) {
        relevance->OnCheckFinish.Subscribe(this, &InstallMenu::CheckFinish);
        relevance->StartCheck(BundleURL, savingPath, BundleID);
    } else {
        StartRoutine(StartLoading());
    }
}

void InstallMenu::CheckFinish(RelevanceResult result, const std::string& assetId) {
    if (assetId != BundleID) return;
    relevance->OnCheckFinish.Unsubscribe(this);
    isChecking = false;
    const bool usable = result == RelevanceResult::LocalFileEqualRemoteOne ||
                        result == RelevanceResult::RequestRemoteChecksummError;
    StartRoutine(usable ? Opening() : StartLoading());
}

Routine InstallMenu::StartLoading() {
    isLoading = true;
    co_await NextFrame{};

    GetRemoteMd5 md5Get;
    int size = 0;
    std::string eTag;
    md5Get.In(BundleURL, size, eTag);
    while (md5Get.UpdateProgress(size, eTag)) co_await NextFrame{};

    hasShownProgress = true;
    float progress = 0;
    loader.In(BundleURL, savingPath + ".bin", savingPath, BundleID, BundleID, eTag, progress);
    while (loader.UpdateProgress(progress)) {
        ShowProgress(progress);
        co_await NextFrame{};
    }
    isLoading = false;
    if (loader.ErrorFlag()) {
        co_await UIRoutine();
    } else {
        ShowProgress(1);
        HidePanels();
        co_await Opening();
    }
}

Routine InstallMenu::Opening() {
    const std::string name = Path::GetFileName(savingPath);
    const bool builtIn = SceneNamesHelper::IsBuiltIn(
        name == "menu" ? MainMenuSceneName : SceneNamesHelper::GetMenuSceneName(name));
    const auto package =
        builtIn ? nullptr : Package::LoadFromFile(savingPath + "/" + ContentHelper::MenuPackageName);
    scenes->InitMainMenuScene(package, savingPath);
    scenes->LoadMainMenuScene();

    if (!builtIn && !package) {
        // The installed copy is damaged, and downloading it again is the only way on.
        isLoading = hasCache = false;
        co_await UIRoutine();
        co_return;
    }
    // The scene switch ends this.
    while (!hasShownProgress) {
        ShowProgress(scenes->Progress() + 0.1f);
        co_await NextFrame{};
    }
}

Routine InstallMenu::UIRoutine() {
    co_await NextFrame{};
    (hasCache ? NoInetHasCacheObj : NoInetNoCacheObj)->SetActive(true);
}

void InstallMenu::ClickTryAgain() {
    if (isLoading) return;
    HidePanels();
    StartRoutine(StartLoading());
}

void InstallMenu::ClickRunOld() {
    if (std::exchange(isLoading, true)) return;
    HidePanels();
    OpenScene();
}

void InstallMenu::UpdateClick() {
    if (!isLoading && !isChecking) StartRoutine(StartLoading());
}

void InstallMenu::HidePanels() {
    NoInetNoCacheObj->SetActive(false);
    NoInetHasCacheObj->SetActive(false);
}

void InstallMenu::ShowProgress(float progress) {
    ProgressSlider->SetValue(progress);
    if (text) text->SetText(LoadingLine(progress));
}

void SecondWindow::Describe(Class<SecondWindow>& c) { c.Method<&SecondWindow::ClickClose>("ClickClose"); }

void SecondWindow::ClickClose() { Engine::RequestQuit(); }

void LastStartVersionChecker::Describe(Class<LastStartVersionChecker>& c) {
    c.Inject<&LastStartVersionChecker::userSettingsManager>("userSettingsManager");
    c.Field<&LastStartVersionChecker::aboutPanel>("aboutPanel");
}

void LastStartVersionChecker::OnStart() {
    const auto settings = userSettingsManager->GetSettings<LastStartVersionSettings>();
    if (!settings->version.empty() && settings->version == VersionDesc::Version()) return;
    aboutPanel->SetActive(true);
    settings->version = VersionDesc::Version();
    settings->Save();
}

}  // namespace Zarn
