/*
 * Plays through the menu screens as a player would: settings, in-game menu, screenshot panel,
 * help, sound switch and links. Scenes are loaded from JSON, then taps, keys or messages are sent
 * and visibility, volumes, time scale or stored settings compared. The UI lock and the time scale
 * outlive a scene, so the tests of screens that change them also check that closing puts them
 * back. Where a setting has to last, the test restarts and looks again.
 */
#include "engine/ui/controls/toggle.h"
#include "product/assembly_game/game_settings.h"
#include "product/assembly_game/time_scale_manager.h"
#include "product/progress/achievements_settings_manager.h"
#include "product/services/sounds.h"
#include "product/shell/links.h"
#include "product/shell/menu_handler.h"
#include "product/shell/settings_controls.h"
#include "product/shell/settings_handler.h"
#include "support/product_fixture.h"

namespace Zarn {
namespace {

using testing::ElementsAre;

class Screens : public ProductTest {
protected:
    Screens() {
        // The settings screen is the product's own scene, so renaming a control there breaks the
        // names tapped below. The in-game menu is a bare object, since its test asks only whether
        // the scene is loaded.
        content->Add("scenes/Settings.tovra",
                     File::ReadAllText(SourceFolder() + "/content/scenes/Settings.tovra"));
        content->Add("scenes/IngameMenu.tovra", R"({"children": [{"name": "Menu"}]})");
    }

    void LoadMenu() {
        LoadFirstScene();
        LoadScreen(R"([
            {"name": "Open", "template": "templates/ui/button.tovra", "components": {"ShowSettingsOnClick": {}},
             "with": {"text": "##settings", "onClick": {"target": ".", "method": "OnClick"}}},
            {"name": "Exit", "active": false},
            {"name": "About", "active": false, "components": {"HideStagentOnBackButton": {"ToHide": "."}}},
            {"name": "Keys", "components": {"ExitAppOnBackButton": {"ShowOnExitObj": "Exit"}}}])");
    }

    void OpenSettings() {
        Tap("Open");
        Step(3);
    }

    static bool Locked() { return Service<UISettings>().UiLocked(); }
};

TEST_F(Screens, SettingsTakeEffectAtOnceAndAreKept) {
    LoadMenu();
    OpenSettings();
    EXPECT_TRUE(Locked());
    // The tap lands in the middle of the slider, hence the volume of about 0.5 expected below.
    Tap("SliderMusic");
    Tap("German");
    Tap("Low");
    EXPECT_NEAR(MusicPlayer::Instance->Object().GetComponent<AudioSource>()->Volume(), 0.5, 0.01);
    Tap("ButtonClose");
    EXPECT_FALSE(Locked() || Scenes::IsLoaded("Settings"));
    // The label was made from ##settings before the language changed, so it has to be translated
    // again while its screen stays loaded.
    EXPECT_EQ(TextAt("Open/Label"), "Einstellungen");

    Restart();
    LoadMenu();
    EXPECT_EQ(TextAt("Open/Label"), "Einstellungen");
    OpenSettings();
    EXPECT_NEAR(ComponentAt<Slider>("SliderMusic").GetValue(), 0.5, 0.01);
    EXPECT_EQ(ComponentAt<Slider>("SliderSounds").GetValue(), 0.7f);
    EXPECT_TRUE(ComponentAt<Toggle>("German").IsOn() && ComponentAt<Toggle>("Low").IsOn());
}

TEST_F(Screens, TheBackKeyClosesWhatIsOnTopBeforeItAsksToLeave) {
    LoadMenu();
    // About is shown before Settings opens, so Settings lies on top. One press closes one thing:
    // Settings, then About; the third finds nothing left and shows Exit.
    ObjectAt("About").SetActive(true);
    OpenSettings();
    Press(KeyCode::Escape);
    EXPECT_TRUE(!Scenes::IsLoaded("Settings") && Shown("About"));
    Press(KeyCode::Escape);
    EXPECT_FALSE(Shown("About") || Shown("Exit"));
    Press(KeyCode::Escape);
    EXPECT_TRUE(Shown("Exit"));

    ObjectAt("Keys").SendMessage("ConfirmExit");
    // Quitting is put off: the first step after the confirmation must not request it yet, the
    // second must.
    Step();
    EXPECT_FALSE(Engine::QuitRequested());
    Step();
    EXPECT_TRUE(Engine::QuitRequested());
}

TEST_F(Screens, TheInGameMenuPausesAndLeavesNothingBehind) {
    LoadScreen(R"([{"components": {"MenuHandler": {}}}])");
    // 0.25 and not 1, so that giving back the old scale can be told from a reset to normal speed.
    TimeScaleManager::SetTimeScale(0.25f);
    Press(KeyCode::Escape);
    EXPECT_TRUE(Scenes::IsLoaded("IngameMenu") && Locked());
    EXPECT_EQ(Time::Scale(), 0);
    Press(KeyCode::Escape);
    EXPECT_FALSE(Scenes::IsLoaded("IngameMenu") || Locked());
    EXPECT_EQ(Time::Scale(), 0.25f);

    // The menu is called off before a step has passed. The two steps below give a late arrival the
    // chance to show itself.
    MenuHandler::Instance->LoadMenu();
    MenuHandler::Instance->UnLoadMenu();
    Step(2);
    EXPECT_FALSE(Scenes::IsLoaded("IngameMenu"));

    // Here the scene is replaced instead of the menu being closed; the lock and the pause must go
    // all the same.
    MenuHandler::Instance->LoadMenu();
    LoadScreen("[]");
    EXPECT_FALSE(Scenes::IsLoaded("IngameMenu") || Locked());
    EXPECT_EQ(Time::Scale(), 0.25f);
}

TEST_F(Screens, TheScreenshotPanelPausesAndEitherWayOfClosingItGivesTheTimeBack) {
    for (const bool pauseGame : {true, false}) {
        for (const bool share : {true, false}) {
            SCOPED_TRACE(Format("pause {0}, share {1}", pauseGame, share));
            // Format turns doubled braces into single ones, and only {0} is filled in. Six braces
            // follow its own closing one and leave three, which end ScreenShotUILogic, components
            // and Logic.
            LoadScreen(
                Format(R"([{{"name": "Hud"}}, {{"name": "Trigger"}}, {{"name": "Panel", "active": false}},
                {{"name": "Logic", "components": {{"SendNodraSignal": {{}}, "ScreenShotUILogic": {{
                    "ScreenShotPanel": "Panel", "ToHide": ["Hud"], "ToHideAndRestore": ["Trigger"],
                    "Signal": ".", "PauseGame": {0}}}}}}}])",
                       pauseGame ? "true" : "false"));
            TimeScaleManager::SetTimeScale(0.5f);
            ObjectAt("Logic").SendMessage("OnClick");
            Step();
            // Both are hidden at first. Trigger comes back with the panel, while Hud stays away
            // until the panel is closed.
            EXPECT_FALSE(Shown("Hud") || Shown("Trigger"));
            StepSeconds(0.5);
            EXPECT_TRUE(Shown("Panel") && Shown("Trigger") && !Shown("Hud"));
            EXPECT_EQ(Time::Scale(), 0);

            if (share) {
                ObjectAt("Logic").SendMessage("OnShareClick");
                // Sharing does not close the panel by itself: after 0.2 seconds it is still there.
                // It goes once the application has been paused and resumed.
                StepSeconds(0.2);
                EXPECT_TRUE(Shown("Panel"));
                engine->SetPaused(true);
                Step();
                engine->SetPaused(false);
                StepSeconds(0.2);
            } else {
                ObjectAt("Logic").SendMessage("OnBackClick");
            }
            EXPECT_TRUE(!Shown("Panel") && Shown("Hud") && Shown("Trigger"));
            EXPECT_EQ(Time::Scale(), 0.5f);
        }
    }
    // Two of the four rounds share, one for each value of PauseGame. Closing with OnBackClick does
    // not count.
    EXPECT_EQ(Service<AchievementsSettingsManagerWrapper>().GetShareCount(), 2);
}

TEST_F(Screens, EachHelpShowsItselfOnceAndThenOnRequest) {
    // Restart keeps the record of helps already shown, so the calls build on each other and their
    // order matters. The type is set before the scene loads, because the right help must be
    // visible straight after loading. The null among the elements has to be skipped.
    const auto play = [&](GamePlayType type) {
        Restart();
        Service<GameSettings>().SetGamePlayType(type);
        LoadScreen(R"([
            {"name": "Training", "active": false, "components": {"HelpElement": {}}},
            {"name": "Timed", "active": false, "components": {"HelpElement": {}}},
            {"name": "Help", "components": {"HelpClick": {}, "HelpStarterGameScene": {"helpWindows": [
                {"name": "helpAssm", "elements": ["Training", null]}, {"name": "helpGame", "elements": ["Timed"]}]}}}])");
        return std::pair(Shown("Training"), Shown("Timed"));
    };
    EXPECT_EQ(play(GamePlayType::Assemble), std::pair(true, false));
    EXPECT_EQ(play(GamePlayType::GameDissasemble), std::pair(false, true));
    EXPECT_EQ(play(GamePlayType::DemoDissasemble), std::pair(false, false));
    ObjectAt("Help").SendMessage("OnShowDefaultHelp");
    // Training belongs to helpAssm, which has already had its turn; a request opens it regardless
    // of the record.
    EXPECT_TRUE(Shown("Training"));
    EXPECT_EQ(Stored("HelpSettings"), R"({"helpScreensStarted":["helpAssm","helpGame"]})");
}

TEST_F(Screens, TheSoundSwitchGoesRoundAndStartsFromTheDefaultWhenItsModeIsUnknown) {
    RestartOnAndroid();
    Service<SoundSettings>().mode = 7;
    LoadScreen(R"([{"name": "Switch",
        "components": {"AnyWayToggle": {"states": ["Sounds", "All", "None"]}, "GUISoundSwitcher": {}},
        "children": [{"name": "Sounds", "template": "templates/ui/button.tovra"},
                     {"name": "All", "template": "templates/ui/button.tovra"},
                     {"name": "None", "template": "templates/ui/button.tovra"}]}])");
    // A row holds the state shown, the sound volume, the music volume and the number of journal
    // entries since the last check. The first row is what the unknown mode 7 must fall back to.
    const std::tuple<const char*, float, float, size_t> states[] = {
        {"Sounds", 0.7f, 0, 2}, {"All", 0.7f, 0.7f, 1}, {"None", 0, 0, 2}, {"Sounds", 0.7f, 0, 2}};
    for (const auto& [state, sounds, music, events] : states) {
        EXPECT_TRUE(Shown(state)) << state;
        EXPECT_EQ(PlayerPrefsSaver::GetAudio(), sounds) << state;
        EXPECT_EQ(PlayerPrefsSaver::GetMusic(), music) << state;
        EXPECT_EQ(TakeJournal().size(), events) << state;
        Tap(state);
    }
    // The loop taps after its last check too, which moves the switch from the second Sounds on to
    // All, stored as 1.
    EXPECT_EQ(Stored("SoundSettings"), R"({"mode":1})");
}

TEST_F(Screens, LinksOpenTheirAddresses) {
    std::vector<std::string> opened;
    device.openUrl = [&](const std::string& url) { opened.push_back(url); };
    Restart();
    LoadScreen(R"([{"name": "Link", "components": {"OpenUrlOnClick": {"Url": "https://example.org/pm"},
                                                   "OpenLinkFromLocalisationOnClick": {"UrlToken": "##close"}}}])");
    ObjectAt("Link").SendMessage("OnClick");
    EXPECT_THAT(opened, ElementsAre("https://example.org/pm"));
    // Resolving the path drops "a b" together with the two dots. Then ü becomes its UTF-8 bytes C3
    // BC, and # becomes %23, since it would otherwise begin the fragment of the URL.
    EXPECT_EQ(PathHelper::GetFileURL("/a b/../ü#.png"), "file:///%C3%BC%23.png");
}

}  // namespace
}  // namespace Zarn
