/*
 * Keeps the packages of the main menu and the current weapon, and makes the scene switches that
 * depend on them. The manager decides whether a scene can be had, and its behaviour runs the
 * waiting in routines. The last part of the saved folder names the weapon, so an Init call has to
 * come before a weapon's loading scene or menu is asked for. When a weapon's menu can't be loaded,
 * the main menu is loaded and the weapon's packages are released after it.
 */
#include "product/loading/scenes_manager_impl.h"

#include "engine/core/strings.h"
#include "engine/model/model.h"
#include "framework/io/path.h"
#include "product/content/content_helper.h"
#include "product/content/weapon_bindings.h"
#include "product/content/weapon_content.h"
#include "product/loading/load_level_helper.h"

namespace Zarn {
namespace {

using namespace SceneNamesHelper;

std::string NameOf(std::string_view scenePath) { return std::string(Assets::NameOf(scenePath)); }

/// A package without scenes counts as none.
bool HasScenes(const std::shared_ptr<Package>& package) { return package && !package->ScenePaths().empty(); }

// Null and a package without scenes both give the fallback, so front() isn't called on an empty
// list.
std::string FirstSceneOr(const std::shared_ptr<Package>& package, std::string_view fallback) {
    return NameOf(HasScenes(package) ? package->ScenePaths().front() : fallback);
}

// The first scene whose name holds "menu" in any case wins, so "Gun_Menu" matches. The name is
// tested, not the whole path. An empty result tells the caller that there is none.
std::string FindMenuScene(const Package& package) {
    Log::Info("Avaliable scenes [{0}]", Join(package.ScenePaths(), ", "));
    for (const std::string& path : package.ScenePaths()) {
        if (ToLower(NameOf(path)).find("menu") != std::string::npos) return NameOf(path);
    }
    return "";
}

/// Opens a weapon's main package and reads its models too, on the load's thread, since they would otherwise
/// hold up the building of its menu. A model that can't be read is left to that building to report.
std::unique_ptr<PackageLoad> OpenWithModels(std::string file) {
    const auto open = [file](std::stop_token stop, const std::function<void(float)>& progress) {
        std::shared_ptr<Package> package = Package::Open(file, stop, progress);
        for (const std::string& path : package->AssetPaths()) {
            // Looked at between models, so a stopped load finishes the model it is reading first.
            // The package is still returned, so that whoever gives up the load can unload it.
            if (stop.stop_requested()) break;
            if (!path.ends_with(".glb") && !path.ends_with(".gltf")) continue;
            try {
                LoadAsset<Model>(*package, path);
            } catch (const std::exception&) {
            }
        }
        return package;
    };
    return std::make_unique<PackageLoad>(open, PackageLoad::LogFailure);
}

// Storing the package that is already held leaves it loaded. Null empties the slot.
void Store(std::shared_ptr<Package>& slot, std::shared_ptr<Package> package) {
    if (slot && slot != package) slot->Unload(true);
    slot = std::move(package);
}

}  // namespace

void ScenesManagerBehaviour::AllowActivate() {
    if (currentOperation) currentOperation->SetAllowActivation(true);
}

// With a package the menu is searched for inside it. Without one the name is derived from the
// folder, and has to be among the local scenes.
Routine ScenesManagerBehaviour::LoadingMenuScene(std::string savePath) {
    const std::shared_ptr<Package> package = manager->mainBundle;
    const std::string name =
        package ? FindMenuScene(*package) : NameOf(GetMenuSceneName(Path::GetFileName(savePath)));
    if (!package && !IsLocalLoadableScene(name)) {
        Log::Error("scene [{0}] not added to build menu", name);
        co_return LoadMain();
    }

    // An empty name skips the load and ends in the error below. The operation stays local, so
    // AllowActivate doesn't act on it.
    const std::shared_ptr<SceneLoad> operation =
        name.empty() ? nullptr : LoadLevelHelper::LoadSceneAsync(name);
    co_await Follow(operation);
    // Asked only after Follow, since a load can also fail on the way.
    if (operation && !operation->HasFailed()) co_return;
    Log::Error("scene [{0}] can not be loaded, savepath [{1}]", name, savePath);
    LoadMain();
}

// The operation is kept in a member so that AllowActivate can release it later. The hold is set
// before the first wait, or the scene could switch too early.
Routine ScenesManagerBehaviour::LoadingMain(bool isActive) {
    currentOperation =
        LoadLevelHelper::LoadSceneAsync(FirstSceneOr(manager->MainMenuBundle, MainMenuSceneName));
    if (currentOperation) currentOperation->SetAllowActivation(isActive);
    co_await Follow(currentOperation);
}

// The new scene is loaded first and two frames go by before the release, so that the weapon's
// scene is gone when its packages are unloaded. Without a main menu package this goes to
// StartSceneName, where LoadingMain goes to MainMenuSceneName.
Routine ScenesManagerBehaviour::NewLoadingMain() {
    LoadLevelHelper::LoadScene(FirstSceneOr(manager->MainMenuBundle, StartSceneName));
    co_await NextFrame{};
    co_await NextFrame{};
    manager->UnloadScenes();
}

// Takes a share of the operation for as long as it waits. Null returns at once and leaves
// OperationProgress as it was.
Routine ScenesManagerBehaviour::Follow(std::shared_ptr<SceneLoad> operation) {
    while (operation && !operation->IsDone()) {
        OperationProgress = operation->Progress();
        co_await NextFrame{};
    }
}

// The host must survive scene switches, because the routines that make them run on it. Init comes
// before any routine can read the manager.
ScenesManagerImpletementation::ScenesManagerImpletementation() {
    SceneObject& host = SceneObject::Create("ScenesManager");
    host.KeepAcrossLoads();
    behaviour = host.AddComponent<ScenesManagerBehaviour>();
    behaviour->Init(*this);
}

void ScenesManagerImpletementation::InitScenes(std::shared_ptr<Package> package, std::string folder) {
    savingPath = std::move(folder);
    Store(mainBundle, std::move(package));
}

void ScenesManagerImpletementation::InitLoadingScene(std::shared_ptr<Package> package, std::string folder) {
    savingPath = std::move(folder);
    Store(loadingBundle, std::move(package));
}

// The folder is shared by the Init calls and the last one counts, so a weapon's scenes need their
// own Init after this.
void ScenesManagerImpletementation::InitMainMenuScene(std::shared_ptr<Package> package, std::string folder) {
    savingPath = std::move(folder);
    Store(MainMenuBundle, std::move(package));
}

void ScenesManagerImpletementation::OpenMainPackageAhead(const std::string& folder) {
    // Just overwriting the pointer would leave a package that is already open without anyone to
    // unload it.
    DropMainPackageAhead();
    openingAhead = OpenWithModels(folder + "/" + ContentHelper::MainPackageName);
    aheadFolder = folder;
}

std::unique_ptr<PackageLoad> ScenesManagerImpletementation::TakeMainPackageLoad(const std::string& folder) {
    // Moving it out empties the member, so an opening is handed over once. A second call for the
    // same folder opens the package again.
    if (openingAhead && aheadFolder == folder) return std::move(openingAhead);
    DropMainPackageAhead();
    return OpenWithModels(folder + "/" + ContentHelper::MainPackageName);
}

void ScenesManagerImpletementation::DropMainPackageAhead() {
    // A load that is still under way is stopped and waited for; one that is done has mounted its package.
    const std::unique_ptr<PackageLoad> load = std::move(openingAhead);
    if (const std::shared_ptr<Package> package = load ? load->Result() : nullptr) package->Unload(false);
}

// A loaded package comes first, then the built-in scene named by the description, then a name made
// from the folder: one ending in "gun" gives "gun_loading_scene".
void ScenesManagerImpletementation::LoadLoadingScene(const IWeaponDescContent* weaponDescContent) {
    const std::string weapon = Path::GetFileName(savingPath);
    const bool builtIn = IsBuiltIn(GetLoadingSceneName(weapon));
    if (HasScenes(loadingBundle)) {
        LoadLevelHelper::LoadScene(NameOf(loadingBundle->ScenePaths().front()));
    } else if (!builtIn) {
        Log::Error("no loading scene loaded!");
    } else if (weaponDescContent) {
        LoadLevelHelper::LoadScene(NameOf(GetLoadingSceneName(weaponDescContent->WeaponName())));
    } else {
        Log::Warning("call LoadLoadingScene w/o args. can cause load problems");
        LoadLevelHelper::LoadScene(weapon + "_loading_scene");
    }
}

void ScenesManagerImpletementation::LoadMenuScene() {
    if (mainBundle || IsBuiltIn(GetMenuSceneName(Path::GetFileName(savingPath))))
        return behaviour->LoadMenuAsync(savingPath);
    Log::Error("no main bundle loaded");
    behaviour->LoadMain();
}

// The weapon's packages stay loaded on this way, unlike with LoadMainMenuAndUnloadAsset. With no
// scene to go to, the current one stays.
void ScenesManagerImpletementation::LoadMainMenuScene() {
    if (HasScenes(MainMenuBundle) || IsLocalLoadableScene(MainMenuSceneName))
        return behaviour->LoadMainMenuAsync();
    Log::Error("no main menu scene loaded!");
}

// Only a main menu package gives a load that is held back. Otherwise the fallback scene loads at
// once.
void ScenesManagerImpletementation::LoadMainMenuSceneWithoutActivation() {
    if (HasScenes(MainMenuBundle)) return behaviour->LoadMainMenuAsyncWithoutActivation();
    Log::Warning("no main menu scene loaded!");
    LoadLevelHelper::LoadScene("Loading_scene");
}

// Both slots are null afterwards, so LoadMenuScene needs a new InitScenes unless the weapon is
// built in.
void ScenesManagerImpletementation::UnloadScenes() {
    DropMainPackageAhead();
    Store(mainBundle, nullptr);
    Store(loadingBundle, nullptr);
}

void StateSystem::ScenesManagerModule::RegisterTypes(Container& container) {
    // One instance for all, since the slots, the folder and the opening ahead are shared state.
    container.RegisterType<ScenesManager, ScenesManagerImpletementation>(Singleton());
}

}  // namespace Zarn
