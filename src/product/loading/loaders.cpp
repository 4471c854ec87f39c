/*
 * Runs the loading screens: each loader starts a scene or package load, waits for it in a routine
 * that resumes frame by frame or after a delay, and then lets the switch happen. Loads started
 * through LoadHeldBack don't switch by themselves, so their loader must allow the activation in
 * the end. The weapon preloader works through ScenesManager instead, which has to be given the
 * package and folder before it is asked for the menu.
 */
#include "product/loading/loaders.h"

#include "engine/web/package_download.h"
#include "product/content/content_helper.h"
#include "product/content/weapon_bindings.h"
#include "product/loading/load_level_helper.h"
#include "product/loading/progress_text.h"

namespace Zarn {
namespace {

/// A scene that is held back reports no more than this.
constexpr float BuiltProgress = 0.9f;
/// How far the text of a bar runs ahead of it, in percent.
constexpr int TextLead = 9;

// The hold is set right after the start, before a frame can pass and the scene switch by itself.
// Null for an unknown scene is passed on, so callers must check for it.
std::shared_ptr<SceneLoad> LoadHeldBack(const std::string& sceneName) {
    std::shared_ptr<SceneLoad> load = LoadLevelHelper::LoadSceneAsync(sceneName);
    if (load) load->SetAllowActivation(false);
    return load;
}

// The load is taken by value, so that the routine keeps its own share during the wait. With a null
// load the delay passes and nothing else happens.
Routine ActivateAfter(std::shared_ptr<SceneLoad> load, double delay) {
    co_await Seconds{delay};
    if (load) load->SetAllowActivation(true);
}

}  // namespace

// The width is read before Show(0) empties the rectangle. A scene width of 200 gives a full width
// of 220, so a load that stops at 0.9 fills 198.
WidthBar::WidthBar(Ref<UiRect> rect) : rect(rect), fullWidth(rect->Size().x * 1.1f) { Show(0); }

void WeaponScenesPreloader::Describe(Class<WeaponScenesPreloader>& c) {
    c.Inject<&WeaponScenesPreloader::scenes>("scenes");
    c.Inject<&WeaponScenesPreloader::weaponContentManager>("weaponContentManager");
    c.Field<&WeaponScenesPreloader::SaveFolder>("SaveFolder");
    c.Field<&WeaponScenesPreloader::ProgressSlider>("ProgressSlider");
    c.Field<&WeaponScenesPreloader::text>("text");
}

// The package fills the bar from 0 to 0.8 and the menu scene fills the rest. Built-in weapons have
// no package to wait for and jump straight to 0.8.
Routine WeaponScenesPreloader::LoadPackageAndMenu() {
    constexpr float PackageShare = 0.8f;
    const std::string savingPath = ContentHelper::GetLocalCacheFolderForWeapon(SaveFolder);
    SetProgress(0);

    if (SceneNamesHelper::IsBuiltIn(SceneNamesHelper::GetMenuSceneName(SaveFolder))) {
        // Null says that the scenes are built in. The folder must be set before LoadMenuScene,
        // which takes the weapon's name from it.
        scenes->InitScenes(nullptr, savingPath);
        // The empty bar is seen for a frame, and then the package's share.
        co_await NextFrame{};
        SetProgress(PackageShare);
        co_await NextFrame{};
        scenes->LoadMenuScene();
    } else {
        // This may be an opening that began during an earlier scene, in which case the bar starts
        // partway.
        const std::unique_ptr<PackageLoad> load = scenes->TakeMainPackageLoad(savingPath);
        while (!load->IsDone()) {
            SetProgress(load->Progress() * PackageShare);
            co_await NextFrame{};
        }
        const std::shared_ptr<Package> package = load->Result();
        // The menu says so, and offers the download again.
        if (!package) {
            weaponContentManager->ReportDamaged(SaveFolder);
            co_return scenes->LoadMainMenuAndUnloadAsset();
        }
        // The manager now holds the package and unloads the one before it. LoadMenuScene looks for
        // the menu in this slot, so the order matters.
        scenes->InitScenes(package, savingPath);
        // The menu is built at the end of the frame that shows the package's share.
        SetProgress(PackageShare);
        scenes->LoadMenuScene();
        co_await NextFrame{};
    }
    while (scenes->Progress() < BuiltProgress) {
        // Adding 0.1 makes up for the load stopping at 0.9: progress 0 gives 0.82 and 0.85 gives
        // 0.99.
        SetProgress(PackageShare + (scenes->Progress() + 0.1f) * (1 - PackageShare));
        co_await NextFrame{};
    }
}

void WeaponScenesPreloader::SetProgress(float barValue) {
    ProgressSlider->SetValue(barValue);
    // The text is optional, the slider isn't. A bar at 0.5 reads 59%, one at 0.95 is capped at
    // 100%.
    if (text) text->SetText(LoadingLine(barValue, TextLead));
}

void AsyncLoaderWithProgressBar::Describe(Class<AsyncLoaderWithProgressBar>& c) {
    c.Inject<&AsyncLoaderWithProgressBar::scenes>("scenes");
    c.Field<&AsyncLoaderWithProgressBar::NextSceneName>("NextSceneName");
    c.Field<&AsyncLoaderWithProgressBar::ProgressSlider>("ProgressSlider");
    c.Field<&AsyncLoaderWithProgressBar::ProgressText>("ProgressText");
}

Routine AsyncLoaderWithProgressBar::LoadWithBar() {
    SetProgress(0);
    co_await NextFrame{};

    const std::shared_ptr<SceneLoad> load = LoadHeldBack(NextSceneName);
    // The value is drawn a frame after it is read, and the loop ends only once 0.9 or more has
    // been drawn. A null or failed load leads to the main menu.
    for (float shown = 0; shown < BuiltProgress;) {
        if (!load || load->HasFailed()) co_return scenes->LoadMainMenuScene();
        shown = load->Progress();
        co_await NextFrame{};
        SetProgress(shown);
    }
    // Not null here: `shown` starts at 0, so the check in the loop has run at least once.
    load->SetAllowActivation(true);
}

void AsyncLoaderWithProgressBar::SetProgress(float progress) {
    ProgressSlider->SetValue(progress);
    if (ProgressText) ProgressText->SetText("Загрузка: " + ProgressTextFromFloat(progress));
}

void SimpleAsyncLoader::Describe(Class<SimpleAsyncLoader>& c) {
    c.Field<&SimpleAsyncLoader::NextSceneName>("NextSceneName");
    c.Field<&SimpleAsyncLoader::minWaitDelay>("minWaitDelay");
}

// The load starts before the wait, so the two overlap. With a delay of 1.5 seconds, a load of half
// a second switches after 1.5 seconds, and one of 3 seconds after about 3.
void SimpleAsyncLoader::Load() { StartRoutine(ActivateAfter(LoadHeldBack(NextSceneName), minWaitDelay)); }

void AsyncLoaderFromAssetBundle::Describe(Class<AsyncLoaderFromAssetBundle>& c) {
    c.Field<&AsyncLoaderFromAssetBundle::Rect>("Rect");
    c.Field<&AsyncLoaderFromAssetBundle::BundleURL>("BundleURL");
}

Routine AsyncLoaderFromAssetBundle::DownloadAndOpen() {
    const WidthBar bar(Rect);
    co_await NextFrame{};

    const std::unique_ptr<PackageLoad> download = DownloadPackage(BundleURL, 0);
    while (!download->IsDone()) {
        bar.Show(download->Progress());
        co_await NextFrame{};
    }
    const std::shared_ptr<Package> package = download->Result();
    // A failed download is logged and the routine ends, with the current scene left in place.
    if (!package) co_return Log::Error(download->Error());

    Log::Warning("Loaded");
    const std::vector<std::string>& paths = package->ScenePaths();
    for (const std::string& path : paths) Log::Warning(path);
    if (paths.size() < 3) co_return Log::Error("The package [{0}] has no third scene", BundleURL);
    LoadLevelHelper::LoadScene(Assets::NameOf(paths[2]));
}

void WaitAndLoadLevel::Describe(Class<WaitAndLoadLevel>& c) {
    c.Field<&WaitAndLoadLevel::LevelToLoadName>("LevelToLoadName");
    c.Field<&WaitAndLoadLevel::minWaitDelay>("minWaitDelay");
}

void WaitAndLoadLevel::OnStart() { StartRoutine(ActivateAfter(LoadHeldBack(LevelToLoadName), minWaitDelay)); }

void WaitAndLoadLevelAsync::Describe(Class<WaitAndLoadLevelAsync>& c) {
    c.Field<&WaitAndLoadLevelAsync::LevelToLoadName>("LevelToLoadName");
    c.Field<&WaitAndLoadLevelAsync::minWaitDelay>("minWaitDelay");
    c.Field<&WaitAndLoadLevelAsync::Rect>("Rect");
    c.Field<&WaitAndLoadLevelAsync::ProgressText>("ProgressText");
}

Routine WaitAndLoadLevelAsync::LoadWithTimedBar() {
    const double switchTime = Time::Now() + minWaitDelay;
    const WidthBar bar(Rect);
    std::shared_ptr<SceneLoad> load;
    for (int percent = 0; percent <= 90; ++percent) {
        // Started on the second pass, so the empty bar gets a frame first.
        if (percent == 1) load = LoadHeldBack(LevelToLoadName);
        const float progress = static_cast<float>(percent) / 100;
        bar.Show(progress);
        if (ProgressText) ProgressText->SetText(LoadingLine(progress, TextLead));
        co_await NextFrame{};
    }
    // Waits for what is left of the delay. At 60 frames a second the 91 steps take about 1.5
    // seconds, which leaves about 0.5 of the default 2. At 30 they take about 3, and the rest is
    // below zero.
    co_await ActivateAfter(load, switchTime - Time::Now());
}

}  // namespace Zarn
