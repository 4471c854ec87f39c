#pragma once

#include "product/assembly_game/game_settings.h"
#include "product/loading/loaders.h"
#include "product/widgets/clickable.h"

namespace Zarn {

class UISettings;

/// In a weapon's menu: enters the game scene with a play type.
class LoadWeaponSceneOnClick final : public ClickableInject {
public:
    static void Describe(Class<LoadWeaponSceneOnClick>& c);

    void OnClick() override;

private:
    std::shared_ptr<GameSettings> settings;
    /// An inactive object with a loader.
    Ref<SceneObject> LoadPrefab;
    GamePlayType GamePlay = GamePlayType::None;
};

/// In a weapon's menu: points a loader at another scene, and starts it.
class ChangeLoaderOnClick final : public ClickableInject {
public:
    static void Describe(Class<ChangeLoaderOnClick>& c);

    void OnClick() override;

private:
    std::shared_ptr<GameSettings> settings;
    Ref<AsyncLoaderWithProgressBar> Loader;
    std::string NewSceneName;
};

class StartWeaponLoading final : public PimoBehaviourInject {
public:
    static void Describe(Class<StartWeaponLoading>& c);

    void OnClick();
    void Load() { ToActivate->SetActive(true); }

private:
    std::shared_ptr<UISettings> settings;
    Ref<SceneObject> ToActivate;
};

// The buttons below act once: `uiLocked` keeps a second press from loading again.

class LoadSceneOnClick final : public PimoBehaviourInject {
public:
    static void Describe(Class<LoadSceneOnClick>& c);

    void OnClick();

private:
    std::shared_ptr<UISettings> settings;
    std::string LevelToLoadName;
    bool uiLocked = false;
};

/// Back to the weapon's menu. It works from inside a modal panel too, whose lock it lifts.
class LoadWeaponMenuOnClick final : public PimoBehaviourInject {
public:
    static void Describe(Class<LoadWeaponMenuOnClick>& c);

    void OnClick();

private:
    std::shared_ptr<UISettings> settings;
    std::shared_ptr<GameSettings> gameSettings;
    bool uiLocked = false;
};

/// Back to the main menu, by a click or by the back key.
class LoadMainMenuAndReleaseMemory final : public ClickableInject {
public:
    static void Describe(Class<LoadMainMenuAndReleaseMemory>& c);

    void OnClick() override;

private:
    void OnUpdate() override;
    bool CanLeave() const;
    Routine Leave();

    std::shared_ptr<UISettings> settings;
    std::shared_ptr<ScenesManager> scenes;
    bool uiLocked = false;
};

}  // namespace Zarn
