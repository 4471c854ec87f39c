/*
 * Brings the visitor from the first scene to the main menu, installing or updating the menu's
 * package on the way. WaitForContinue starts a check of an installed copy, or goes straight to
 * StartLoading when there is none; CheckFinish then picks Opening or StartLoading. StartLoading
 * ends in Opening, in a new run of itself, or in UIRoutine, which shows the panel that fits the
 * failure. These routines span many frames and share flags: isLoading, isChecking and isOpening
 * keep clicks from starting work twice, and loadingRuns tells an older install that it has been
 * replaced.
 */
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
    // The folder for the current version is missing while the common root exists, so what the root
    // holds comes from other versions. Once the current folder exists, nothing is deleted here.
    const std::string root = Device::Current().persistentFolder + "/" + ContentHelper::ContentFolderName;
    if (!Directory::Exists(ContentHelper::GetLocalCacheFolderForAllWeapons()) && Directory::Exists(root)) {
        Directory::Delete(root, true);
    }
}

}  // namespace

bool DataHelper::CheckExistence(const std::string& savingPath) {
    // The install descriptor comes last, so it alone tells of a copy that was installed whole.
    return File::Exists(savingPath + "/" + PackageDescriptorName) ||
           File::Exists(savingPath + "/" + InstallDescriptorName);
}

void InstallMenu::Describe(Class<InstallMenu>& c) {
    c.Inject<&InstallMenu::scenes>("scenes");
    c.Inject<&InstallMenu::relevance>("relevance");
    c.Inject<&InstallMenu::localization>("localization");
    c.Field<&InstallMenu::BundleID>("BundleID");
    c.Field<&InstallMenu::text>("text");
    c.Field<&InstallMenu::ProgressSlider>("ProgressSlider");
    c.Field<&InstallMenu::ProgressCaption>("ProgressCaption");
    c.Field<&InstallMenu::NoInetNoCacheObj>("NoInetNoCacheObj");
    c.Field<&InstallMenu::NoInetHasCacheObj>("NoInetHasCacheObj");
    c.Field<&InstallMenu::SlowNoCacheObj>("SlowNoCacheObj");
    c.Field<&InstallMenu::SlowHasCacheObj>("SlowHasCacheObj");
    c.Field<&InstallMenu::NoSpaceObj>("NoSpaceObj");
    c.Field<&InstallMenu::NoSpaceText>("NoSpaceText");
    c.Field<&InstallMenu::NoSpaceRunOld>("NoSpaceRunOld");
    c.Field<&InstallMenu::DamagedObj>("DamagedObj");
    c.Field<&InstallMenu::ServerTroubleObj>("ServerTroubleObj");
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
    // One clock covers both the check and the update that may follow when a copy is installed. If
    // the check takes 2 of the 3 seconds, the update has 1 second left before the slow panel
    // appears.
    waitingSince = Time::RealNow();
    isChecking = hasCache = DataHelper::CheckExistence(savingPath);
    if (!hasCache) {
        StartRoutine(StartLoading());
        co_return;
    }
    // Subscribed before the check starts, so that an answer given during StartCheck itself would
    // not be missed. isChecking is set earlier for the same reason.
    relevance->OnCheckFinish.Subscribe(this, &InstallMenu::CheckFinish);
    check = relevance->StartCheck(BundleURL, savingPath, BundleID);
    while (isChecking && !IsOutOfPatience()) co_await NextFrame{};
    if (!isChecking) co_return;
    // Whatever the server would say, the installed copy opens now; the next start asks again.
    Log::Info("The server has not answered about [{0}] in time; opening the installed copy", BundleURL);
    // Without this, a late answer would reach CheckFinish and could start an install while the
    // copy is opening.
    relevance->OnCheckFinish.Unsubscribe(this);
    isChecking = false;
    check.reset();
    StartRoutine(Opening());
}

void InstallMenu::CheckFinish(RelevanceResult result, const std::string& assetId) {
    // The event also carries the answers for other assets, and those must not end this wait.
    if (assetId != BundleID) return;
    relevance->OnCheckFinish.Unsubscribe(this);
    isChecking = false;
    // A failure to get the remote checksum counts as usable, so trouble at the server does not
    // keep the visitor from a copy that is installed.
    const bool usable = result == RelevanceResult::LocalFileEqualRemoteOne ||
                        result == RelevanceResult::RequestRemoteChecksummError;
    StartRoutine(usable ? Opening() : StartLoading());
}

Routine InstallMenu::StartLoading() {
    // A later call, or the visitor going on without it, makes this one give up.
    const int run = ++loadingRuns;
    isLoading = true;
    restarting = false;
    co_await NextFrame{};

    // The check's answer names the package that the check saw: asking again could reach another mirror,
    // which calls the same package otherwise.
    std::string eTag =
        check && check->Result() == RelevanceResult::ChecksummMissmatch ? check->RemoteTag() : "";
    // With a tag from the check, its size comes along and the request to the server below is
    // skipped. Otherwise GetRemoteMd5 fills in both.
    int size = eTag.empty() ? 0 : check->RemoteSize();
    double movedAt = Time::RealNow();
    if (eTag.empty()) {
        GetRemoteMd5 md5Get;
        md5Get.In(BundleURL, size, eTag);
        while (md5Get.UpdateProgress(size, eTag) && !restarting && run == loadingRuns) {
            if ((hasCache ? IsOutOfPatience() : Time::RealNow() - movedAt > PatienceSeconds)) ShowSlow();
            co_await NextFrame{};
        }
    }

    float progress = 0;
    if (!restarting && run == loadingRuns) {
        hasShownProgress = true;
        // The archive goes beside the install folder, as savingPath with ".bin" added. A negative
        // size is passed on as 0.
        loader.In(BundleURL, savingPath + ".bin", savingPath, BundleID, BundleID, eTag, progress,
                  std::max(size, 0));
        float moved = progress;
        while (run == loadingRuns && loader.UpdateProgress(progress)) {
            ShowProgress(progress);
            if (progress != moved) {
                moved = progress;
                movedAt = Time::RealNow();
            }
            // With a copy, the time counts from waitingSince. Without one, it counts from the last
            // change of progress: a bar that stays at 0.4 for more than 3 seconds brings up the
            // slow panel, while one that creeps on does not.
            if (hasCache ? IsOutOfPatience() : Time::RealNow() - movedAt > PatienceSeconds) ShowSlow();
            co_await NextFrame{};
        }
    }
    // A replaced run leaves without touching isLoading, which by now belongs to the newer run or
    // was set by ClickRunOld.
    if (run != loadingRuns) co_return;
    isLoading = false;
    // Tested before ErrorFlag(), so that a download cancelled by ClickTryAgain starts again and
    // does not end in an error panel.
    if (restarting) {
        HidePanels();
        co_await StartLoading();
    } else if (loader.ErrorFlag()) {
        co_await UIRoutine();
    } else {
        ShowProgress(1);
        HidePanels();
        co_await Opening();
    }
}

void InstallMenu::ShowSlow() {
    // The flag lets the panel be shown and logged once, though the loops call this each frame.
    // HidePanels clears it for the next wait.
    if (std::exchange(slowShown, true)) return;
    Log::Info("The server is slow to give [{0}]", BundleURL);
    (hasCache ? SlowHasCacheObj : SlowNoCacheObj)->SetActive(true);
}

Routine InstallMenu::Opening() {
    // A second call, such as OpenScene during an opening, ends here, so the scene is not loaded
    // twice.
    if (std::exchange(isOpening, true)) co_return;
    const std::string name = Path::GetFileName(savingPath);
    const bool builtIn = SceneNamesHelper::IsBuiltIn(
        name == "menu" ? MainMenuSceneName : SceneNamesHelper::GetMenuSceneName(name));
    // A null package is right for a built-in scene and means damage for one that is not, hence the
    // double test below.
    const auto package =
        builtIn ? nullptr : Package::LoadFromFile(savingPath + "/" + ContentHelper::MenuPackageName);
    if (!builtIn && !package) {
        // Cleared first, or the Opening that follows the new install would return at once.
        isOpening = false;
        ReplaceDamaged();
        co_return;
    }
    scenes->InitMainMenuScene(package, savingPath);
    scenes->LoadMainMenuScene();
    // The scene switch ends this.
    while (!hasShownProgress) {
        ShowProgress(scenes->Progress() + 0.1f);
        co_await NextFrame{};
    }
}

void InstallMenu::ReplaceDamaged() {
    Log::Warning("The installed [{0}] can't be opened, and is fetched again", savingPath);
    // So that it counts as missing, also at the next start if this one ends first.
    File::Delete(savingPath + "/" + InstallDescriptorName);
    damaged = true;
    // From here on the installed copy no longer counts: patience is measured by the download's
    // movement, and the panels are those for a visitor without a copy.
    hasCache = false;
    check.reset();
    HidePanels();
    if (ProgressCaption) ProgressCaption->SetText(localization->Localize("##menuDamaged"));
    // It joins an update that has been left to go on.
    StartRoutine(StartLoading());
}

Routine InstallMenu::UIRoutine() {
    co_await NextFrame{};
    HidePanels();
    // The order matters: lack of space comes first, since neither a new connection nor another try
    // would cure it, then damage, then the server, and last the connection.
    if (const std::int64_t missing = loader.MissingSpace(); missing > 0) {
        constexpr std::int64_t Megabyte = 1 << 20;
        // Rounds up, so the visitor is not told too little: 1 missing byte gives 1 megabyte, and
        // 1048577 bytes give 2.
        const std::int64_t megabytes = (missing + Megabyte - 1) / Megabyte;
        if (NoSpaceText) NoSpaceText->SetText(Format(localization->Localize("##noSpaceText"), megabytes));
        if (NoSpaceRunOld) NoSpaceRunOld->SetActive(hasCache);
        NoSpaceObj->SetActive(true);
    } else if (damaged) {
        DamagedObj->SetActive(true);
    } else if (!hasCache && loader.IsServersFault() && ServerTroubleObj) {
        // A connection that works would not mend this, so checking it is no advice.
        ServerTroubleObj->SetActive(true);
    } else {
        (hasCache ? NoInetHasCacheObj : NoInetNoCacheObj)->SetActive(true);
    }
}

void InstallMenu::ClickTryAgain() {
    if (isOpening) return;
    if (isLoading) {
        // Only a slow download is given up for a new one.
        if (!slowShown) return;
        // No routine is started here. The running StartLoading sees the flag once its loop ends,
        // and begins anew by itself.
        restarting = true;
        loader.Cancel();
        return;
    }
    HidePanels();
    StartRoutine(StartLoading());
}

void InstallMenu::ClickRunOld() {
    if (!hasCache || isOpening) return;
    // An update under way goes on, and the next start opens what it brings.
    ++loadingRuns;
    // Stays true with no run left to clear it, so UpdateClick starts no install while the old copy
    // opens. ReplaceDamaged can still call StartLoading, which sets its own state.
    isLoading = true;
    HidePanels();
    OpenScene();
}

void InstallMenu::UpdateClick() {
    if (!isLoading && !isChecking && !isOpening) StartRoutine(StartLoading());
}

void InstallMenu::HidePanels() {
    slowShown = false;
    for (const auto& panel : {NoInetNoCacheObj, NoInetHasCacheObj, SlowNoCacheObj, SlowHasCacheObj,
                              NoSpaceObj, DamagedObj, ServerTroubleObj}) {
        if (panel) panel->SetActive(false);
    }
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
    // An empty stored version counts as a first start, even if the current version were empty too.
    if (!settings->version.empty() && settings->version == VersionDesc::Version()) return;
    aboutPanel->SetActive(true);
    settings->version = VersionDesc::Version();
    settings->Save();
}

}  // namespace Zarn
