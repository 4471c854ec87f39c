/*
 * Splits the scene manager into an entity that holds the packages and the current folder, and a
 * behaviour that spreads the switches over frames. The entity starts the routines through the
 * behaviour's short calls. The routines read the entity's package slots in turn, and call it back
 * to release them after leaving for the main menu.
 */
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/scenes.h"
#include "framework/di/module.h"
#include "product/loading/scenes_manager.h"

namespace Zarn {

/// Runs the scene switches on an object that outlives them.
class ScenesManagerBehaviour final : public Behaviour {
public:
    void Init(ScenesManager& owner) { manager = owner; }

    // The path is the routine's own copy, so a later Init doesn't change it midway.
    void LoadMenuAsync(std::string savePath) { StartRoutine(LoadingMenuScene(std::move(savePath))); }
    void LoadMainMenuAsync() { StartRoutine(LoadingMain(true)); }
    void LoadMainMenuAsyncWithoutActivation() { StartRoutine(LoadingMain(false)); }
    void LoadMain() { StartRoutine(NewLoadingMain()); }
    void AllowActivate();

    // Written by Follow while a load is under way, and read through ScenesManager::Progress.
    float OperationProgress = 0;

private:
    Routine LoadingMenuScene(std::string savePath);
    Routine LoadingMain(bool isActive);
    Routine NewLoadingMain();
    Routine Follow(std::shared_ptr<SceneLoad> operation);

    Ref<ScenesManager> manager;
    // The main menu's load, set only by LoadingMain. Null until then, which AllowActivate allows
    // for.
    std::shared_ptr<SceneLoad> currentOperation;
};

class ScenesManagerImpletementation final : public ScenesManager {
public:
    ScenesManagerImpletementation();

    void InitScenes(std::shared_ptr<Package> package, std::string folder) override;
    void InitLoadingScene(std::shared_ptr<Package> package, std::string folder) override;
    void InitMainMenuScene(std::shared_ptr<Package> package, std::string folder) override;

    void OpenMainPackageAhead(const std::string& folder) override;
    std::unique_ptr<PackageLoad> TakeMainPackageLoad(const std::string& folder) override;
    void DropMainPackageAhead() override;

    void LoadLoadingScene(const IWeaponDescContent* weaponDescContent) override;
    void LoadMenuScene() override;
    void LoadMainMenuScene() override;
    void LoadMainMenuSceneWithoutActivation() override;
    void AllowActivate() override { behaviour->AllowActivate(); }
    void LoadMainMenuAndUnloadAsset() override { behaviour->LoadMain(); }
    void UnloadScenes() override;

    float Progress() const override { return behaviour->OperationProgress; }

private:
    Ref<ScenesManagerBehaviour> behaviour;
    std::string savingPath;
    // Null when nothing is opening ahead. The folder below counts only while this is set, as it
    // isn't cleared with it.
    std::unique_ptr<PackageLoad> openingAhead;
    std::string aheadFolder;
};

namespace StateSystem {
struct ScenesManagerModule final : Module {
    void RegisterTypes(Container& container) override;
};
}  // namespace StateSystem

}  // namespace Zarn
