#pragma once

#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"
#include "framework/di/pimo_behaviour_inject.h"
#include "product/content/weapon_content.h"
#include "product/loading/scenes_manager.h"

namespace Zarn {

/// A progress bar that is nothing but a rectangle's width.
class WidthBar {
public:
    /// Empties the bar. Loading stops at 0.9, so the full width is a tenth more than the scene gave it.
    explicit WidthBar(Ref<UiRect> rect);

    void Show(float progress) const { rect->SetSize(0, progress * fullWidth); }

private:
    Ref<UiRect> rect;
    float fullWidth;
};

/// Loads as soon as its object is first active, so a button starts one by switching that object on.
class BasicLoader : public PimoBehaviourInject {
public:
    virtual void Load() {}

protected:
    void OnStart() override { Load(); }
};

/// The work of a weapon's loading scene: loads the main package, then the weapon's menu.
class WeaponScenesPreloader final : public BasicLoader {
public:
    static void Describe(Class<WeaponScenesPreloader>& c);

    void Load() override { StartRoutine(LoadPackageAndMenu()); }

private:
    Routine LoadPackageAndMenu();
    void SetProgress(float barValue);

    std::shared_ptr<ScenesManager> scenes;
    std::shared_ptr<WeaponContentManager> weaponContentManager;
    /// The weapon's name.
    std::string SaveFolder;
    Ref<Slider> ProgressSlider;
    Ref<Text> text;
};

/// Goes to the main menu when its scene can't be loaded.
class AsyncLoaderWithProgressBar final : public BasicLoader {
public:
    static void Describe(Class<AsyncLoaderWithProgressBar>& c);

    void Load() override { StartRoutine(LoadWithBar()); }

    std::string NextSceneName;

private:
    Routine LoadWithBar();
    void SetProgress(float progress);

    std::shared_ptr<ScenesManager> scenes;
    Ref<Slider> ProgressSlider;
    Ref<Text> ProgressText;
};

/// Switches no sooner than after `minWaitDelay` seconds.
class SimpleAsyncLoader final : public BasicLoader {
public:
    static void Describe(Class<SimpleAsyncLoader>& c);

    void Load() override;

private:
    std::string NextSceneName;
    float minWaitDelay = 1.5f;
};

/// Opens the third scene of a package that it gets through the download cache.
class AsyncLoaderFromAssetBundle final : public BasicLoader {
public:
    static void Describe(Class<AsyncLoaderFromAssetBundle>& c);

    void Load() override { StartRoutine(DownloadAndOpen()); }

private:
    Routine DownloadAndOpen();

    Ref<UiRect> Rect;
    std::string BundleURL;
};

/// Like SimpleAsyncLoader, without injection.
class WaitAndLoadLevel final : public Behaviour {
public:
    static void Describe(Class<WaitAndLoadLevel>& c);

private:
    void OnStart() override;

    std::string LevelToLoadName;
    float minWaitDelay = 2;
};

/// The same with a bar, which counts frames and knows nothing of the real progress.
class WaitAndLoadLevelAsync final : public Behaviour {
public:
    static void Describe(Class<WaitAndLoadLevelAsync>& c);

private:
    void OnStart() override { StartRoutine(LoadWithTimedBar()); }
    Routine LoadWithTimedBar();

    std::string LevelToLoadName;
    float minWaitDelay = 2;
    Ref<UiRect> Rect;
    Ref<Text> ProgressText;
};

}  // namespace Zarn
