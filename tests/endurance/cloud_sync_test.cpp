/*
 * Checks that glory points, medals and unlocks survive a sync that is killed half way, and two
 * devices that change them at the same time. The first part plays an offline change and then a
 * sync, each in a forked process that may be killed at a named step, and afterwards reads the
 * result in the test's own process. The second part keeps two devices running as child processes,
 * commands them over pipes and lets them share one cloud folder. Watch makes the steps visible in
 * both, by listening to saves and by wrapping the game services. Forked processes share no memory,
 * so what a run leaves behind is its files.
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
    // Has to equal the text given to Reached, such as "commit asked" or "saved
    // GloryPointsSettings"; a name that doesn't come up lets the run end by itself, and Run
    // reports that.
    std::string step;
    int occurrence = 1;
};

/// Tells each step of a run; kills the process at the chosen one.
class Steps final : public virtual Entity {
public:
    explicit Steps(std::optional<KillPoint> kill) : kill(std::move(kill)) {}

    void Reached(const std::string& step) {
        // Printed before the kill, so the last line shown is the step at which the process died.
        if (std::getenv("BRENMOR_SHOW_STEPS")) std::cerr << "step " << step << '\n';
        // Only the chosen step is counted, as the comparison comes first. With an occurrence of 2,
        // the first time counts 1 and goes on, the second kills. SIGKILL can't be caught, so no
        // destructor or flush runs, much as when a phone stops a program. The `::` is needed
        // because the member hides the system call.
        if (kill && kill->step == step && ++counts[step] == kill->occurrence) ::kill(getpid(), SIGKILL);
    }

private:
    std::optional<KillPoint> kill;
    std::map<std::string, int> counts;
};

/// The stand-in services, reporting each answer about the saved game before it is handled, and opening it
/// only when let go. A commit's answer comes after its bytes are in the cloud.
class WatchedGames final : public GameServices, public virtual Entity {
public:
    // `steps` is kept as a reference and has to outlive this object; Run and Serve create it
    // before the visit.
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
        // Captures copies of the name and the answer, because a held call runs after OpenSavedGame
        // has returned and its arguments are gone.
        const auto open = [this, name, answer] {
            inner->OpenSavedGame(name, {this, [this, answer](SavedGameStatus status, const SavedGame& game) {
                                            steps.Reached("open answered");
                                            answer(status, game);
                                        }});
        };
        held ? waiting.push_back(open) : open();
    }

    /// While it is set, the saved game is opened only when it is let go.
    void Hold(bool hold) {
        held = hold;
        if (!held) {
            // The list is emptied before its calls are made, so a call that leads to another Hold
            // or open can't change the list being walked. The calls go out in the order they came.
            for (const auto& open : std::exchange(waiting, {})) open();
        }
    }
    void ReadSavedGame(const SavedGame& game, Answer<SavedGameStatus, const Bytes&> answer) override {
        inner->ReadSavedGame(game, {this, [this, answer](SavedGameStatus status, const Bytes& data) {
                                        steps.Reached("read answered");
                                        answer(status, data);
                                    }});
    }
    void CommitSavedGame(const SavedGame& game, const std::string& description, Bytes data,
                         Answer<SavedGameStatus> answer) override {
        // Reported before the call is passed on, so a kill here leaves the cloud without this
        // commit.
        steps.Reached("commit asked");
        inner->CommitSavedGame(game, description, std::move(data),
                               {this, [this, answer](SavedGameStatus status) {
                                    // A kill here leaves the cloud ahead of the device, which has
                                    // not yet heard that its commit went through.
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
    bool held = false;
    std::vector<std::function<void()>> waiting;
};

/// What the visitor does while the sign-in is refused.
enum class Offline { Spend, Earn, Medal };

int Balance() { return Visit::Resolve<GloryPointsManager>()->CurrentGloryPointsValue(); }
int Medals() {
    return Visit::Resolve<AchievementsSettingsManager>()->GetOrCreateWeaponData("pm").UsedInAllModesCount;
}
bool FactUnlocked() { return Visit::Resolve<GloryContentManagerWrapper>()->IsContentUnlocked("pmFact1"); }

/// Saves of the progress records, and the answers about the saved game, are steps.
WatchedGames& Watch(Steps& steps) {
    // Static, so the subscriber is still there for as long as the records may raise OnSave.
    static const struct Owner : virtual Entity {
    } owner;
    for (const auto& record : std::initializer_list<std::shared_ptr<UserSettings>>{
             Visit::Resolve<GloryPointsSettings>(), Visit::Resolve<GloryContentSettings>(),
             Visit::Resolve<AchievementsSettings>(), Visit::Resolve<CloudSyncSettings>()}) {
        const std::string step = "saved " + std::string(Type::Of(*record).Name());
        record->OnSave.Subscribe(&owner, [&steps, step](UserSettings&) { steps.Reached(step); });
    }
    // A reference to the shared slot, so assigning to it puts the wrapper in place for whoever
    // asks there next. The slot then keeps the wrapper alive for the reference returned.
    auto& games = PhoneServices::Current().games;
    const auto watched = std::make_shared<WatchedGames>(games, steps);
    games = watched;
    return *watched;
}

class SyncKills : public testing::Test {
protected:
    void Conduct(const std::string& json) const {
        fs::create_directories(data.Path() + "/persistent/PhoneServices");
        std::ofstream(data.Path() + "/persistent/PhoneServices/conduct.json") << json;
    }

    // The same folder each time, so a visit starts from what the process before it left, killed or
    // not.
    Options Phone() { return {.dataFolder = data.Path(), .platform = PlatformKind::Android}; }

    /// Plays in a process of its own, which ends by a kill or by itself.
    void Run(const std::function<void(Steps&)>& play, std::optional<KillPoint> kill) {
        const pid_t child = fork();
        if (child == 0) {
            // Has the kernel kill the child if the test process dies, so no run is left behind on
            // its own.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            Steps steps(kill);
            try {
                play(steps);
            } catch (const std::exception& error) {
                std::cerr << error.what() << '\n';
                // The exit codes tell the cases apart: 2 for an exception, 3 for a play that ended
                // though a kill was due, 0 for a plain end. _exit also keeps the child from
                // running the destructors and exit handlers it copied from the test.
                _exit(2);
            }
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
                visit.Wait(2);
            },
            std::nullopt);
        // Another device has earned 5 meanwhile.
        const std::string file = data.Path() + "/persistent/PhoneServices/BrenmorSave.save";
        // Just the list of devices is changed and the file's GloryPoints stays as it was, so the
        // 25 that Check counts from has to come from adding up the devices.
        Value cloud = Value::Parse(AsText(ReadFile(file)));
        Value devices = cloud.At("Devices");
        devices.Set("other", Value::Parse(R"({"Earned": 5, "Spent": 0, "Medals": {"ShareCount": 0,
            "WeaponProgressData": []}})"));
        cloud.Set("Devices", devices);
        WriteFileAtomically(file, AsBytes(cloud.ToJson()));
        // With the sign-in failing, the next run's change is kept on the device until Sync.
        Conduct(R"({"signIn": {"fails": true}})");
        Run(
            [&](Steps& steps) {
                Visit visit(Phone());
                visit.Start();
                // Called after Start, so saves made while starting are not counted as steps.
                Watch(steps);
                if (offline == Offline::Earn) Visit::Resolve<GloryPointsManager>()->AddGloryPoints(10);
                if (offline == Offline::Spend) {
                    // Lives to the end of the block, so the spending and the unlock both fall
                    // under it. Check accepts neither without the other.
                    const auto together = Visit::Resolve<GloryPointsManager>()->KeepTogether();
                    if (Visit::Resolve<GloryPointsManager>()->SpendGloryPoints(10))
                        Visit::Resolve<GloryContentManagerWrapper>()->UnlockContent("pmFact1", true);
                }
                if (offline == Offline::Medal) {
                    // Played through the scenes, because a finished round has to bring both the
                    // medal and its 10 points: that is the 35 in Check.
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
        // The sign-in takes a second, which gives Watch time to put its wrapper in place before
        // the sync opens the saved game.
        Conduct(R"({"signIn": {"seconds": 1}})");
        Run(
            [&](Steps& steps) {
                Visit visit(Phone());
                visit.Start();
                Watch(steps);
                Conduct("{}");
                visit.Wait(4);
            },
            kill);
        Conduct("{}");
    }

    /// Everything earned less everything spent, on this device, in the cloud and on a fresh install alike.
    /// The offline change may be lost by a kill, but only whole.
    void Check(Offline offline, bool changeMayBeLost) {
        std::optional<int> before;
        // The first round reads the device as the runs left it. Its settings are then deleted, so
        // the second round can get its values from the cloud alone.
        for (const char* start : {"the device", "a fresh install"}) {
            SCOPED_TRACE(start);
            Visit visit(Phone());
            visit.Start();
            visit.Wait(3);
            const bool spent = FactUnlocked(), won = Medals() == 1;
            const int balance = Balance();
            // Online there are 20 + 5 = 25 points. Spending 10 makes 15, earning or the medal
            // makes 35. For spending and the medal, the unlock or the medal found decides which
            // balance is right, so an unlocked fact with 25 points fails as half a change. Earning
            // leaves no such sign, so both values are listed, the kept change first.
            const std::vector<int> allowed = offline == Offline::Spend  ? std::vector{spent ? 15 : 25}
                                             : offline == Offline::Earn ? std::vector{35, 25}
                                                                        : std::vector{won ? 35 : 25};
            EXPECT_TRUE(std::ranges::count(allowed, balance)) << balance;
            EXPECT_EQ(Medals(), offline == Offline::Medal && won ? 1 : 0);
            EXPECT_FALSE(spent && offline != Offline::Spend);
            if (!changeMayBeLost) {
                // Of the lists, the one for Earn has a second value, and this rules it out.
                EXPECT_EQ(balance, allowed.front());
            }
            if (before) {
                EXPECT_EQ(balance, *before);
            }
            before = balance;
            const std::string cloud(
                AsText(ReadFile(data.Path() + "/persistent/PhoneServices/BrenmorSave.save")));
            EXPECT_EQ(Value::Parse(cloud).At("GloryPoints").AsInt(), balance);
            // Quits before the settings are deleted, so the visit can't write them again
            // afterwards.
            visit.Quit();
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
    // CloudSyncSettings is saved twice in a sync, before the commit is asked for and after it is
    // answered; the occurrence tells these two apart.
    const std::vector<KillPoint> syncSteps = {
        {"open answered"}, {"read answered"},   {"saved CloudSyncSettings", 1}, {"saved GloryPointsSettings"},
        {"commit asked"},  {"commit answered"}, {"saved CloudSyncSettings", 2},
    };
    for (const Offline offline : {Offline::Spend, Offline::Earn, Offline::Medal}) {
        // Starts with one pair that is empty on both sides, a round without a kill. Spending then
        // has 1 + 3 + 7 = 11 rounds, earning 10 and the medal 11.
        std::vector<std::pair<std::optional<KillPoint>, std::optional<KillPoint>>> kills = {{}};
        // The rows are found by the value of the enum, so they have to stay in the order Spend,
        // Earn, Medal; the words in the trace below depend on it too.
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
            // A kill in the sync is no excuse for a lost change: by then the offline run had ended
            // by itself.
            Check(offline, offlineKill.has_value());
        }
    }
}

/// A device of its own: a process, with its data folder, whose saved game is the one in `cloud`. It does as
/// it is told, a letter a line, and answers each with its balance, pm's assemblies and its unlocks.
class Device {
public:
    Device(const std::string& cloud, const std::string& card) {
        int toDevice[2], fromDevice[2];
        if (pipe(toDevice) != 0 || pipe(fromDevice) != 0) throw std::runtime_error("no pipe");
        fs::create_directories(data.Path() + "/persistent");
        // Both devices get a link to the same folder in place of their own, so they read and write
        // one saved game while their settings stay apart.
        fs::create_directory_symlink(cloud, data.Path() + "/persistent/PhoneServices");
        process = fork();
        if (process == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            // Each side closes the ends it doesn't use. Otherwise a reader would hold a writing
            // end itself, and would wait for ever instead of seeing that the other side is gone.
            close(toDevice[1]);
            close(fromDevice[0]);
            // Serve does not return, so the child can't run on into the parent's half of the
            // constructor.
            Serve(fdopen(toDevice[0], "r"), fdopen(fromDevice[1], "w"), card);
        }
        close(toDevice[0]);
        close(fromDevice[1]);
        commands = fdopen(toDevice[1], "w");
        answers = fdopen(fromDevice[0], "r");
    }
    ~Device() {
        // 'Q' gets no answer: the child leaves its loop and exits, which closes the pipe and ends
        // the read in Do. After that waitpid collects the process.
        Do('Q');
        waitpid(process, nullptr, 0);
        fclose(commands);
        fclose(answers);
    }

    /// 'E' earns an assembly of pm and its points, 'S' spends 10 on the device's card, both with the saved
    /// game held back; 'W' lets it go and waits for the sync; 'C' syncs again.
    std::string Do(char command) {
        fprintf(commands, "%c\n", command);
        // Without the flush the command would stay in this process's buffer, with both sides
        // waiting for each other.
        fflush(commands);
        char line[200] = "";
        return fgets(line, sizeof line, answers) ? std::string(line, strcspn(line, "\n")) : "gone";
    }

private:
    [[noreturn]] void Serve(FILE* in, FILE* out, const std::string& card) {
        Steps steps(std::nullopt);
        Visit visit({.dataFolder = data.Path(), .platform = PlatformKind::Android});
        visit.Start();
        visit.Wait(1);
        WatchedGames& games = Watch(steps);
        // From here on, what the device does stays with it until a 'W' or 'C' lets the opening
        // through.
        games.Hold(true);
        const auto points = Visit::Resolve<GloryPointsManager>();
        const auto content = Visit::Resolve<GloryContentManagerWrapper>();
        // The space in the format skips the line break after the last command. The loop also ends
        // when the pipe is closed.
        for (char command = 0; fscanf(in, " %c", &command) == 1 && command != 'Q';) {
            if (command == 'E') {
                const auto together = points->KeepTogether();
                Visit::Resolve<AchievementsSettingsManager>()->CompleteAssaseble("pm");
                points->AddGloryPoints(10);
            } else if (command == 'S') {
                const auto together = points->KeepTogether();
                if (points->SpendGloryPoints(10)) content->UnlockContent(card, true);
            } else if (command == 'W' || command == 'C') {
                // Adds no points; it is what asks for a sync when the device has no change of its
                // own waiting.
                if (command == 'C') Visit::Resolve<GloryPointsManager>()->AddGloryPoints(0);
                games.Hold(false);
                visit.Wait(0.5);
                games.Hold(true);
            }
            // A line such as "20 2 00" means 20 points, 2 assemblies and neither card; the last
            // two digits stand for a-card and b-card.
            fprintf(
                out, "%d %d %d%d\n", points->CurrentGloryPointsValue(),
                Visit::Resolve<AchievementsSettingsManager>()->GetOrCreateWeaponData("pm").HasAssembledCount,
                content->IsContentUnlocked("a-card"), content->IsContentUnlocked("b-card"));
            fflush(out);
        }
        // Leaves without destroying the visit or the copied Device, whose folder still belongs to
        // the parent.
        _exit(0);
    }

    TemporaryFolder data;
    pid_t process = 0;
    FILE* commands = nullptr;
    FILE* answers = nullptr;
};

TEST(TwoDevices, InAnyOrderOfTheirStepsBothEndWithEverythingEarnedLessEverythingSpent) {
    // A earns and spends, B spends and earns, each syncing once, in every interleaving of the two.
    const std::string a = "ESW", b = "SEW";
    std::vector<std::string> orders;
    // "aaabbb" is the first order in the alphabet, so next_permutation goes through all 6! / (3! *
    // 3!) = 20 and then reports that none is left.
    for (std::string order = std::string(a.size(), 'a') + std::string(b.size(), 'b');;) {
        orders.push_back(order);
        if (!std::ranges::next_permutation(order).found) break;
    }
    ASSERT_EQ(orders.size(), 20u);
    for (const std::string& order : orders) {
        SCOPED_TRACE(order);
        // Declared before the devices, so it is destroyed after both of their processes have
        // ended.
        TemporaryFolder cloud;
        Device deviceA(cloud.Path(), "a-card");
        // 20 points that both devices have read.
        for (int gain = 0; gain < 2; ++gain) {
            deviceA.Do('E');
            deviceA.Do('W');
        }
        // Started after A has synced its 20 points, so they are in the cloud for B to read.
        Device deviceB(cloud.Path(), "b-card");
        EXPECT_EQ(deviceB.Do('C'), "20 2 00");
        size_t nextA = 0, nextB = 0;
        for (const char device : order) {
            // The order picks the device, and each takes its own next step: "abbaab" runs A's E,
            // B's S and E, A's S and W, then B's W.
            device == 'a' ? deviceA.Do(a[nextA++]) : deviceB.Do(b[nextB++]);
        }
        // 20 + 10 + 10 earned, 10 + 10 spent, 4 assemblies, both cards.
        deviceA.Do('C');
        // A has just synced, so B now joins its own changes to A's; A's second sync then reads
        // back what B added.
        EXPECT_EQ(deviceB.Do('C'), "20 4 11");
        EXPECT_EQ(deviceA.Do('C'), "20 4 11");
        const Value saved = Value::Parse(AsText(ReadFile(cloud.Path() + "/BrenmorSave.save")));
        EXPECT_EQ(saved.At("GloryPoints").AsInt(), 20);
    }
}

}  // namespace
}  // namespace Zarn
