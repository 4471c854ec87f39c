#include "framework/io/directory.h"
#include "framework/io/file.h"
#include "support/road_fixture.h"

namespace Zarn {
namespace {

using StartTest = RoadTest;

TEST_F(StartTest, AFailedUpdateOffersTheInstalledCopyAndARetry) {
    EnterMenu();
    OfferChanged("menu");
    for (const std::string button : {"ButtonRunOld", "ButtonTryAgain"}) {
        server.SetFault(Fault::TooFewBytes);
        Restart();
        StartApplication();
        WaitFor("UpdateFailed");
        server.SetFault(Fault::None);
        Tap("UpdateFailed/Card/Buttons/" + button);
        WaitForScene("menu_scene");
    }

    const int downloads = server.Count("GET");
    Restart();
    EnterMenu();
    EXPECT_EQ(server.Count("GET"), downloads);
}

TEST_F(StartTest, ADamagedInstalledMenuCanBeDownloadedAgain) {
    EnterMenu();
    File::WriteAllText(ContentHelper::GetLocalCacheFolderForWeapon("menu") + "/menu.ab", "damaged");
    Restart();
    StartApplication();
    WaitFor("NoConnection");
    EXPECT_EQ(log.Take("menu.ab") + log.Take("no main menu scene loaded!"), 2);
    Tap("NoConnection/Card/Buttons/ButtonTryAgain");
    WaitForScene("menu_scene");
}

TEST_F(StartTest, ANewVersionDiscardsOlderPackagesAndIntroducesItselfOnce) {
    Directory::CreateDirectory("($persistent)/3dcontent/0.9.0/akm");
    for (const bool first : {true, false}) {
        StartApplication();
        WaitFor("Intro");
        EXPECT_EQ(IsShown("Intro/Card/About"), first);
        EXPECT_EQ(IsShown("ButtonWhatsNew"), first);
        Restart();
    }
    EXPECT_FALSE(Directory::Exists("($persistent)/3dcontent/0.9.0"));
}

}  // namespace
}  // namespace Zarn
