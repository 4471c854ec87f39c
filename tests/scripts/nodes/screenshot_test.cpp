/*
 * Takes screenshots of a small off-screen scene and checks the picture, the saved file, the events
 * and the notices that go out. The colours tell what was drawn: the camera clears to blue and the
 * interface covers it with red. A shot spans several frames, so each test starts one and then
 * steps the engine before it looks at the result. Failure is provoked by putting a plain file
 * where the pictures folder should be. The last two tests go past the node, to the panel that
 * shows a shot and to the service by itself.
 */
#include <filesystem>

#include "engine/device/media_services.h"
#include "engine/graph_runtime/standard_nodes.h"
#include "engine/render/graphics.h"
#include "engine/ui/controls/button.h"
#include "framework/io/directory.h"
#include "framework/io/file.h"
#include "scripts/nodes/screenshot_nodes.h"
#include "support/drawing_fixture.h"
#include "support/graph_fixture.h"

namespace Zarn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Color Blue{0, 0, 1};
constexpr Color Red{1, 0, 0};

// Stands in for the device's media services and keeps what it is given, so that a test can compare
// the exact paths.
struct Gallery : MediaServices {
    void SendBroadcast(const Intent& intent) override { announced.push_back(intent.data); }
    void ShowShareSheet(const std::string&, const std::string&, const std::string& filePath) override {
        shared.push_back(filePath);
    }

    std::vector<std::string> announced;
    std::vector<std::string> shared;
};

/// A blue scene under a red interface.
class ScreenshotTest : public GraphTest {
protected:
    ScreenshotTest() {
        // The base class has already started an engine, so the clock and the URL handler are set
        // first and Restart then builds a new engine on this `device`.
        device.wallClock = [] {
            return std::chrono::system_clock::time_point(std::chrono::milliseconds(1'700'000'000'120));
        };
        device.openUrl = [this](const std::string& url) { opened.push_back(url); };
        Restart();
        window = OpenOffScreenWindow(320, 180);
        Graphics::AttachContext();
        MediaServices::Use(gallery);
        // The disabled image "Off" is there to show that a shot, when it brings the interface
        // back, doesn't enable what was disabled before.
        LoadObjects(R"([
            {"name": "Cameras", "components": {"TovraCameraRegistrator": {}}, "children": [{"name": "Fly",
                "components": {"FlyCamera": {}, "Camera": {"backgroundColor": "#0000FF"}}}]},
            {"name": "GUI", "components": {"Canvas": {}, "Image": {"color": "#FF0000"}},
                "children": [{"name": "Off", "components": {"Image": {"enabled": false}}}]}])");
        Step(2);
        node = Attached<NodraAct_TakeScreenshot>();
        Record(node->ScreenCaptured, "captured");
        Record(node->ScreenSaved, "saved");
        Record(node->Complete, "complete");
    }
    ~ScreenshotTest() override {
        // The engine must go while the GL context is still attached. Left to the base class, it
        // would be destroyed after `window`, which is a member of this class.
        engine.reset();
        Graphics::DetachContext();
    }

    // The node advances when UpdateProgress is called, here once before each frame, until it
    // returns false. The limit of five frames makes a shot that hangs fail its test instead of
    // looping for good.
    void Finish() {
        for (int frame = 0; frame < 5 && node->UpdateProgress(); ++frame) Step();
    }

    // Takes a shot without the interface and reads it back from disk. It needs a save that
    // succeeds, since a failed one leaves FilePath empty.
    Bitmap Shoot() {
        node->In(ObjectAt("GUI"));
        Finish();
        return Bitmap::Decode(ReadFile(node->FilePath()));
    }

    bool InterfaceIsAsBefore() {
        return ComponentAt<Graphic>("GUI").Enabled() && !ComponentAt<Graphic>("Off").Enabled();
    }

    std::vector<std::string> opened;
    std::unique_ptr<PlatformWindow> window;
    std::shared_ptr<Gallery> gallery = std::make_shared<Gallery>();
    // Filled in the constructor after Restart, because a node attached earlier would belong to the
    // engine that Restart replaces.
    Ref<NodraAct_TakeScreenshot> node;
};

TEST_F(ScreenshotTest, AShotLeavesTheInterfaceOutAndASecondDuringItIsIgnored) {
    node->In(ObjectAt("GUI"));
    Step();
    // Sent in the middle of the first shot. Had it been accepted, the events would come twice, or
    // the picture would show the red interface, as nothing is hidden for null.
    node->In(nullptr);
    Finish();
    EXPECT_THAT(heard, ElementsAre("captured", "saved", "complete"));
    // The clock stands at 22:13:20.120 UTC on 14 November 2023. The pattern leaves the last digit
    // of the day, the hour and the minute open, as they depend on the time zone; 20 is the seconds
    // and 12 the hundredths.
    EXPECT_THAT(node->FilePath(), testing::ContainsRegex("/Screenshot_2023-11-1._..-..-20-12\\.png$"));
    EXPECT_THAT(gallery->announced, ElementsAre("file:" + node->FilePath()));
    EXPECT_THAT(Bitmap::Decode(ReadFile(node->FilePath())).Pixel(5, 5), IsColor(Blue));
    EXPECT_TRUE(InterfaceIsAsBefore());

    // Held weakly, so that the test itself doesn't keep the texture alive: the next shot has to
    // let go of it.
    const std::weak_ptr<Texture> first = node->GetTexture();
    Resolve<ScreenshotUserSettings>()->format = ScreenshotFormat::JPEG;
    node->In(nullptr);
    Finish();
    EXPECT_TRUE(first.expired());
    EXPECT_TRUE(node->FilePath().ends_with(".jpg"));
    EXPECT_THAT(Bitmap::Decode(ReadFile(node->FilePath())).Pixel(5, 5), IsColor(Red));
}

TEST_F(ScreenshotTest, AFailedSaveIsNeitherReportedAsSavedNorAnnounced) {
    // With a file in place of the folder, nothing can be created below that path. The picture is
    // still captured, and the shot still completes.
    std::filesystem::remove_all(device.picturesFolder);
    File::WriteAllText(device.picturesFolder, "in the way");
    node->In(ObjectAt("GUI"));
    Finish();
    EXPECT_GT(log.Take(device.picturesFolder), 0);
    EXPECT_THAT(heard, ElementsAre("captured", "complete"));
    EXPECT_THAT(node->FilePath(), IsEmpty());
    EXPECT_THAT(gallery->announced, IsEmpty());
    EXPECT_TRUE(InterfaceIsAsBefore());
}

TEST_F(ScreenshotTest, WithoutACameraThereIsOnlyTheCompletion) {
    Resolve<CameraManager>()->SetActiveCamera(nullptr);
    node->In(ObjectAt("GUI"));
    Finish();
    EXPECT_EQ(log.Take("Can not create screenshot. Can't get active camera."), 1);
    EXPECT_THAT(heard, ElementsAre("complete"));
}

TEST_F(ScreenshotTest, OnlyTheCurrentLanguagesWatermarksAndTheLabelAreDrawn) {
    Directory::CreateDirectory("($builddata)/Localization/German");
    File::WriteAllText("($builddata)/Localization/German/mainDictionary.json",
                       R"({"name": "German", "shortName": "DE", "defaultLan": true})");
    // Each image differs in one respect: German, no language, English, disabled. The first two are
    // to be drawn, and "de" has to match the dictionary's "DE" whatever the case.
    content->Add("resources/ScreenshotDeveloperSettings.json", R"({
        "positionLabeling": {"positionLabel": "EulerAngles"},
        "watermark": {"images": [
            {"language": "de", "position": [0.5, 10], "texture": "art/panels/white.png"},
            {"position": [20, 0.5], "texture": "art/panels/white.png"},
            {"language": "en", "position": [40, 40], "texture": "art/panels/white.png"},
            {"enabled": false, "position": [60, 60], "texture": "art/panels/white.png"}]}})");
    const auto marks = [&] {
        const Bitmap shot = Shoot();
        std::string found;
        // Each point lies 4 pixels inside its image. A coordinate of 0.5 is a share of the 320 by
        // 180 picture, so the first image starts at 160, 10 and the second at 20, 90. White has
        // full red and the blue scene none, so red alone tells them apart.
        for (const auto& [x, y] : {std::pair{164, 14}, {24, 94}, {44, 44}, {64, 64}})
            found += shot.Pixel(x, y).r > 0.9f ? 'x' : '.';
        bool label = false;
        // The text's exact shape doesn't matter: one reddish pixel in this row is enough to show
        // that the label was drawn.
        for (int x = 0; x < 100; ++x) label |= shot.Pixel(x, 142).r > 0.5f;
        return found + (label ? " label" : "");
    };
    // The label doesn't depend on `placeWaterMark`, which is still off here.
    EXPECT_EQ(marks(), ".... label");
    Resolve<ScreenshotUserSettings>()->placeWaterMark = true;
    EXPECT_EQ(marks(), "xx.. label");
}

TEST_F(ScreenshotTest, ThePanelSharesAndOpensOnlyASavedShot) {
    LoadObjects(R"([
        {"name": "Cameras", "components": {"TovraCameraRegistrator": {}}, "children": [{"name": "Fly",
            "components": {"FlyCamera": {}, "Camera": {"backgroundColor": "#0000FF"}}}]},
        {"name": "GUI", "components": {"Canvas": {}, "NodraGraph_ARKelmetScreenShotMain_Component": {
            "Panel": "Panel", "ScreenshotImage": "Panel/Image", "ScreenShareButton": "Panel/Share",
            "OpenButton": "Panel/Open", "ButtonClose": "Panel/Close", "FailureNotice": "Panel/NotSaved"}},
         "children": [{"name": "Panel", "active": false, "children": [{"name": "Image", "components": {"Image": {}}},
            {"name": "Share", "components": {"Image": {}, "Button": {}}},
            {"name": "Open", "components": {"Image": {}, "Button": {}}},
            {"name": "Close", "components": {"Image": {}, "Button": {}}}, {"name": "NotSaved", "active": false}]}]}])");
    Step(2);
    // Straight to the handlers, as if the buttons could be pressed whatever they show.
    const auto click = [&](const char* button) {
        ComponentAt<Button>("Panel/" + std::string(button)).onClick.Raise();
        Step();
    };
    const auto shoot = [&] {
        SignalReceiver::Send(ObjectAt("GUI"), "Create Screenshot");
        Step(5);
        EXPECT_TRUE(ObjectAt("Panel").ActiveSelf());
    };
    // No shot has been taken yet, so these presses must do nothing; the empty lists further down
    // cover them too.
    click("Share");
    click("Open");

    std::filesystem::remove_all(device.picturesFolder);
    File::WriteAllText(device.picturesFolder, "in the way");
    shoot();
    EXPECT_GT(log.Take(device.picturesFolder), 0);
    EXPECT_TRUE(ObjectAt("NotSaved").ActiveSelf());
    EXPECT_FALSE(ComponentAt<Button>("Share").Interactable() || ComponentAt<Button>("Open").Interactable());
    click("Share");
    click("Open");
    EXPECT_THAT(gallery->shared, IsEmpty());
    EXPECT_THAT(opened, IsEmpty());

    // Removing the file lets the pictures folder be made again, and the next shot must also take
    // back the failure notice.
    File::Delete(device.picturesFolder);
    shoot();
    EXPECT_FALSE(ObjectAt("NotSaved").ActiveSelf());
    // An assertion that ends the test, because the next line reads the first element.
    ASSERT_THAT(gallery->announced, testing::SizeIs(1));
    const std::string file = gallery->announced[0].substr(std::string_view("file:").size());
    click("Share");
    click("Open");
    EXPECT_THAT(gallery->shared, ElementsAre(file));
    EXPECT_THAT(opened, ElementsAre(file));

    click("Close");
    EXPECT_FALSE(ObjectAt("Panel").ActiveSelf());
}

TEST_F(ScreenshotTest, ByItselfTheServiceSavesBelowTheUsersPlaceAndPlaysItsSoundOut) {
    const auto shot = Resolve<Screenshot>();
    shot->UserSettings().savePlace = PathMacroNames::MyDocuments;
    shot->DevSettings.localFolder = "Shots";
    shot->AudioNotification().Settings.AfterTaken = LoadAsset<AudioClip>("sounds/shutter.wav");
    Record(shot->OnComplited, "complete");
    shot->TakeScreenshot();
    Step();
    // Released just after completion, while the sound has yet to play out. Its object must still
    // be there two frames later and be gone after another two seconds.
    shot->Release();
    EXPECT_THAT(heard, ElementsAre("complete True"));
    EXPECT_EQ(Directory::GetFiles("($mydocuments)/Shots").size(), 1u);

    Step(2);
    EXPECT_TRUE(Scenes::Find("Screenshot/AudioNotification"));
    StepSeconds(2);
    EXPECT_FALSE(Scenes::Find("AudioNotification"));
}

}  // namespace
}  // namespace Zarn
