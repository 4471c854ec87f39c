#pragma once

#include <memory>
#include <string>

#include "engine/assets/package.h"
#include "product/prelude.h"

namespace Zarn {

class IWeaponDescContent;

inline constexpr const char* StartSceneName = "Loading_Scene";
inline constexpr const char* MainMenuSceneName = "menu_scene";

/// Holds the packages of the main menu and of the current weapon, and makes the scene switches that need
/// them. A slot is null where the scenes are built in. A failure is logged, and leads to the main menu or
/// nowhere.
class ScenesManager : public virtual Entity {
public:
    /// Each unloads the package that it replaces. The last part of `savingPath` names the current weapon.
    virtual void InitScenes(std::shared_ptr<Package> package, std::string savingPath) = 0;
    virtual void InitLoadingScene(std::shared_ptr<Package> package, std::string savingPath) = 0;
    virtual void InitMainMenuScene(std::shared_ptr<Package> package, std::string savingPath) = 0;

    /// Starts opening the main package of the weapon in `savingPath`, models and all, while its loading scene
    /// is still on the way. One that was opening ahead is given up.
    virtual void OpenMainPackageAhead(const std::string& savingPath) = 0;
    /// The opening of that weapon's main package: the one started ahead, or else a new one. A failure is
    /// logged.
    virtual std::unique_ptr<PackageLoad> TakeMainPackageLoad(const std::string& savingPath) = 0;
    /// Gives up the opening ahead, and the package that it has opened.
    virtual void DropMainPackageAhead() = 0;

    /// Throws when the current folder names no weapon.
    virtual void LoadLoadingScene(const IWeaponDescContent* weaponDescContent) = 0;
    /// The current weapon's menu.
    virtual void LoadMenuScene() = 0;

    virtual void LoadMainMenuScene() = 0;
    /// Holds the switch back until AllowActivate.
    virtual void LoadMainMenuSceneWithoutActivation() = 0;
    virtual void AllowActivate() = 0;
    /// Releases the weapon's packages too, once their scenes are gone.
    virtual void LoadMainMenuAndUnloadAsset() = 0;
    /// Releases the weapon's packages at once, and one opening ahead. The main menu's stays for the whole
    /// run.
    virtual void UnloadScenes() = 0;

    /// What the last asynchronous load reported before it was done, so always below 1.
    virtual float Progress() const = 0;

    std::shared_ptr<Package> loadingBundle;
    std::shared_ptr<Package> mainBundle;
    std::shared_ptr<Package> MainMenuBundle;
};

}  // namespace Zarn
