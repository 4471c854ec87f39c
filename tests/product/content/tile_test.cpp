/*
 * Plays the menu as a visitor would: taps objects by their path, lets the work settle, and reads
 * back which state a tile shows. Downloads come from the fixture's server, whose fault is set
 * before the step that should meet it. A Restart() followed by EnterMenu() begins a new run over
 * what the last one stored, which is how the tests tell what is kept from what is only on screen.
 */
#include "engine/core/strings.h"
#include "framework/io/file.h"
#include "product/content/install_with_modern_gui.h"
#include "product/content/main_menu_lists.h"
#include "product/progress/glory_content.h"
#include "product/progress/glory_points.h"
#include "support/road_fixture.h"

namespace Zarn {
namespace {

class TileTest : public RoadTest {
protected:
    /// The state that the visitor sees, which is the last one shown.
    static std::string StateOf(const std::string& tile) {
        // Stays empty when no active child has a Badge. The loop doesn't stop at the first match,
        // because states can lie over each other: after a failed update both ButtonUpdate and
        // Failed are active, and Failed, the later child, is the answer.
        std::string state;
        for (const auto& child : ObjectAt("Content/" + tile).Children()) {
            if (child->ActiveSelf() && child->Find("Badge")) state = child->Name();
        }
        return state;
    }

    // Runs until the work has ended, so a test that looks at a download midway uses Tap() and
    // waits for a condition instead.
    void TapAndSettle(const std::string& path) {
        Tap(path);
        Settle();
    }
};

TEST_F(TileTest, AChangedPackageIsAnUpdateUntilThatHasReallyBeenInstalled) {
    EnterMenu();
    TapAndSettle("Content/akm");
    EXPECT_EQ(StateOf("akm"), "ButtonPlay");

    OfferChanged("akm");
    Restart();
    EnterMenu();
    // Each turn first checks what the turn before left, then tries again. So the first turn sees a
    // plain ButtonUpdate, the three after it see Failed with the update still on offer, and the
    // success of the last is checked after the loop.
    for (const Fault fault : {Fault::TooFewBytes, Fault::NoLength, Fault::Endless, Fault::None}) {
        EXPECT_TRUE(IsShown("akm/ButtonUpdate"));
        EXPECT_EQ(StateOf("akm"), fault == Fault::TooFewBytes ? "ButtonUpdate" : "Failed");
        server.SetFault(fault);
        // This tap only brings up the question; the update starts once it is confirmed.
        TapAndSettle("Content/akm");
        TapAndSettle("Update/Card/Buttons/ButtonConfirm");
    }
    EXPECT_EQ(StateOf("akm"), "ButtonPlay");
}

TEST_F(TileTest, ADownloadGoesOnWhileTheVisitorIsElsewhere) {
    EnterMenu();
    server.SetFault(Fault::Stall);
    Tap("Content/akm");
    // Three characters are a two-digit percentage, such as "49%", so the download is well under
    // way before the visitor leaves. The stall then holds it near the half, where it must still be
    // on return.
    StepUntil([] { return TextAt("akm/Progress/Badge/Label").size() == 3; });
    Tap("Content/pm");
    WaitFor("ButtonBack");
    Tap("ButtonBack");
    WaitFor("akm/Progress");
    EXPECT_THAT(TextAt("akm/Progress/Badge/Label"), testing::AnyOf("49%", "50%"));

    // No further tap: the same download has to finish by itself.
    server.SetFault(Fault::None);
    Settle();
    EXPECT_EQ(StateOf("akm"), "ButtonPlay");
}

TEST_F(TileTest, OfTwoTilesTappedInOneFrameTheFirstOpensAndTheSecondDoesNothing) {
    EnterMenu();
    // Installed beforehand, so that a tap on either tile would open it at once.
    TapAndSettle("Content/akm");
    for (const auto& [first, second] : {std::pair("akm", "pm"), std::pair("pm", "akm")}) {
        SCOPED_TRACE(first);
        // The clicks are run on the components, with no step between them, so both fall into one
        // frame. Both orders are tried, so the winner is the first click and not a certain tile.
        ObjectAt(Format("Content/{0}", first)).GetComponent<InstallWithModernGUI>()->RunClick();
        ObjectAt(Format("Content/{0}", second)).GetComponent<InstallWithModernGUI>()->RunClick();
        WaitFor("ButtonBack");
        EXPECT_TRUE(Scenes::IsLoaded(Format("{0}_menu_scene", first)));
        Tap("ButtonBack");
        WaitFor("Content/akm");
        Settle();
    }
}

TEST_F(TileTest, BuyingSpendsOnceAndDoesNotOpen) {
    EnterMenu();
    // Enough for maksim at 1500, until pph is bought: 1600 falls to 1100, and the label of maksim
    // turns from an offer into what it needs.
    Resolve<GloryPointsManager>()->AddGloryPoints(1600);
    Step(2);
    EXPECT_EQ(TextAt("maksim/ButtonPrice/Badge/Label"), "Unlock for 1500");

    TapAndSettle("Content/pph");
    EXPECT_EQ(TextAt("Points/Label"), "1100");
    EXPECT_EQ(TextAt("maksim/ButtonPrice/Badge/Label"), "Needs 1500 points");
    // The message holds the lock.
    ComponentAt<UpdateAllUI>("ButtonUpdateAll").OnClick();
    TapAndSettle("PointsMessage/Card/Buttons/ButtonClose");
    // Bought, but not downloaded, neither by the purchase nor by the click on ButtonUpdateAll
    // under the message.
    EXPECT_EQ(StateOf("pph"), "ButtonDownload");

    Restart();
    EnterMenu();
    EXPECT_EQ(StateOf("pph"), "ButtonDownload");
    EXPECT_EQ(StateOf("maksim"), "ButtonPrice");
}

TEST_F(TileTest, APricedWeaponThatComesWithAnUpdateIsFreeForEarlierVisitors) {
    // This stored entry makes the visitor an earlier one. pph, which it names, keeps its price,
    // while maksim, which it doesn't, comes free; without such an entry maksim has its price, as
    // in the test above.
    Resolve<GloryContentManagerWrapper>()->LockContent("pph", false);
    Restart();
    EnterMenu();
    EXPECT_EQ(StateOf("pph"), "ButtonPrice");
    EXPECT_EQ(StateOf("maksim"), "ButtonDownload");
}

TEST_F(TileTest, TwoShortHoldsDoNotAddUpToADeletion) {
    EnterMenu();
    TapAndSettle("Content/akm");
    auto& tile = ComponentAt<InstallWithModernGUI>("Content/akm");
    // Were the holds added up, the second would reach 2.0 seconds, more than the 1.6 that suffice
    // at the end, and the check at the start of the third turn would find the dialog.
    for (const double seconds : {1.0, 1.0, 1.6}) {
        EXPECT_FALSE(IsShown("Dialogs/Delete"));
        tile.StartHoldingPress();
        StepSeconds(seconds);
        tile.StopHoldingPress();
    }
    EXPECT_TRUE(IsShown("Dialogs/Delete"));
}

TEST_F(TileTest, DamagedInstalledFilesLeadBackToAWorkingMenuThatOffersThemAgain) {
    EnterMenu();
    TapAndSettle("Content/akm");
    const std::string folder = ContentHelper::GetLocalCacheFolderForWeapon("akm");
    const std::string menu(Assets::NameOf(SceneNamesHelper::GetMenuSceneName("akm")));
    for (const char* damaged : {"main.ab", "load_scene.ab"}) {
        SCOPED_TRACE(damaged);
        File::WriteAllText(folder + "/" + damaged, "damaged");
        TapAndSettle("Content/akm");
        // Take() gives the number of matching entries, so the damage must be logged exactly once.
        EXPECT_EQ(log.Take(damaged), 1);
        // Nor is the main package left open.
        EXPECT_EQ(Assets::FindScene(menu).source, nullptr);
        EXPECT_TRUE(IsShown("Dialogs/Damaged"));
        EXPECT_EQ(StateOf("akm"), "ButtonDownload");
        TapAndSettle("Dialogs/Damaged/Card/Buttons/ButtonClose");
        EXPECT_FALSE(IsShown("Dialogs/Damaged"));

        // Downloads the package afresh, which also gives the next turn a whole copy to damage.
        TapAndSettle("Content/akm");
        EXPECT_EQ(StateOf("akm"), "ButtonPlay");
    }
}

TEST_F(TileTest, ListsKeepTheirOrderAndAnUnknownOrDisabledWeaponDoesNothing) {
    const std::string bare = WeaponWithoutContent();
    LoadCanvas(Replace(R"([
        {"template": "templates/scene_services.tovra"},
        {"name": "Tile", "template": "menu/tile.tovra"},
        {"name": "Link", "active": false,
         "components": {"Text": {}, "OpenURL": {}, "MainMenuOpenURLTemplate": {"textName": "."}}},
        {"name": "Content", "components": {
            "InstallSystemsList": {}, "MainMenuItemsList": {"panel": "."},
            "MainMenuWeaponsList": {"itemTemplate": "Tile", "panel": ".", "weaponItems": [
                {"index": 2, "bundleID": "sling"}, {"index": 2, "bundleID": "akm", "disable": true},
                {"index": 1, "bundleID": "BARE"}]}},
         "children": [{"name": "News", "components": {"MainMenuOpenURL": {"template": "Link", "nameItem": "Read"}}}]}])",
                       "BARE", bare));
    Settle();

    std::vector<std::string> names;
    for (const auto& child : ObjectAt("Content").Children()) names.push_back(child->Name());
    // The child that was there stays first. The weapons follow by index, bare with 1 before the
    // two with 2, which keep the order of the list. The link made from the template comes last,
    // under the name of the object that asked for it.
    EXPECT_THAT(names, testing::ElementsAre("News", bare, "sling", "akm", "News"));
    EXPECT_EQ(StateOf(bare) + StateOf("sling") + StateOf("akm"), "UnavailableButtonError");
    EXPECT_EQ(ObjectAt("Content").Child(4).GetComponent<Text>()->GetText(), "Read");
    EXPECT_EQ(log.Take("[sling]") + log.Take("status 404"), 3);
}

TEST_F(TileTest, TheModeChoiceCountsDownOnlyOnce) {
    EnterMenu();
    // Left alone, the first opening closes within 10.1 seconds; the second must stay open for as
    // long.
    for (const bool first : {true, false}) {
        ObjectAt("ModeChoice").SetActive(true);
        StepSeconds(10.1);
        EXPECT_EQ(IsShown("ModeChoice"), !first);
    }
    EXPECT_EQ(TextAt("ButtonGame/Label"), "Game");
}

}  // namespace
}  // namespace Zarn
