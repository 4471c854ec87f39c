#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>

#include "content_server/content_server.h"
#include "framework/launcher/distributive_desc.h"
#include "support/visit.h"

namespace Zarn {
namespace {

namespace fs = std::filesystem;

constexpr char EnterMenu[] = R"(
    scene menu_scene
    tap Intro/ButtonContinue
    tap ModeChoice/ButtonGame
    gone ModeChoice
)";
/// What the second window must show, and that it closes.
constexpr char Refused[] = R"(
    see AlreadyOpen
    text AlreadyOpen/Title "The museum is already open"
    shot two_windows/second.png
    tap ButtonClose
    closed
)";
/// Fails wherever it is played, for the run that must not get that far.
constexpr char Wrong[] = "patience 1\n see ItShouldNotHaveGotHere\n";

/// The lines of a script, one after the other.
std::string Lines(std::initializer_list<std::string_view> parts) {
    std::string script;
    for (const std::string_view part : parts) script.append(part).append("\n");
    return script;
}

/// Forks the runs of the application for a process that has threads. A fork of a process whose other
/// threads allocate may inherit the allocator's lock held, and under the address sanitizer nothing releases
/// it in the child, which then waits for ever. So the runs are forked by a process of their own, made while
/// its parent has no thread yet, which makes none itself.
class Spawner {
public:
    Spawner() {
        if (pipe(requests) != 0 || pipe(answers) != 0) throw std::runtime_error("no pipe");
        spawner = fork();
        if (spawner == 0) {
            close(requests[1]);
            close(answers[0]);
            Serve();
        }
        close(requests[0]);
        close(answers[1]);
    }
    ~Spawner() {
        close(requests[1]);
        close(answers[0]);
        waitpid(spawner, nullptr, 0);
    }

    /// Starts a process that, with TMPDIR at `temporary`, plays `owner` when it has the data folder, or else
    /// `second`. Its exit code is 0 when the script has passed.
    pid_t Run(std::initializer_list<std::string_view> request) {
        Send('R', request);
        return Answer();
    }
    /// The exit code of the run, or 128 and the signal that ended it.
    int Wait(pid_t child) {
        Send('W', {std::to_string(child)});
        return Answer();
    }
    /// Waits for whichever run ends first, and gives its process.
    pid_t WaitAny() {
        Send('A', {});
        return Answer();
    }
    bool HasEnded(pid_t child) {
        Send('N', {std::to_string(child)});
        return Answer() != 0;
    }

private:
    void Send(char kind, std::initializer_list<std::string_view> strings) {
        std::string message(1, kind);
        for (const std::string_view text : strings) {
            const uint32_t size = text.size();
            message.append(reinterpret_cast<const char*>(&size), sizeof size).append(text);
        }
        const uint32_t size = message.size();
        Write(requests[1], &size, sizeof size);
        Write(requests[1], message.data(), message.size());
    }
    int Answer() {
        int value = 0;
        Read(answers[0], &value, sizeof value);
        return value;
    }
    static void Write(int to, const void* data, size_t size) {
        if (write(to, data, size) != static_cast<ssize_t>(size))
            throw std::runtime_error("the spawner is gone");
    }
    static bool Read(int from, void* data, size_t size) {
        for (size_t done = 0; done < size;) {
            const ssize_t got = read(from, static_cast<char*>(data) + done, size - done);
            if (got <= 0) return false;
            done += got;
        }
        return true;
    }
    static int Code(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status); }

    [[noreturn]] void Serve() {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        uint32_t size = 0;
        while (Read(requests[0], &size, sizeof size)) {
            std::string message(size, '\0');
            if (!Read(requests[0], message.data(), size)) break;
            std::vector<std::string> strings;
            for (size_t at = 1; at < message.size();) {
                uint32_t length = 0;
                std::memcpy(&length, message.data() + at, sizeof length);
                strings.push_back(message.substr(at + sizeof length, length));
                at += sizeof length + length;
            }
            int answer = 0;
            int status = 0;
            const pid_t child = message[0] == 'W' || message[0] == 'N' ? std::stoi(strings.at(0)) : -1;
            switch (message[0]) {
                case 'R': answer = Start(strings); break;
                case 'W':
                    if (!ended.contains(child) && waitpid(child, &status, 0) == child)
                        ended[child] = Code(status);
                    answer = ended[child];
                    break;
                case 'A':
                    answer = wait(&status);
                    ended[answer] = Code(status);
                    break;
                case 'N':
                    if (!ended.contains(child) && waitpid(child, &status, WNOHANG) == child)
                        ended[child] = Code(status);
                    answer = ended.contains(child);
                    break;
            }
            Write(answers[1], &answer, sizeof answer);
        }
        _exit(0);
    }

    /// The data folder, the server, TMPDIR, and the two scripts.
    static pid_t Start(const std::vector<std::string>& request) {
        const pid_t child = fork();
        if (child != 0) return child;
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        setenv("TMPDIR", request[2].c_str(), 1);
        int code = 1;
        try {
            Visit visit({.dataFolder = request[0], .contentHost = request[1]});
            visit.Start();
            visit.Play(visit.Running().IsSecondWindow() ? request[4] : request[3]);
            code = 0;
        } catch (const std::exception& error) {
            std::cerr << error.what() << '\n';
        }
        _exit(code);
    }

    /// In the spawner: the exit codes of the runs that have ended.
    std::map<pid_t, int> ended;
    int requests[2] = {-1, -1};
    int answers[2] = {-1, -1};
    pid_t spawner = -1;
};

/// Two runs of the whole application, each in a process of its own, on one data folder and one server.
class TwoWindows : public testing::Test {
protected:
    /// Starts a process that plays `owner` when it has the data folder, or else `second`. Its exit code is 0
    /// when the script has passed.
    pid_t Run(const std::string& owner, const std::string& second = Refused) {
        return spawner.Run({data.Path(), server.Url(), temporary.Path(), owner, second});
    }

    int Wait(pid_t child) { return spawner.Wait(child); }

    /// Waits for a file that a script writes below the data folder.
    void WaitForFile(const std::string& name, pid_t writer) {
        while (!fs::exists(data.Path() + "/" + name)) {
            ASSERT_FALSE(spawner.HasEnded(writer)) << "it ended before it wrote " << name;
            usleep(10'000);
        }
    }

    void Write(const std::string& name) const { std::ofstream(data.Path() + "/" + name) << "1"; }

    /// What installs may have left, and what second windows keep while they run.
    std::vector<std::string> Leftovers() const {
        std::vector<std::string> found;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(data.Path())) {
            const std::string name = entry.path().filename();
            if ((entry.is_directory() && name == "temp" &&
                 entry.path().string().find("vosk_temp") == std::string::npos) ||
                (entry.is_regular_file() && name.ends_with(".bin")))
                found.push_back(entry.path());
        }
        for (const fs::directory_entry& entry : fs::directory_iterator(temporary.Path())) {
            if (entry.path().filename().string().starts_with("brenmor-second-"))
                found.push_back(entry.path());
        }
        return found;
    }

    std::string InstalledTag(const std::string& weapon) const {
        const fs::path folder = fs::path(data.Path()) / "persistent/3dcontent/1.0.0" / weapon;
        const auto installed = DistributiveDesc::Load(folder / InstallDescriptorName);
        return installed ? installed->Data.at(0).md5 : "";
    }

    TemporaryFolder data;
    TemporaryFolder temporary;
    // Before the server, whose threads it must not inherit.
    Spawner spawner;
    std::shared_ptr<ServerTweaks> tweaks = std::make_shared<ServerTweaks>();
    ContentServer server{BuildFolder() + "/served", 0, tweaks};
};

TEST_F(TwoWindows, TwoFirstStartsAtOnceLeaveOneMuseumAndOneMessage) {
    const std::string owner = Lines({EnterMenu, "write owner 1", "file released"});
    const std::string second = Lines({"write second 1", Refused});
    const pid_t first = Run(owner, second);
    const pid_t other = Run(owner, second);
    // The second window ends by itself, while the owner waits for that.
    const pid_t ended = spawner.WaitAny();
    EXPECT_EQ(Wait(ended), 0);
    EXPECT_TRUE(fs::exists(data.Path() + "/second"));
    EXPECT_FALSE(fs::exists(data.Path() + "/released"));
    Write("released");
    EXPECT_EQ(Wait(ended == first ? other : first), 0);
    EXPECT_TRUE(fs::exists(data.Path() + "/owner"));
    EXPECT_TRUE(fs::exists(data.Path() + "/second"));
    EXPECT_EQ(Leftovers(), std::vector<std::string>());
    EXPECT_NE(InstalledTag("menu"), "");
}

TEST_F(TwoWindows, ASecondWindowLeavesADownloadAndAnUpdateAlone) {
    for (const bool update : {false, true}) {
        SCOPED_TRACE(update ? "update" : "download");
        if (update) tweaks->Republish("/mosin/");
        // The server trickles the download and stalls the update.
        update ? tweaks->Stall("/mosin/") : tweaks->Trickle("/mosin/");
        const std::string tap =
            update ? "tap mosin/ButtonUpdate\n tap Update/ButtonConfirm" : "tap mosin/ButtonDownload";
        const pid_t owner =
            Run(Lines({EnterMenu, tap, "see mosin/Progress", "write fetching 1", "see mosin/ButtonPlay"}));
        WaitForFile("fetching", owner);
        EXPECT_EQ(Wait(Run(Wrong)), 0);
        tweaks->Flow();
        EXPECT_EQ(Wait(owner), 0);
        fs::remove(data.Path() + "/fetching");
        EXPECT_EQ(Leftovers(), std::vector<std::string>());
        EXPECT_NE(InstalledTag("mosin"), "");
    }
    EXPECT_EQ(tweaks->Count("GET", "/mosin/"), 2);
}

TEST_F(TwoWindows, AKilledRunLeavesTheFolderToTheNextAndNothingOfItsDownload) {
    tweaks->Stall("/mosin/");
    const pid_t doomed = Run(Lines({EnterMenu, "tap mosin/ButtonDownload", "see mosin/Progress", "wait 1",
                                    "write fetching 1", "wait 60"}));
    WaitForFile("fetching", doomed);
    kill(doomed, SIGKILL);
    EXPECT_EQ(Wait(doomed), 128 + SIGKILL);
    EXPECT_NE(Leftovers(), std::vector<std::string>());
    // What a quit in the middle of an unpack leaves.
    const fs::path unpacking = fs::path(data.Path()) / "persistent/3dcontent/1.0.0/akm/temp";
    fs::create_directories(unpacking / "part");
    std::ofstream(unpacking / "downloadakm.bin") << "half";
    tweaks->Flow();

    EXPECT_EQ(Wait(Run(Lines({EnterMenu, "see mosin/ButtonDownload"}), Wrong)), 0);
    EXPECT_EQ(Leftovers(), std::vector<std::string>());
    EXPECT_EQ(InstalledTag("mosin"), "");
}

}  // namespace
}  // namespace Zarn
