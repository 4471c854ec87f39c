/*
 * Tests what happens from launch to the first scene: how long loading is held back, and how
 * language and quality are chosen and kept. The device or the simulated phone is set up before
 * LoadFirstScene, because the waiting time is counted from there. Restart keeps stored choices
 * while Reinstall begins afresh, and the first-start tests rest on that difference. The last two
 * tests call static functions and need no fixture.
 */
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "framework/localization/localization.h"
#include "product/services/main_init.h"
#include "product/services/platform_mask.h"
#include "product/services/quality.h"
#include "support/product_fixture.h"

namespace Zarn {
namespace {

class Gate : public ProductTest {
protected:
    /// Seconds until it opens, or the limit.
    double WaitForIt(double limit = 15) {
        // Counted from the call, so 0 means the gate was already open, and the limit or more means
        // it stayed shut. The default of 15 lies above the latest opening expected below, 10.5.
        const double start = Time::Now();
        while (!*MainInit::ContinueLoading && Time::Now() - start < limit) Step();
        return Time::Now() - start;
    }
};

TEST_F(Gate, OpensAtOnceOnTheDesktop) {
    LoadFirstScene();
    EXPECT_EQ(WaitForIt(), 0);
}

TEST_F(Gate, OpensASecondAfterTheRegistrationOrAtTheTimeOut) {
    // Registration after 3 s opens the gate at 3 + 1 = 4. At 9.5 s it is still in time, and the
    // extra second may run past the time-out, to 10.5. At 12 s it is too late, and a failure does
    // not open the gate sooner: both give 10.
    const std::pair<StandInServer::Conduct, double> cases[] = {
        {{.seconds = 3}, 4}, {{.seconds = 9.5}, 10.5}, {{.seconds = 12}, 10}, {{.fails = true}, 10}};
    for (const auto& [registration, seconds] : cases) {
        RestartOnAndroid();
        phone->conduct["register"] = registration;
        LoadFirstScene();
        EXPECT_NEAR(WaitForIt(), seconds, 0.1);
        EXPECT_FALSE(Shown("PushPanel"));
    }
}

TEST_F(Gate, WaitsUntilANotificationHasBeenConfirmed) {
    RestartOnAndroid();
    phone->Write("notification.txt", AsBytes("A new exhibit"));
    LoadFirstScene();
    Step(10);
    PhoneServices::Current().push->received.Raise({{.title = "No text"}});
    // The panel holds the gate even beyond the 10 seconds at which a missing registration would
    // let it open. The later message without a text must not replace the one on show.
    EXPECT_GE(WaitForIt(), 15);
    EXPECT_EQ(TextAt("PushPanel/Card/Text"), "A new exhibit");

    Tap("ButtonConfirm");
    EXPECT_EQ(WaitForIt(), 0);
    EXPECT_FALSE(Shown("PushPanel"));
}

TEST_F(Gate, ANotificationTooLongToReadIsCutAndOneTooLargeToSendNeverComes) {
    RestartOnAndroid();
    phone->Write("notification.txt", AsBytes(std::string(3000, 'a')));
    LoadFirstScene();
    Step(120);
    const std::string shown = TextAt("PushPanel/Card/Text");
    // The ellipsis is the 2000th character, but it takes 3 bytes in UTF-8, so the size in bytes is
    // 1999 + 3 = 2002.
    EXPECT_EQ(shown.size(), 1999 + std::string_view("…").size());
    EXPECT_TRUE(shown.starts_with("aaa") && shown.ends_with("a…")) << shown;
    log.Take("received notification");
    log.Take("aaa!");

    RestartOnAndroid();
    phone->Write("notification.txt", AsBytes(std::string(5000, 'b')));
    LoadFirstScene();
    EXPECT_NEAR(WaitForIt(), 1, 0.1);
    EXPECT_EQ(log.Take("The waiting notification is not delivered"), 1);
    EXPECT_TRUE(phone->Read("notification.txt").empty());
    EXPECT_FALSE(Shown("PushPanel"));
}

using FirstStart = ProductTest;

TEST_F(FirstStart, TakesTheDevicesLanguageIfThereIsSuchAndKeepsIt) {
    for (const auto& [spoken, chosen] : {std::pair("Finnish", "English"), {"German", "German"}}) {
        device.systemLanguage = spoken;
        // Clears the language kept from the round before, so that German is judged as on a first
        // start.
        Reinstall();
        LoadFirstScene();
        device.systemLanguage = "Russian";
        Restart();
        LoadFirstScene();
        EXPECT_EQ(Service<Localization>().CurrentLanguage()->name, chosen);
    }
}

TEST_F(FirstStart, ChoosesTheQualityByMemoryAndAppliesItToEveryScene) {
    device.memoryMegabytes = 900;
    Restart();
    LoadFirstScene();
    EXPECT_EQ(Stored("QualitySettings"), R"({"quality":"Low"})");

    // Plenty of memory now, yet the checks below still expect the effects of Low: the stored
    // choice wins over a new measurement.
    device.memoryMegabytes = device.graphicsMemoryMegabytes = 1 << 20;
    Restart();
    LoadFirstScene();
    LoadFirstScene();
    // Eye is inactive and nested in a scene loaded later; the quality must reach it there too.
    LoadObjects(R"([{"name": "SceneRoot", "children": [
        {"name": "Eye", "active": false, "components": {"Camera": {}, "ColorGrading": {}}}]}])");
    EXPECT_FALSE(ComponentAt<ColorGrading>("Eye").Enabled());
    EXPECT_GT(Graphics::TextureLimit(), 0);

    // Case does not matter in the name. Ultra is unknown and leaves High in force.
    Service<QualitySettingsManager>().SetQuality("hIGH");
    Service<QualitySettingsManager>().SetQuality("Ultra");
    EXPECT_TRUE(ComponentAt<ColorGrading>("Eye").Enabled());
    EXPECT_EQ(Graphics::TextureLimit(), 0);
}

TEST(QualityTable, GivesTheFirstEntryThatIsLargeEnoughOrElseTheLast) {
    using enum QualityPreset;
    const std::vector<QualityItem> table{{1024, {{128, Low}, {512, Middle}}},
                                         {4096, {{256, Middle}, {4096, High}}}};
    // Limits are inclusive, and memory picks the row before graphics memory picks the preset. 3000
    // and 512 go to the 4096 row, exceed 256 and get High. 1000 and 900 stay in the 1024 row,
    // where nothing is large enough, and get its last entry, Middle. 9000 fits no row and falls to
    // the last one.
    const std::tuple<int, int, QualityPreset> cases[] = {{1000, 100, Low},   {1024, 128, Low},
                                                         {3000, 512, High},  {1000, 900, Middle},
                                                         {9000, 10, Middle}, {9000, 9000, High}};
    for (const auto& [ram, vram, preset] : cases) {
        EXPECT_EQ(QualitySettingsMatrix::GetQuality(table, ram, vram), preset) << ram << " " << vram;
    }
    EXPECT_EQ(QualitySettingsMatrix::GetQuality({}, 1, 1), Undefined);
}

TEST(PlatformMasks, MobileStandsForBothPhones) {
    EXPECT_TRUE(PlatformMask::Allows(16, "iOS"));
    EXPECT_TRUE(PlatformMask::Allows(16, "Android"));
    EXPECT_FALSE(PlatformMask::Allows(16, "WebGL"));
    EXPECT_FALSE(PlatformMask::Allows(4, "Mobile"));
    // A mask with every bit set still refuses a name it does not know.
    EXPECT_FALSE(PlatformMask::Allows(-1, "Toaster"));
}

}  // namespace
}  // namespace Zarn
