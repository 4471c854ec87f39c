/*
 * Starts the application again and again over an installed menu, a damaged one or none, with the
 * server behaving in different ways, and checks which panel or scene the visitor gets. A test sets
 * the fault or damages files, calls Restart and then StartApplication, and waits for an object or
 * scene to appear. Installed files outlive Restart, so the order of rounds matters. Faults are
 * lifted before a retry is tapped, since the retry asks the same server.
 */
#include <functional>

#include "framework/io/directory.h"
#include "framework/io/file.h"
#include "product/loading/install_menu.h"
#include "support/road_fixture.h"

namespace Zarn {
namespace {

using StartTest = RoadTest;

TEST_F(StartTest, AFailedUpdateOffersTheInstalledCopyAndARetry) {
    EnterMenu();
    OfferChanged("menu");
    // ButtonRunOld has to come first: it leaves the old copy in place, so the update is still on
    // offer for the ButtonTryAgain round, which installs it.
    for (const std::string button : {"ButtonRunOld", "ButtonTryAgain"}) {
        server.SetFault(Fault::TooFewBytes);
        Restart();
        StartApplication();
        WaitFor("UpdateFailed");
        server.SetFault(Fault::None);
        Tap("UpdateFailed/Card/Buttons/" + button);
        WaitForScene("menu_scene");
    }

    // The retry installed the offered version, so another start has nothing left to fetch.
    const int downloads = server.Count("GET");
    Restart();
    EnterMenu();
    EXPECT_EQ(server.Count("GET"), downloads);
}

TEST_F(StartTest, ADamagedInstalledMenuIsFetchedAgainOrSaysWhyItCantBe) {
    EnterMenu();
    for (const bool reachable : {true, false}) {
        SCOPED_TRACE(reachable ? "reachable" : "unreachable");
        File::WriteAllText(ContentHelper::GetLocalCacheFolderForWeapon("menu") + "/menu.ab", "damaged");
        server.SetFault(reachable ? Fault::None : Fault::ServerError);
        Restart();
        StartApplication();
        // With the server reachable the damaged file is replaced without a question. Otherwise
        // there is nothing to open, and the visitor is told of the damage, not of a missing
        // connection.
        if (!reachable) {
            WaitFor("Damaged");
            EXPECT_FALSE(Scenes::Find("NoConnection"));
            EXPECT_GE(log.Take("while processing request etag"), 1);
            server.SetFault(Fault::None);
            Tap("Damaged/Card/Buttons/ButtonTryAgain");
        }
        WaitForScene("menu_scene");
        EXPECT_EQ(log.Take("menu.ab"), 1);
        EXPECT_EQ(log.Take("no main menu scene loaded!"), 0);
    }
}

TEST_F(StartTest, AServerThatSaysNothingHoldsAStartForAFewSecondsAtMost) {
    // The round without a copy ends by installing one, so it can't come second.
    for (const bool installed : {false, true}) {
        SCOPED_TRACE(installed ? "installed" : "first start");
        if (installed) EnterMenu();
        server.SetFault(Fault::Silence);
        Restart();
        StartApplication();
        const double start = Time::RealNow();
        // Without a copy, the visitor hears that the server is slow; with one, the copy opens.
        WaitFor(installed ? "Intro" : "SlowServer");
        EXPECT_LT(Time::RealNow() - start, InstallMenu::PatienceSeconds + 1);
        server.SetFault(Fault::None);
        if (!installed) {
            Tap("SlowServer/Card/Buttons/ButtonTryAgain");
            WaitForScene("menu_scene");
        }
        Restart();
    }
}

TEST_F(StartTest, AFirstStartTellsABrokenServerFromNoConnection) {
    const std::pair<Fault, const char*> cases[] = {
        {Fault::NotFound, "ServerTrouble"},    {Fault::ServerError, "ServerTrouble"},
        {Fault::Unavailable, "ServerTrouble"}, {Fault::SignIn, "ServerTrouble"},
        {Fault::NoLength, "ServerTrouble"},    {Fault::Endless, "ServerTrouble"},
        {Fault::TooFewBytes, "ServerTrouble"},
    };
    for (const auto& [fault, panel] : cases) {
        SCOPED_TRACE(static_cast<int>(fault));
        server.SetFault(fault);
        Restart();
        StartApplication();
        WaitFor(panel);
        EXPECT_FALSE(IsShown("NoConnection"));
        EXPECT_EQ(TextAt("ServerTrouble/Card/Title"), "The server has a problem");
        // Which of these lines is logged depends on the fault, so their number is not checked.
        log.Take("while processing request etag");
        log.Take("Can't unpack");
    }
    HostInfoService::Instance().SetHostURL(FaultyServer::RefusingUrl());
    Restart();
    // Set on both sides of Restart, so that the refusing address holds for the start whatever
    // Restart does to it.
    HostInfoService::Instance().SetHostURL(FaultyServer::RefusingUrl());
    StartApplication();
    WaitFor("NoConnection");
    EXPECT_FALSE(IsShown("ServerTrouble"));
    log.Take("while processing request etag");
}

TEST_F(StartTest, AnInstalledMenuLeadsToAWorkingMenuWhateverIsInItsPlace) {
    EnterMenu();
    const std::string folder = ContentHelper::GetLocalCacheFolderForWeapon("menu");
    const struct {
        const char* name;
        std::function<void()> damage;
        bool online;
    } cases[] = {
        {"a file in place of the folder",
         [&] {
             Directory::Delete(folder, true);
             File::WriteAllText(folder, "x");
         },
         true},
        {"a folder in place of the package",
         [&] {
             File::Delete(folder + "/menu.ab");
             Directory::CreateDirectory(folder + "/menu.ab/x");
         },
         true},
        {"no list of its files, offline", [&] { File::Delete(folder + "/desc.xml"); }, false},
    };
    // Each case damages what the EnterMenu at the end of the one before has left working. In the
    // offline case only desc.xml is gone, so the package itself can still be opened.
    for (const auto& [name, damage, online] : cases) {
        SCOPED_TRACE(name);
        damage();
        Restart();
        if (!online) HostInfoService::Instance().SetHostURL(FaultyServer::RefusingUrl());
        StartApplication();
        WaitForScene("menu_scene");
        log.Take("while processing request etag");
        log.Take("menu.ab");
        Restart();
        EnterMenu();
    }
    // Nor is a start that follows one that ended well told of installs that were cut off.
    EXPECT_EQ(log.Take("which an install that was cut off left"), 0);
}

TEST_F(StartTest, ANewVersionDiscardsOlderPackagesAndIntroducesItselfOnce) {
    Directory::CreateDirectory("($persistent)/3dcontent/0.9.0/akm");
    // Nothing is wiped between the rounds, so the second start of the same version must open the
    // intro without About and ButtonWhatsNew.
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
