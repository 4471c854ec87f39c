/*
 * Installs, checks, runs and deletes packages kept in a SaveFolder below the data folder.
 * InstallWithGUI does so from three buttons: OnStart finds the state, CheckFinish completes it,
 * and IsIdle holds back clicks while a check or an install is under way.
 * AsyncLoaderByInstallSystem needs no clicks: Load opens an intact package directly, and otherwise
 * installs it first. Both take their path from SavingPathOf, which throws on an unfit folder
 * before anything is read or deleted.
 */
#include "product/loading/install_with_gui.h"

#include "engine/device/device.h"
#include "framework/io/directory.h"
#include "framework/io/path.h"
#include "framework/launcher/distributive_desc.h"
#include "framework/launcher/get_remote_md5.h"
#include "product/content/content_helper.h"
#include "product/content/weapon_bindings.h"
#include "product/loading/install_menu.h"
#include "product/shell/ui_settings.h"

namespace Zarn {
namespace {

constexpr const char* InfoName = "pph";

/// The folder gets deleted with all that is in it, so it must lie strictly below the data folder.
std::string SavingPathOf(const std::string& saveFolder) {
    // True for a name made of nothing but dots and slashes, such as "./" or an empty one, which
    // would name the data folder itself or one above it.
    const bool isDataFolder = saveFolder.find_first_not_of("./\\") == std::string::npos;
    if (isDataFolder || !StaysInsideFolder(saveFolder)) {
        throw ArgumentException(
            Format("SaveFolder [{0}] is not a folder inside the data folder", saveFolder));
    }
    return Device::Current().persistentFolder + "/" + saveFolder;
}

void DeleteFolder(const std::string& path) {
    if (Directory::Exists(path)) Directory::Delete(path, true);
}

// Goes further than DataHelper::CheckExistence, which only looks for a descriptor: here the files
// are compared with it. A missing descriptor or an exception while reading counts as damage, so
// the caller installs again.
bool IsIntact(const std::string& folder) try {
    const auto descriptor = DistributiveDesc::Load(folder + "/" + PackageDescriptorName);
    return descriptor && !descriptor->FindDamaged(folder);
} catch (const Exception&) {
    return false;
}

// Null for a built-in scene tells the scenes manager's callers that there is no package to load,
// and the file is not touched.
std::shared_ptr<Package> LoadUnlessBuiltIn(const std::string& scenePath, const std::string& file) {
    return SceneNamesHelper::IsBuiltIn(scenePath) ? nullptr : Package::LoadFromFile(file);
}

}  // namespace

void InstallHelperGUI::Describe(Class<InstallHelperGUI>& c) { c.Field<&InstallHelperGUI::text>("text"); }

void InstallWithGUI::Describe(Class<InstallWithGUI>& c) {
    c.Inject<&InstallWithGUI::scenes>("scenes");
    c.Inject<&InstallWithGUI::relevance>("relevance");
    c.Inject<&InstallWithGUI::uiSettings>("uiSettings");
    c.Field<&InstallWithGUI::RunButton>("RunButton");
    c.Field<&InstallWithGUI::UpdateButton>("UpdateButton");
    c.Field<&InstallWithGUI::DeleteButton>("DeleteButton");
    c.Field<&InstallWithGUI::gui>("gui");
    c.Field<&InstallWithGUI::BundleURL>("BundleURL");
    c.Field<&InstallWithGUI::SaveFolder>("SaveFolder");
    c.Method<&InstallWithGUI::RunClick>("RunClick");
    c.Method<&InstallWithGUI::UpdateClick>("UpdateClick");
    c.Method<&InstallWithGUI::DeleteClick>("DeleteClick");
}

void InstallWithGUI::OnCreate() {
    ClickableInject::OnCreate();
    // Both buttons stay off until OnStart or CheckFinish knows what is possible.
    RunButton->SetInteractable(false);
    UpdateButton->SetInteractable(false);
}

void InstallWithGUI::OnStart() {
    savingPath = SavingPathOf(SaveFolder);
    // Extends the field in place, so it has to run once, and before the first use of BundleURL.
    BundleURL += "/android/data.bin";
    const bool installed = DataHelper::CheckExistence(savingPath);
    const bool online = GetRemoteMd5::IsURLValid(BundleURL);
    if (installed && online) {
        relevance->OnCheckFinish.Subscribe(this, &InstallWithGUI::CheckFinish);
        // isChecking is still true from its initial value, so clicks are ignored until CheckFinish
        // clears it.
        relevance->StartCheck(BundleURL, savingPath, SaveFolder);
        return;
    }
    // With neither a copy nor a valid address there is nothing to run or fetch, and isChecking
    // stays true, which keeps IsIdle false. With one of the two, the panel becomes usable at once.
    isChecking = !installed && !online;
    ShowInstalled(installed);
    UpdateButton->SetInteractable(online);
    online ? gui->SetNotLoaded() : gui->SetUpdateCheckError();
}

void InstallWithGUI::CheckFinish(RelevanceResult result, const std::string& assetId) {
    if (assetId != SaveFolder) return;
    relevance->OnCheckFinish.Unsubscribe(this);
    isChecking = false;
    ShowInstalled(true);
    // The update button is left off, as OnCreate set it, because the copy matches the server's.
    if (result == RelevanceResult::LocalFileEqualRemoteOne) return gui->SetGuiLoaded();
    UpdateButton->SetInteractable(true);
    gui->SetCheckResult();
}

bool InstallWithGUI::IsIdle() const { return !uiSettings->UiLocked() && !isLoading && !isChecking; }

void InstallWithGUI::ShowInstalled(bool installed) {
    isLoaded = installed;
    RunButton->SetInteractable(installed);
    // The delete button is optional, unlike the other two.
    if (DeleteButton) DeleteButton->SetInteractable(installed);
}

void InstallWithGUI::RunClick() {
    OnClick();
    if (!IsIdle() || !isLoaded) return;
    const std::string scene = SceneNamesHelper::GetLoadingSceneName(Path::GetFileName(savingPath));
    scenes->InitLoadingScene(LoadUnlessBuiltIn(scene, savingPath + "/" + ContentHelper::LoadingPackageName),
                             savingPath);
    scenes->LoadLoadingScene(nullptr);
}

void InstallWithGUI::UpdateClick() {
    if (!IsIdle()) return;
    OnClick();
    StartRoutine(Install());
}

Routine InstallWithGUI::Install() {
    isLoading = true;
    gui->UpdateProgress(0);
    co_await NextFrame{};

    bool succeeded = false;
    // Asked again here, since the answer from OnStart may be out of date. If the address is not
    // valid, the install is skipped and ends as a failure below.
    if (GetRemoteMd5::IsURLValid(BundleURL)) {
        RunButton->SetInteractable(false);
        UpdateButton->SetInteractable(false);
        GetRemoteMd5 md5Get;
        int size = 0;
        std::string eTag;
        md5Get.In(BundleURL, size, eTag);
        while (md5Get.UpdateProgress(size, eTag)) co_await NextFrame{};

        float progress = 0;
        // The archive lies inside the package's own folder, so deleting that folder removes a
        // partial download too.
        loader.In(BundleURL, savingPath + "/.bin", savingPath, SaveFolder, InfoName, eTag, progress);
        while (loader.UpdateProgress(progress)) {
            gui->UpdateProgress(progress);
            co_await NextFrame{};
        }
        succeeded = !loader.ErrorFlag();
    }

    isLoading = false;
    // After a failure the disk decides: if a descriptor is still there, the package counts as
    // installed and can be run.
    ShowInstalled(succeeded || DataHelper::CheckExistence(savingPath));
    // Stays on after a failure, so that the visitor can try again.
    UpdateButton->SetInteractable(!succeeded);
    if (!succeeded) co_return gui->SetGuiError();
    Log::Warning("Load Success");
    gui->SetGuiLoaded();
}

void InstallWithGUI::DeleteClick() {
    if (!IsIdle()) return;
    OnClick();
    StartRoutine(Delete());
}

Routine InstallWithGUI::Delete() {
    DeleteFolder(savingPath);
    co_await NextFrame{};
    ShowInstalled(false);
    // With the package gone, the update button serves to install it anew.
    UpdateButton->SetInteractable(true);
    gui->SetNotLoaded();
}

void AsyncLoaderByInstallSystem::Describe(Class<AsyncLoaderByInstallSystem>& c) {
    c.Inject<&AsyncLoaderByInstallSystem::scenes>("scenes");
    c.Field<&AsyncLoaderByInstallSystem::SaveFolder>("SaveFolder");
    c.Field<&AsyncLoaderByInstallSystem::Rect>("Rect");
    c.Field<&AsyncLoaderByInstallSystem::BundleURL>("BundleURL");
}

void AsyncLoaderByInstallSystem::Load() {
    // Set before the path is tested, so a SaveFolder that makes SavingPathOf throw is reported
    // once, and later calls do nothing.
    if (std::exchange(hasBegun, true)) return;
    const std::string savingPath = SavingPathOf(SaveFolder);
    StartRoutine(IsIntact(savingPath) ? Open(savingPath) : Install(savingPath));
}

// The path is taken by value because the routine goes on after Load has returned and its local
// string is gone. A reference would dangle after the first wait.
Routine AsyncLoaderByInstallSystem::Install(std::string savingPath) {
    // Clears the remains of a missing or damaged package, so the install does not mix with old
    // files.
    DeleteFolder(savingPath);
    const WidthBar bar(Rect);
    co_await NextFrame{};

    float progress = 0;
    loader.In(BundleURL, savingPath + "/.bin", savingPath, SaveFolder, InfoName, "", progress);
    while (loader.UpdateProgress(progress)) {
        bar.Show(progress);
        co_await NextFrame{};
    }
    // UpdateProgress returning false says just that the work has ended; ErrorFlag tells success
    // from failure.
    if (loader.ErrorFlag()) co_return scenes->LoadMainMenuAndUnloadAsset();
    Log::Warning("Load Success");
    co_await Open(savingPath);
}

Routine AsyncLoaderByInstallSystem::Open(std::string savingPath) {
    co_await NextFrame{};
    const std::string scene = SceneNamesHelper::GetMenuSceneName(Path::GetFileName(savingPath));
    scenes->InitScenes(LoadUnlessBuiltIn(scene, savingPath + "/" + ContentHelper::MainPackageName),
                       savingPath);
    co_await NextFrame{};
    scenes->LoadMenuScene();
}

}  // namespace Zarn
