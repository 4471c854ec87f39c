/*
 * Kills a run at a chosen step of saving or syncing, lets later runs recover, and checks that
 * points, medals and unlocked content still add up. Each case goes through Prepare, Sync and Check
 * on one data folder. Prepare earns points online, adds another device's gain to the cloud file
 * and makes one change offline; Sync signs in; Check starts twice, the second time without local
 * settings. The first two play in forked children, where Watch turns saves and cloud answers into
 * named steps, and at most one of them is killed in a case.
 */
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "engine/device/phone_services.h"
#include "product/progress/achievements_settings_manager.h"
#include "product/progress/glory_content.h"
#include "product/progress/glory_points.h"
#include "support/visit.h"

namespace Zarn {
namespace {

namespace fs = std::filesystem;

/// Where a run is killed: at the nth time that a step comes, counted from the start of the run.
struct KillPoint {
    std::string step;
    // Counted from 1, and only among steps of the same name, so 2 means the second time this very
    // step comes.
    int occurrence = 1;
};

/// Tells each step of a run; kills the process at the chosen one.
class Steps final : public virtual Entity {
public:
    explicit Steps(std::optional<KillPoint> kill) : kill(std::move(kill)) {}

    void Reached(const std::string& step) {
        // With the variable set, the names go to the error stream, which shows the order that the
        // lists of kill points have to follow.
        if (std::getenv("BRENMOR_SHOW_STEPS")) std::cerr << "step " << step << '\n';
        // The count is reached only when the name matches, so other steps leave counts untouched.
        // The leading colons are needed because the member kill hides the system call of that
        // name.
        if (kill && kill->step == step && ++counts[step] == kill->occurrence) ::kill(getpid(), SIGKILL);
    }

private:
    std::optional<KillPoint> kill;
    std::map<std::string, int> counts;
};

/// The stand-in services, reporting each answer about the saved game before it is handled. A commit's answer
/// comes after its bytes are in the cloud.
class WatchedGames final : public GameServices, public virtual Entity {
public:
    // Only the reference to steps is kept, so the Steps object must outlive this one. In Run it
    // stays on the child's stack until _exit.
    WatchedGames(std::shared_ptr<GameServices> inner, Steps& steps) : inner(std::move(inner)), steps(steps) {}

    bool IsAvailable() const override { return inner->IsAvailable(); }
    void Initialize() override { inner->Initialize(); }
    void Authenticate(Answer<bool> answer) override { inner->Authenticate(answer); }
    bool IsAuthenticated() const override { return inner->IsAuthenticated(); }
    void ReportAchievement(const std::string& id, double percent) override {
        inner->ReportAchievement(id, percent);
    }
    void IncrementAchievement(const std::string& id, int steps) override {
        inner->IncrementAchievement(id, steps);
    }
    void IncrementEvent(const std::string& id, int count) override { inner->IncrementEvent(id, count); }
    void ShowAchievements() override { inner->ShowAchievements(); }
    void ReportScore(const std::string& board, int64_t score) override { inner->ReportScore(board, score); }
    void LoadPlayerScore(const std::string& board,
                         Answer<const std::optional<std::string>&> answer) override {
        inner->LoadPlayerScore(board, answer);
    }
    void ShowLeaderboard(const std::string& board) override { inner->ShowLeaderboard(board); }
    void OpenSavedGame(const std::string& name, Answer<SavedGameStatus, const SavedGame&> answer) override {
        // The answer is copied into the wrapper, since it may be called after this function has
        // returned.
        inner->OpenSavedGame(name, {this, [this, answer](SavedGameStatus status, const SavedGame& game) {
                                        // The step is told first, so a kill here leaves the
                                        // application without an answer it was about to get.
                                        steps.Reached("open answered");
                                        answer(status, game);
                                    }});
    }
    void ReadSavedGame(const SavedGame& game, Answer<SavedGameStatus, const Bytes&> answer) override {
        inner->ReadSavedGame(game, {this, [this, answer](SavedGameStatus status, const Bytes& data) {
                                        steps.Reached("read answered");
                                        answer(status, data);
                                    }});
    }
    void CommitSavedGame(const SavedGame& game, const std::string& description, Bytes data,
                         Answer<SavedGameStatus> answer) override {
        // A kill at this step comes before the commit is passed on, so the cloud keeps its old
        // bytes. At "commit answered" it already has the new ones, but the application has not
        // heard of it. Recovery has to cope with both.
        steps.Reached("commit asked");
        inner->CommitSavedGame(game, description, std::move(data),
                               {this, [this, answer](SavedGameStatus status) {
                                    steps.Reached("commit answered");
                                    answer(status);
                                }});
    }
    void SelectSavedGame(const std::string& title, int mostListed,
                         Answer<const std::optional<SavedGame>&> answer) override {
        inner->SelectSavedGame(title, mostListed, answer);
    }
    void CreateQuickGame(int minOpponents, int maxOpponents, int variant,
                         Ref<RoomListener> listener) override {
        inner->CreateQuickGame(minOpponents, maxOpponents, variant, listener);
    }
    void ShowWaitingRoom() override { inner->ShowWaitingRoom(); }

private:
    std::shared_ptr<GameServices> inner;
    Steps& steps;
};

/// What the visitor does while the sign-in is refused.
enum class Offline { Spend, Earn, Medal };

int Balance() { return Visit::Resolve<GloryPointsManager>()->CurrentGloryPointsValue(); }
int Medals() {
    return Visit::Resolve<AchievementsSettingsManager>()->GetOrCreateWeaponData("pm").UsedInAllModesCount;
}
bool FactUnlocked() { return Visit::Resolve<GloryContentManagerWrapper>()->IsContentUnlocked("pmFact1"); }

class SyncKills : public testing::Test {
protected:
    // Replaces the whole conduct, so a setting from an earlier call does not linger. The folder is
    // made here because the test removes everything persistent before each case.
    void Conduct(const std::string& json) const {
        fs::create_directories(data.Path() + "/persistent/PhoneServices");
        std::ofstream(data.Path() + "/persistent/PhoneServices/conduct.json") << json;
    }

    Options Phone() { return {.dataFolder = data.Path(), .platform = PlatformKind::Android}; }

    /// Plays in a process of its own, which ends by a kill or by itself.
    void Run(const std::function<void(Steps&)>& play, std::optional<KillPoint> kill) {
        const pid_t child = fork();
        if (child == 0) {
            // Keeps a child from playing on by itself if the test process dies.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            Steps steps(kill);
            // An exception must not leave this block, or the child would unwind into the test
            // framework and carry on as a second copy of the test.
            try {
                play(steps);
            } catch (const std::exception& error) {
                std::cerr << error.what() << '\n';
                _exit(2);
            }
            // Ending with _exit skips the destructors and exit handlers inherited from the parent.
            // Code 3 means that the chosen step never came, so a misspelt or misplaced kill point
            // fails the test instead of passing unnoticed; code 2 stands for an exception.
            _exit(kill ? 3 : 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (kill) {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
                << "no kill at \"" << kill->step << "\" " << kill->occurrence << ", status " << status;
        } else {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        }
    }

    /// Saves of the progress records, and the answers about the saved game, are steps.
    static void Watch(Steps& steps) {
        // Static, so that the subscriptions' owner is still there after this function has
        // returned.
        static const struct Owner : virtual Entity {
        } owner;
        for (const auto& record : std::initializer_list<std::shared_ptr<UserSettings>>{
                 Visit::Resolve<GloryPointsSettings>(), Visit::Resolve<GloryContentSettings>(),
                 Visit::Resolve<AchievementsSettings>(), Visit::Resolve<CloudSyncSettings>()}) {
            // The type's name becomes part of the step, so the kill points in the test must spell
            // it the same way, as in "saved GloryPointsSettings".
            const std::string step = "saved " + std::string(Type::Of(*record).Name());
            record->OnSave.Subscribe(&owner, [&steps, step](UserSettings&) { steps.Reached(step); });
        }
        auto& games = PhoneServices::Current().games;
        // The wrapper takes hold of the old services before the pointer is replaced, so they live
        // on inside it. Watch has to follow the start of the visit, and nothing that happens
        // before it counts as a step.
        games = std::make_shared<WatchedGames>(games, steps);
    }

    /// 20 points earned online, then the offline change.
    void Prepare(Offline offline, std::optional<KillPoint> kill) {
        Run(
            [&](Steps&) {
                Visit visit(Phone());
                visit.Start();
                for (int gain = 0; gain < 2; ++gain) {
                    visit.Wait(1);
                    Visit::Resolve<GloryPointsManager>()->AddGloryPoints(10);
                }
                // Gives the last gain time to reach the cloud file, which is read and changed
                // right after this run.
                visit.Wait(2);
            },
            std::nullopt);
        // Another device has earned 5 meanwhile.
        const std::string file = data.Path() + "/persistent/PhoneServices/BrenmorSave.save";
        // Only the list of devices gains an entry; the file's GloryPoints stays as it was. The 5
        // points therefore have to come from merging the devices: 10 + 10 + 5 makes the 25 that
        // Check starts from.
        Value cloud = Value::Parse(AsText(ReadFile(file)));
        Value devices = cloud.At("Devices");
        devices.Set("other", Value::Parse(R"({"Earned": 5, "Spent": 0, "Medals": {"ShareCount": 0,
            "WeaponProgressData": []}})"));
        cloud.Set("Devices", devices);
        WriteFileAtomically(file, AsBytes(cloud.ToJson()));
        // With the sign-in refused, the change below is made and saved on the device without
        // reaching the cloud.
        Conduct(R"({"signIn": {"fails": true}})");
        Run(
            [&](Steps& steps) {
                Visit visit(Phone());
                visit.Start();
                Watch(steps);
                if (offline == Offline::Earn) Visit::Resolve<GloryPointsManager>()->AddGloryPoints(10);
                if (offline == Offline::Spend) {
                    // Held until the end of the block, so that it spans both the payment and the
                    // unlocking. Check accepts no price paid without the fact, nor the fact
                    // without its price.
                    const auto together = Visit::Resolve<GloryPointsManager>()->KeepTogether();
                    if (Visit::Resolve<GloryPointsManager>()->SpendGloryPoints(10))
                        Visit::Resolve<GloryContentManagerWrapper>()->UnlockContent("pmFact1", true);
                }
                if (offline == Offline::Medal) {
                    visit.Play(R"(scene menu_scene
                        tap Intro/ButtonContinue
                        tap ModeChoice/ButtonGame
                        tap pm/ButtonPlay
                        tap ButtonFiring
                        repeat 8
                            tap ButtonFire
                            wait 0.5
                        end
                        tap ButtonReload
                        tap Results/ButtonOk)");
                }
            },
            kill);
    }

    /// Signs in and syncs.
    void Sync(std::optional<KillPoint> kill) {
        // The slow sign-in leaves time for Watch to be in place before the first answer about the
        // saved game.
        Conduct(R"({"signIn": {"seconds": 1}})");
        Run(
            [&](Steps& steps) {
                Visit visit(Phone());
                visit.Start();
                Watch(steps);
                Conduct("{}");
                // Long enough for the sign-in of one second and the sync after it; if the run
                // ended sooner, late kill points would not be reached.
                visit.Wait(4);
            },
            kill);
        Conduct("{}");
    }

    /// Everything earned less everything spent, on this device, in the cloud and on a fresh install alike.
    /// The offline change may be lost by a kill, but only whole.
    void Check(Offline offline, bool changeMayBeLost) {
        // Holds the first start's balance, which the second start must match.
        std::optional<int> before;
        for (const char* start : {"the device", "a fresh install"}) {
            SCOPED_TRACE(start);
            Visit visit(Phone());
            visit.Start();
            // The sync that a kill broke off has to be finished within this wait, before anything
            // is compared.
            visit.Wait(3);
            const bool spent = FactUnlocked(), won = Medals() == 1;
            const int balance = Balance();
            // From the 25 points, spending 10 leaves 15, and earning 10 or winning the medal gives
            // 35. For a spend or a medal, the unlocked fact or the medal itself decides which
            // balance fits. A plain gain leaves no such trace, so both 35 and 25 are allowed, and
            // the check of the front value below insists on 35 when nothing may be lost.
            const std::vector<int> allowed = offline == Offline::Spend  ? std::vector{spent ? 15 : 25}
                                             : offline == Offline::Earn ? std::vector{35, 25}
                                                                        : std::vector{won ? 35 : 25};
            EXPECT_TRUE(std::ranges::count(allowed, balance)) << balance;
            EXPECT_EQ(Medals(), offline == Offline::Medal && won ? 1 : 0);
            EXPECT_FALSE(spent && offline != Offline::Spend);
            if (!changeMayBeLost) {
                EXPECT_EQ(balance, allowed.front());
            }
            if (before) {
                EXPECT_EQ(balance, *before);
            }
            before = balance;
            const std::string cloud(
                AsText(ReadFile(data.Path() + "/persistent/PhoneServices/BrenmorSave.save")));
            EXPECT_EQ(Value::Parse(cloud).At("GloryPoints").AsInt(), balance);
            visit.Quit();
            // Takes away the local records but leaves PhoneServices with the cloud file, so the
            // second start has to get everything back from the cloud.
            fs::remove_all(data.Path() + "/persistent/Settings");
        }
    }

    TemporaryFolder data;
};

TEST_F(SyncKills, AKillAtAnyStepOfASyncLosesAndInventsNothing) {
    // The steps in the order they come; the sync's merge saves the balance, because of the other device.
    const std::vector<KillPoint> offlineSteps[] = {
        {{"saved GloryPointsSettings"}, {"saved GloryContentSettings"}, {"saved CloudSyncSettings"}},
        {{"saved CloudSyncSettings"}, {"saved GloryPointsSettings"}},
        {{"saved AchievementsSettings"}, {"saved GloryPointsSettings"}, {"saved CloudSyncSettings"}},
    };
    // Occurrences count from the start of the sync's own run. CloudSyncSettings is saved twice in
    // it, once before the commit and once after its answer, and the two are different places to be
    // killed.
    const std::vector<KillPoint> syncSteps = {
        {"open answered"}, {"read answered"},   {"saved CloudSyncSettings", 1}, {"saved GloryPointsSettings"},
        {"commit asked"},  {"commit answered"}, {"saved CloudSyncSettings", 2},
    };
    for (const Offline offline : {Offline::Spend, Offline::Earn, Offline::Medal}) {
        // The first entry is an empty pair, a case without a kill. With the points added below, a
        // spend gives 1 + 3 + 7 = 11 cases, a gain 10 and a medal 11.
        std::vector<std::pair<std::optional<KillPoint>, std::optional<KillPoint>>> kills = {{}};
        // The enumerator's value is the index into offlineSteps and into the names in the trace,
        // so all three must keep the same order.
        for (const KillPoint& point : offlineSteps[int(offline)]) kills.emplace_back(point, std::nullopt);
        for (const KillPoint& point : syncSteps) kills.emplace_back(std::nullopt, point);
        for (const auto& [offlineKill, syncKill] : kills) {
            const std::optional<KillPoint>& kill = offlineKill ? offlineKill : syncKill;
            SCOPED_TRACE(Format("{0} offline, killed {1} at \"{2}\" {3}",
                                std::array{"spent", "earned", "won a medal"}[int(offline)],
                                offlineKill ? "offline" : "in the sync", kill ? kill->step : "nowhere",
                                kill ? kill->occurrence : 0));
            fs::remove_all(data.Path() + "/persistent");
            Prepare(offline, offlineKill);
            Sync(syncKill);
            // Only a kill during the offline run may cost the change. Once that run has ended by
            // itself the change is on the device, and a kill in the sync must not lose it.
            Check(offline, offlineKill.has_value());
        }
    }
}

}  // namespace
}  // namespace Zarn
