/*
 * Plays visits on a disk that is full or read-only, and checks that saved progress and installed
 * content outlast the trouble. Each test gets a 16 MB tmpfs over its data folder, in mounts
 * private to the process, so the errors come from the kernel itself. SetTrouble and LeaveFree then
 * change the disk between or during visits, and the scripts given to Play check what the visitor
 * sees. The tests about free space skip the read-only case.
 */
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <fstream>
#include <regex>

#include "engine/scene/scenes.h"
#include "engine/ui/graphics/text.h"
#include "product/progress/glory_points.h"
#include "support/visit.h"

namespace Zarn {
namespace {

enum class Trouble { Full, ReadOnly };

/// Gives this process mounts of its own. Anyone but root needs a user namespace for that.
bool TakePrivateMounts() {
    if (unshare(CLONE_NEWNS) != 0) {
        // Read before unshare, as the new user namespace shows an overflow id until the maps are
        // written. For user 1000 the line is "0 1000 1": root inside is 1000 outside, for one id.
        const std::string user = Format("0 {0} 1", getuid()), group = Format("0 {0} 1", getgid());
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        // The kernel refuses an unprivileged write to gid_map until setgroups is denied.
        std::ofstream("/proc/self/setgroups") << "deny";
        std::ofstream("/proc/self/uid_map") << user;
        std::ofstream("/proc/self/gid_map") << group;
    }
    // A new namespace can still pass mounts on to the one it was copied from; private ones keep
    // the tmpfs from showing there.
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

/// The data folder is a small file system of its own, which really fills up and really turns read-only.
class BadDisk : public testing::TestWithParam<Trouble> {
protected:
    void SetUp() override {
        // The order matters: without private mounts the tmpfs is not mounted at all, rather than
        // over a folder that others can see.
        if (!TakePrivateMounts() || mount("data", data.Path().c_str(), "tmpfs", 0, "size=16m") != 0)
            GTEST_SKIP() << "This machine allows no private mounts";
        visit.emplace(Options{.dataFolder = data.Path()});
    }
    void TearDown() override {
        // The visit has to go first, since a file it still held open would make umount fail as
        // busy.
        visit.reset();
        umount(data.Path().c_str());
    }

    void SetTrouble(bool trouble) {
        const std::string ballast = data.Path() + "/ballast";
        if (GetParam() == Trouble::ReadOnly) {
            // Leaving out MS_RDONLY makes the disk writable again. The kernel refuses to turn it
            // read-only while a file is open for writing, so the tests quit the visit first or
            // have not started it.
            ASSERT_EQ(
                mount(nullptr, data.Path().c_str(), nullptr, MS_REMOUNT | (trouble ? MS_RDONLY : 0), nullptr),
                0);
        } else if (trouble) {
            // As large as the whole file system, so the write runs out of room and leaves none;
            // the stream takes the failure without throwing.
            std::ofstream(ballast) << std::string(16 << 20, 'x');
        } else {
            std::filesystem::remove(ballast);
        }
    }

    std::string Complaint() const {
        return GetParam() == Trouble::Full ? "No space left on device" : "Read-only file system";
    }

    TemporaryFolder data;
    std::optional<Visit> visit;
};

TEST_P(BadDisk, GivesErrorsAndLosesNothingThatWasSaved) {
    visit->Play("home\n tap akm/ButtonDownload\n see akm/ButtonPlay");
    Visit::Resolve<GloryPointsManager>()->AddGloryPoints(70);
    visit->Quit();

    SetTrouble(true);
    visit->log.Allow(Complaint());
    visit->Play("home");
    // These 5 points can't reach the disk, which is why the last check expects 70 and not 75.
    Visit::Resolve<GloryPointsManager>()->AddGloryPoints(5);
    EXPECT_TRUE(visit->log.TakeLine("Fail to save 'GloryPointsSettings'"));
    visit->Play(Format("tap mosin/ButtonDownload\n logged \"{0}\"\n home\n gone mosin/ButtonPlay",
                       // A full disk is found before the download.
                       GetParam() == Trouble::Full ? "Not enough space" : Complaint()));
    visit->Play("tap akm/ButtonPlay\n scene akm_menu_scene");
    visit->Quit();

    SetTrouble(false);
    visit->Play("home\n see akm/ButtonPlay\n tap mosin/ButtonDownload\n see mosin/ButtonPlay");
    EXPECT_EQ(Visit::Resolve<GloryPointsManager>()->CurrentGloryPointsValue(), 70);
}

TEST_P(BadDisk, AFirstStartSaysWhyItFailsAndSpoilsNoLaterOne) {
    SetTrouble(true);
    visit->log.Allow("");
    const auto run = [&] {
        visit->Start();
        // ASSERT_TRUE needs a function without a result, and leaves just the lambda. EXPECT_THROW
        // then fails as well, since nothing was thrown.
        ASSERT_TRUE(visit->HasQuit());
        visit->Running().Run();
    };
    EXPECT_THROW(run(), IOException);
    visit.emplace(Options{.dataFolder = data.Path()});

    SetTrouble(false);
    visit->Play("home");
}

/// Leaves that much free space on the small file system, about.
void LeaveFree(const std::string& folder, std::uintmax_t bytes) {
    // An earlier ballast must be removed first: it counts as used here, but opening the file
    // empties it. With 16 MB available and 2 to leave, 14 are written; with less available than
    // asked, nothing is, where the unsigned difference would wrap round.
    const std::uintmax_t available = std::filesystem::space(folder).available;
    std::ofstream(folder + "/ballast") << std::string(available > bytes ? available - bytes : 0, 'x');
}

std::string LabelOf(const std::string& path) {
    // An object or text that is missing gives an empty label, which matches none of the patterns.
    const SceneObject* found = Scenes::Find(path);
    const Text* text = found ? found->GetComponentInChildren<Text>() : nullptr;
    return text ? text->GetText() : "";
}

TEST_P(BadDisk, TooLittleSpaceIsSaidWithHowMuchMoreAndLeavesTheInstalledCopy) {
    if (GetParam() != Trouble::Full) GTEST_SKIP() << "Only a full disk lacks space";
    constexpr std::uintmax_t Megabyte = 1 << 20;
    const std::regex needed(R"(The museum needs [1-3] MB more of free space on this device\. .*)");
    LeaveFree(data.Path(), 2 * Megabyte);
    // Nothing is installed on the new disk yet, so there is no old copy to offer.
    visit->Play("see NoSpace\n gone NoSpace/ButtonRunOld\n shot no_space/first_start.png");
    EXPECT_TRUE(std::regex_match(LabelOf("NoSpace/Card/Text"), needed)) << LabelOf("NoSpace/Card/Text");
    std::filesystem::remove(data.Path() + "/ballast");
    visit->Play("tap NoSpace/ButtonTryAgain\n home\n tap akm/ButtonDownload\n see akm/ButtonPlay");
    visit->Quit();

    LeaveFree(data.Path(), Megabyte);
    visit->Play(
        "republish /akm/\n home\n tap akm/ButtonUpdate\n tap Update/ButtonConfirm\n see akm/Failed\n"
        "shot no_space/update.png");
    const std::string label = LabelOf("akm/Failed");
    EXPECT_TRUE(std::regex_match(label, std::regex("Not enough space: [1-3] MB more needed"))) << label;
    visit->Play("tap akm/ButtonUpdate\n tap Update/ButtonRunOld\n scene akm_menu_scene");

    // A disk that fills up while the download is under way.
    std::filesystem::remove(data.Path() + "/ballast");
    // The download is stalled before the disk is filled, so it is already past the check of the
    // free space and meets the error while writing.
    visit->Play(
        "home\n stall /akm/\n tap akm/ButtonUpdate\n tap Update/ButtonConfirm\n see akm/Progress\n wait 1");
    LeaveFree(data.Path(), 0);
    visit->log.Allow(Complaint());
    visit->Play("flow\n see akm/Failed\n logged \"No space left on device\"");
    const std::string late = LabelOf("akm/Failed");
    // There is a megabyte less free than in the update above, so the figure may be one higher.
    EXPECT_TRUE(std::regex_match(late, std::regex("Not enough space: [1-4] MB more needed"))) << late;
    visit->Play("tap akm/ButtonUpdate\n tap Update/ButtonRunOld\n scene akm_menu_scene");
}

TEST_P(BadDisk, UpdatesThatFitOneByOneButNotTogetherTakeTurns) {
    if (GetParam() != Trouble::Full) GTEST_SKIP() << "Only a full disk lacks space";
    visit->Play(
        "home\n tap akm/ButtonDownload\n tap mosin/ButtonDownload\n see akm/ButtonPlay\n see "
        "mosin/ButtonPlay");
    visit->Quit();

    // Each has room for itself, twice its package and a little, but not for both at once.
    LeaveFree(data.Path(), 4 << 20);
    // Which of the two goes first is left open; both have to end up playable without a failure on
    // either card.
    visit->Play(
        "republish /akm/\n republish /mosin/\n home\n see akm/ButtonUpdate\n see mosin/ButtonUpdate\n"
        "tap ButtonUpdateAll\n see akm/ButtonPlay\n see mosin/ButtonPlay\n gone akm/Failed\n gone "
        "mosin/Failed\n"
        "requests GET /akm/ 2 2\n requests GET /mosin/ 2 2");
}

INSTANTIATE_TEST_SUITE_P(, BadDisk, testing::Values(Trouble::Full, Trouble::ReadOnly),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace
}  // namespace Zarn
