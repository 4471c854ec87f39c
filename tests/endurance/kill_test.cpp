/*
 * Kills a child process with SIGKILL again and again while it saves progress and installs
 * packages, then starts the application in the parent on the same data folder to see what is left.
 * The child tells its points and medals through shared memory, and the parent compares them with
 * what the next start loads. A package that counts as installed must hold the files of the one
 * version its descriptor's tag names. Rounds build on one another's data, except that every ninth
 * begins from a cleared folder.
 */
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <random>

#include "engine/core/md5.h"
#include "framework/launcher/file_installer.h"
#include "product/content/content_helper.h"
#include "product/content/weapon_content.h"
#include "product/progress/achievements_settings_manager.h"
#include "product/progress/glory_points.h"
#include "support/content_packages.h"
#include "support/visit.h"

namespace Zarn {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int FilesPerPackage = 12;
/// The tiles ask for packages that this server lacks.
constexpr char NotServed[] = "status 404] while processing request etag";
// Only the first letter counts: FilesOf fills the files with it and the constructor takes its
// character code as a length, so two names with the same first letter would give identical
// packages.
const std::string Versions[] = {"a", "b"};

/// What the doomed process has got done, in memory that outlasts it.
struct Tally {
    // Cleared by the parent before each fork and set by the child once its first visit has played;
    // RunAndKill polls it.
    std::atomic<bool> atWork;
    std::atomic<int> points;
    std::atomic<int> medals;
};

// Both versions use the same names, "0.ab" to "11.ab", so a file left over from the other version
// shows only in its bytes.
std::map<std::string, std::string> FilesOf(const std::string& version) {
    std::map<std::string, std::string> files;
    for (int i = 0; i < FilesPerPackage; ++i) files[Format("{0}.ab", i)] = std::string(10'000, version[0]);
    return files;
}

/// The version whose package the server calls so; empty for none.
std::string VersionTagged(const std::string& tag) {
    for (const std::string& version : Versions) {
        if (tag == '"' + Md5::Of(ContentPackage(FilesOf(version))) + '"') return version;
    }
    return "";
}

int Points() { return Visit::Resolve<GloryPointsManager>()->CurrentGloryPointsValue(); }
int Medals() {
    return Visit::Resolve<AchievementsSettingsManager>()->GetOrCreateWeaponData("pm").HasAssembledCount;
}

class Kills : public testing::Test {
protected:
    /// Offers two versions of the menu and of a weapon, each below its name.
    Kills() {
        const fs::path menu = fs::path(BuildFolder()) / "served/1.0.0/menu/android/data.bin";
        // The padding's length is the letter's character code: 97 zero bytes for "a", 98 for "b".
        for (const std::string& version : Versions) {
            const fs::path root = fs::path(served.Path()) / version;
            fs::create_directories(root / "1.0.0/menu/android");
            // Padding changes the package's tag and nothing else.
            std::ofstream(root / "1.0.0/menu/android/data.bin")
                << std::string(version[0], '\0') << AsText(ReadFile(menu));
            std::ofstream(root / "akm.bin") << ContentPackage(FilesOf(version));
        }
    }
    ~Kills() override { munmap(&tally, sizeof tally); }

    /// Starts, which installs or updates the menu; then saves, installs, updates and deletes without end.
    [[noreturn]] void Toil(int round) noexcept {
        // The loop below has no end of its own, so the kernel kills the child should the parent
        // die first. As Toil is noexcept, an exception ends the child too, instead of unwinding
        // into the parent's test code.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const ContentServer server(served.Path());
        Visit visit({.dataFolder = data.Path(), .contentHost = server.Url() + "/" + Versions[round % 2]});
        visit.log.Allow(NotServed);
        visit.Play("see akm");
        tally.atWork = true;
        for (int turn = round;; ++turn) {
            const std::string& version = Versions[turn % 2];
            FileInstaller installer;
            float progress = 0;
            installer.In(Format("{0}/{1}/akm.bin", server.Url(), version), "",
                         ContentHelper::GetLocalCacheFolderForWeapon("akm"), "akm", "akm", version, progress);
            while (installer.UpdateProgress(progress)) {
                // The gain comes before the tally, so a kill between the two leaves the tally one
                // behind, say 8 saved and 7 told. CheckNextStart allows just that one; telling
                // first could leave the tally ahead.
                Visit::Resolve<GloryPointsManager>()->AddGloryPoints(1);
                tally.points = Points();
                Visit::Resolve<AchievementsSettingsManager>()->CompleteAssaseble("pm");
                tally.medals = Medals();
                visit.Running().Step(Visit::FrameSeconds, false);
            }
            if (installer.ErrorFlag()) std::abort();
            for (const auto& weapon : Visit::Resolve<WeaponContentManager>()->RegisteredWeapons()) {
                if (turn % 3 == 0 && weapon->WeaponName() == "akm") weapon->DeleteLocalCache();
            }
        }
    }

    /// Kills a run that long after its start, or after it has got to work. Gives the time until then.
    Clock::duration RunAndKill(int round, bool atWork, Clock::duration delay) {
        tally.atWork = false;
        const Clock::time_point start = Clock::now();
        const pid_t child = fork();
        if (child == 0) Toil(round);
        while (atWork && !tally.atWork && waitpid(child, nullptr, WNOHANG) == 0) usleep(1000);
        // Without atWork the wait is skipped and the delay runs from the fork, so the kill can
        // fall within the start.
        const Clock::duration untilWork = Clock::now() - start;
        std::this_thread::sleep_for(delay);
        int status = 0;
        EXPECT_TRUE(waitpid(child, &status, WNOHANG) == 0 && kill(child, SIGKILL) == 0)
            << "it ended by itself";
        waitpid(child, &status, 0);
        return untilWork;
    }

    void CheckNextStart(int round) {
        const ContentServer server(served.Path());
        // Toil takes round % 2 and this round / 2 % 2: rounds 1 to 4 go from b to a, a to b, b to
        // b and a to a, so the start after a kill meets both the same version and the other.
        Visit visit({.dataFolder = data.Path(), .contentHost = server.Url() + "/" + Versions[round / 2 % 2]});
        visit.log.Allow(NotServed);
        visit.Play("home");
        // A save may have been through when the tally had not yet been told.
        EXPECT_TRUE(Points() == tally.points || Points() == tally.points + 1)
            << Points() << " for " << tally.points;
        EXPECT_TRUE(Medals() == tally.medals || Medals() == tally.medals + 1)
            << Medals() << " for " << tally.medals;
        tally.points = Points();
        tally.medals = Medals();

        const std::string folder = ContentHelper::GetLocalCacheFolderForWeapon("akm") + "/";
        // A folder without a loadable descriptor counts as not installed and is passed over.
        if (const auto installed = DistributiveDesc::Load(folder + InstallDescriptorName)) {
            // The install keeps the tag that came with the bytes.
            const std::string version = VersionTagged(installed->Data.at(0).md5);
            EXPECT_NE(version, "") << installed->Data.at(0).md5;
            for (const auto& [name, content] : FilesOf(version))
                EXPECT_TRUE(AsText(ReadFile(folder + name)) == AssetPackage(content))
                    << name << " is of another version";
        }
    }

    TemporaryFolder served;
    TemporaryFolder data;
    // Shared, because after the fork a write to a private page would stay in the child and the
    // parent would not see it.
    Tally& tally =
        *new (mmap(nullptr, sizeof(Tally), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Tally;
};

TEST_F(Kills, LeaveTheOldProgressOrTheNewAndNoHalfPackage) {
    const char* wanted = std::getenv("BRENMOR_KILLS");
    const int kills = wanted ? std::stoi(wanted) : 9;
    const Clock::duration startTime = RunAndKill(0, true, {});
    std::mt19937 random(1);
    for (int round = 1; round <= kills && !HasFailure(); ++round) {
        SCOPED_TRACE(Format("kill {0}", round));
        if (round % 9 == 0) {
            fs::remove_all(data.Path() + "/persistent");
            fs::remove_all(data.Path() + "/cache");
            tally.points = tally.medals = 0;
        }
        const bool atWork = round % 3 != 0;
        // The delay is a fraction of the measured start time: with 2 s and a draw of 250 it is 500
        // ms. The fixed seed repeats the same draws in each execution of the test.
        RunAndKill(round, atWork, startTime * (random() % 1000) / 1000);
        CheckNextStart(round);
    }
}

}  // namespace
}  // namespace Zarn
