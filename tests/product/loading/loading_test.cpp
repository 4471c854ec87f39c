/*
 * Exercises the ways one scene leads to another: direct loads, loader components with a delay or a
 * progress bar, buttons, and packages opened ahead of time. The constructor gives the tests a good
 * scene, a malformed one and a main menu called Home, which is where failed loads end up. Tests
 * build a small canvas or package, step time forward, then ask which scenes are loaded, which
 * packages are still open and what was logged.
 */
#include <filesystem>

#include "framework/localization/localization.h"
#include "product/content/content_helper.h"
#include "product/loading/load_buttons.h"
#include "product/loading/load_level_helper.h"
#include "product/loading/progress_text.h"
#include "product/shell/ui_settings.h"
#include "support/packages.h"
#include "support/road_fixture.h"

namespace Zarn {
namespace {

class LoadingTest : public RoadTest {
protected:
    LoadingTest() {
        content->Add("scenes/Next.tovra", "{}");
        content->Add("scenes/Broken.tovra", "{");
        scenes->InitMainMenuScene(Mounted({{"scenes/Home.tovra", "{}"}}), "menu");
    }

    // Every call writes to the same path, so a second package takes the place of the first one's
    // file, even while the first is still open.
    std::shared_ptr<Package> Mounted(const std::map<std::string, std::string>& files) {
        const std::string file = dataFolder.Path() + "/package.ab";
        WriteFileAtomically(file, AsBytes(MakePackage(files)));
        return Package::LoadFromFile(file);
    }

    // The fields are pasted in as raw JSON members, and "." in them refers to this same object,
    // which therefore carries a Slider and a Text of its own.
    void LoadWith(const std::string& component, const std::string& fields) {
        LoadCanvas(Format(
            R"([{{"name": "Bar", "components": {{"UiRect": {{"size": [100, 8]}}, "Slider": {{}}, "Text": {{}}, "{0}": {{{1}}}}}}}])",
            component, fields));
    }

    std::shared_ptr<ScenesManager> scenes = Resolve<ScenesManager>();
};

TEST_F(LoadingTest, EveryLoadRenewsTheSceneScopedServices) {
    // Holding the old instance keeps its address taken, so the new one can't compare equal by
    // chance.
    const auto before = Resolve<Localization>();
    LoadLevelHelper::LoadSceneAdditive("NEXT");
    EXPECT_NE(Resolve<Localization>(), before);
    EXPECT_EQ(log.Take("loading scene [NEXT]"), 1);

    EXPECT_EQ(LoadLevelHelper::LoadSceneAsync(99), nullptr);
    EXPECT_EQ(log.Take("[idx 99]"), 2);
}

TEST_F(LoadingTest, AWeaponsPackagesGoWhenItIsLeftAndTheMenusStays) {
    const auto replaced = Mounted({{"scenes/old_menu.tovra", "{}"}});
    scenes->InitScenes(replaced, "akm");
    // Same weapon, new package: the one given before has to be closed, which the lookup of
    // old_menu then shows.
    scenes->InitScenes(Mounted({{"scenes/a_Info.tovra", "{}"}, {"scenes/b_Menu.tovra", "{}"}}), "akm");
    EXPECT_EQ(Assets::FindScene("old_menu").source, nullptr);
    scenes->LoadMenuScene();
    WaitForScene("b_menu");

    // Escape under the lock and two clicks after it add up to a single load of Home: the lock
    // swallows the key, and the second click must not start another load.
    Resolve<UISettings>()->SetUiLocked(true);
    SceneObject::Create("Back").AddComponent<LoadMainMenuAndReleaseMemory>();
    Press(KeyCode::Escape);
    Resolve<UISettings>()->SetUiLocked(false);
    Step(3);
    ComponentAt<LoadMainMenuAndReleaseMemory>("Back").OnClick();
    ComponentAt<LoadMainMenuAndReleaseMemory>("Back").OnClick();
    Step(5);
    EXPECT_EQ(log.Take("loading scene [Home]"), 1);
    EXPECT_EQ(Assets::FindScene("b_menu").source, nullptr);
    EXPECT_TRUE(Scenes::IsLoaded("home"));
}

TEST_F(LoadingTest, AMainPackageOpenedAheadIsTakenOnceOrLetGo) {
    const auto placeAt = [&](const std::string& weapon) {
        const std::string folder = dataFolder.Path() + "/" + weapon;
        std::filesystem::create_directories(folder);
        WriteFileAtomically(folder + "/" + ContentHelper::MainPackageName,
                            AsBytes(MakePackage({{"scenes/" + weapon + "_menu.tovra", "{}"}})));
        return folder;
    };
    const std::string akm = placeAt("akm");
    const std::string pm = placeAt("pm");
    const auto isOpen = [](const std::string& weapon) {
        return Assets::FindScene(weapon + "_menu").source != nullptr;
    };

    // Taken by the same weapon's loading scene, done already.
    scenes->OpenMainPackageAhead(akm);
    Settle();
    EXPECT_TRUE(isOpen("akm"));
    // Taking hands the load over for good, so the test unloads the result itself before the cases
    // below look for akm_menu.
    const std::unique_ptr<PackageLoad> taken = scenes->TakeMainPackageLoad(akm);
    EXPECT_TRUE(taken->IsDone());
    EXPECT_NE(taken->Result(), nullptr);
    taken->Result()->Unload(false);

    // Let go, whether still opening or open, when another weapon is opened or the weapon is left.
    const std::pair<std::string, std::function<void()>> endings[] = {
        {"another taken", [&] { scenes->TakeMainPackageLoad(pm); }},
        {"another ahead", [&] { scenes->OpenMainPackageAhead(pm); }},
        {"dropped", [&] { scenes->DropMainPackageAhead(); }},
        {"unloaded", [&] { scenes->UnloadScenes(); }},
    };
    for (const auto& [name, end] : endings) {
        // In the first round the ending comes while the package is still opening, and the Settle
        // after it gives a late arrival time to show up.
        for (const bool opened : {false, true}) {
            SCOPED_TRACE(name + (opened ? ", open" : ", opening"));
            scenes->OpenMainPackageAhead(akm);
            if (opened) Settle();
            end();
            Settle();
            EXPECT_FALSE(isOpen("akm"));
            scenes->DropMainPackageAhead();
            EXPECT_FALSE(isOpen("pm"));
        }
    }
}

TEST_F(LoadingTest, ASceneThatCannotBeLoadedLeadsToTheMainMenu) {
    for (const auto& [path, text] :
         std::map<std::string, std::string>{{"scenes/info.tovra", "{}"}, {"scenes/menu.tovra", "{"}}) {
        // Home is still loaded from the round before and could satisfy the wait at once, so each
        // round starts from an empty scene.
        LoadObjects("[]");
        scenes->InitScenes(Mounted({{path, text}}), "akm");
        scenes->LoadMenuScene();
        WaitForScene("home");
        EXPECT_EQ(log.Take("can not be loaded, savepath [akm]"), 1);
    }
    for (const std::string name : {"Unknown", "Broken"}) {
        LoadWith("AsyncLoaderWithProgressBar", R"("ProgressSlider": ".", "NextSceneName": ")" + name + '"');
        WaitForScene("home");
    }
    // Take removes what it counts, so a line holding both texts is counted once, whichever call
    // runs first.
    EXPECT_EQ(log.Take("Can't load the scene") + log.Take("[unknown]"), 3);
}

TEST_F(LoadingTest, AHeldSceneWaitsForItsMoment) {
    scenes->LoadMainMenuSceneWithoutActivation();
    Step(10);
    EXPECT_FALSE(Scenes::IsLoaded("home"));
    scenes->AllowActivate();
    WaitForScene("home");

    const std::pair<std::string, std::string> loaders[] = {
        {"SimpleAsyncLoader", R"("NextSceneName": "Next", "minWaitDelay": 2)"},
        {"WaitAndLoadLevel", R"("LevelToLoadName": "Next")"},
        {"WaitAndLoadLevelAsync", R"("LevelToLoadName": "Next", "Rect": ".")"},
    };
    // Only the first loader is given its 2 seconds; the others bring their own wait, which must
    // end in the same gap between 1.9 and 2.1 seconds.
    for (const auto& [loader, fields] : loaders) {
        LoadWith(loader, fields);
        StepSeconds(1.9);
        EXPECT_FALSE(Scenes::IsLoaded("next")) << loader;
        StepSeconds(0.2);
        EXPECT_TRUE(Scenes::IsLoaded("next")) << loader;
    }
}

TEST_F(LoadingTest, LoadButtonsWaitForTheLockAndLoadOnce) {
    for (const char* button : {"Direct", "ByLoader"}) {
        LoadObjects(R"([
            {"name": "Direct", "components": {"LoadSceneOnClick": {"LevelToLoadName": "Next"}}},
            {"name": "ByLoader", "components": {"StartWeaponLoading": {"ToActivate": "Loader"}}},
            {"name": "Loader", "active": false, "components": {"SimpleAsyncLoader": {"NextSceneName": "Next"}}}])");
        // The locked round goes first to show that refused clicks don't use up the one load a
        // button has.
        for (const bool locked : {true, false}) {
            Resolve<UISettings>()->SetUiLocked(locked);
            for (int click = 0; click < 2; ++click) ObjectAt(button).SendMessage("OnClick");
            StepSeconds(2);
            EXPECT_EQ(log.Take("loading scene [Next]"), locked ? 0 : 1) << button;
            EXPECT_EQ(Scenes::IsLoaded("next"), !locked) << button;
        }
    }
}

TEST_F(LoadingTest, TheFixedProgressLineRunsAheadButStopsAtAHundred) {
    EXPECT_EQ(LoadingLine(0.451f), "Загрузка: 45%");
    EXPECT_EQ(LoadingLine(0.4f, 9), "Загрузка: 49%");
    // Nearly 100 plus 9 would run past the end, so the line is cut to 100.
    EXPECT_EQ(LoadingLine(0.999f, 9), "Загрузка: 100%");
    EXPECT_EQ(ProgressTextFromFloat(0.07f), "7%");
}

TEST_F(LoadingTest, ACachedPackageOpensAtItsThirdScene) {
    const std::string url = server.Put(
        "/p", MakePackage({{"scenes/a.tovra", "{}"}, {"scenes/b.tovra", "{}"}, {"scenes/c.tovra", "{}"}}));
    LoadWith("AsyncLoaderFromAssetBundle", R"("Rect": ".", "BundleURL": ")" + url + '"');
    WaitForScene("c");
}

TEST_F(LoadingTest, TheWeaponMenuRemembersThePlayTypeAndTheWayBack) {
    Scenes::Load("pm_menu_scene");
    WaitFor("ButtonAssemble");
    Tap("ButtonAssemble");
    WaitForScene("pm_game_scene");
    EXPECT_EQ(Resolve<GameSettings>()->gamePlayType(), GamePlayType::Assemble);

    // The lock doesn't stop this button, and it is gone once the menu is back. The component is
    // not told the weapon, so pm has to be remembered from the game scene.
    Resolve<UISettings>()->SetUiLocked(true);
    SceneObject::Create("Back").AddComponent<LoadWeaponMenuOnClick>().OnClick();
    WaitForScene("pm_menu_scene");
    EXPECT_FALSE(Resolve<UISettings>()->UiLocked());
}

}  // namespace
}  // namespace Zarn
