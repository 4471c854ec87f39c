#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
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

/// A port on the loopback address that nothing listens on now.
int FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), length);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

/// Two runs of the whole application, each in a process of its own, on one data folder and one server.
///
/// Every run is forked before the server starts, while this process has no other thread whose locks a child
/// could inherit, and waits until it is let go.
class TwoWindows : public testing::Test {
protected:
    TwoWindows() { setenv("TMPDIR", temporary.Path().c_str(), 1); }
    ~TwoWindows() override { unsetenv("TMPDIR"); }

    /// Prepares a process that, once `Go` names it, plays `owner` when it has the data folder, or else
    /// `second`. Its exit code is 0 when the script has passed.
    pid_t Prepare(const std::string& name, const std::string& owner, const std::string& second = Refused) {
        const pid_t child = fork();
        if (child != 0) return child;
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        while (!fs::exists(data.Path() + "/go-" + name)) usleep(10'000);
        int code = 1;
        try {
            Visit visit({.dataFolder = data.Path(), .contentHost = Format("http://127.0.0.1:{0}", port)});
            visit.Start();
            visit.Play(visit.Running().IsSecondWindow() ? second : owner);
            code = 0;
        } catch (const std::exception& error) {
            std::cerr << error.what() << '\n';
        }
        _exit(code);
    }

    void Go(const std::string& name) const { Write("go-" + name); }
    void Serve() { server.emplace(BuildFolder() + "/served", port, tweaks); }

    static int Wait(pid_t child) {
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    /// Waits for a file that a script writes below the data folder.
    void WaitForFile(const std::string& name, pid_t writer) const {
        while (!fs::exists(data.Path() + "/" + name)) {
            ASSERT_EQ(waitpid(writer, nullptr, WNOHANG), 0) << "it ended before it wrote " << name;
            usleep(10'000);
        }
    }

    void Write(const std::string& name) const { std::ofstream(data.Path() + "/" + name) << "1"; }

    /// What installs may have left, and what second windows keep while they run.
    std::vector<std::string> Leftovers() const {
        std::vector<std::string> found;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(data.Path())) {
            const std::string name = entry.path().filename();
            if (name.starts_with("go-")) continue;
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
    std::shared_ptr<ServerTweaks> tweaks = std::make_shared<ServerTweaks>();
    const int port = FreePort();
    std::optional<ContentServer> server;
};

TEST_F(TwoWindows, TwoFirstStartsAtOnceLeaveOneMuseumAndOneMessage) {
    const std::string owner = Lines({EnterMenu, "write owner 1", "file released"});
    const std::string second = Lines({"write second 1", Refused});
    const pid_t first = Prepare("first", owner, second);
    const pid_t other = Prepare("other", owner, second);
    Serve();
    Go("first");
    Go("other");
    // The second window ends by itself, while the owner waits for that.
    int status = 0;
    const pid_t ended = wait(&status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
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
    std::map<std::string, std::pair<pid_t, pid_t>> runs;
    for (const std::string kind : {"download", "update"}) {
        const std::string tap = kind == "update" ? "tap mosin/ButtonUpdate\n tap Update/ButtonConfirm"
                                                 : "tap mosin/ButtonDownload";
        runs[kind] = {Prepare(kind, Lines({EnterMenu, tap, "see mosin/Progress", "write fetching 1",
                                           "see mosin/ButtonPlay"})),
                      Prepare(kind + "-second", Wrong)};
    }
    Serve();
    for (const std::string kind : {"download", "update"}) {
        SCOPED_TRACE(kind);
        const auto [owner, second] = runs[kind];
        // The server trickles the download and stalls the update.
        if (kind == "update") tweaks->Republish("/mosin/");
        kind == "update" ? tweaks->Stall("/mosin/") : tweaks->Trickle("/mosin/");
        Go(kind);
        WaitForFile("fetching", owner);
        Go(kind + "-second");
        EXPECT_EQ(Wait(second), 0);
        tweaks->Flow();
        EXPECT_EQ(Wait(owner), 0);
        fs::remove(data.Path() + "/fetching");
        EXPECT_EQ(Leftovers(), std::vector<std::string>());
        EXPECT_NE(InstalledTag("mosin"), "");
    }
    EXPECT_EQ(tweaks->Count("GET", "/mosin/"), 2);
}

TEST_F(TwoWindows, AKilledRunLeavesTheFolderToTheNextAndNothingOfItsDownload) {
    const pid_t doomed = Prepare("doomed", Lines({EnterMenu, "tap mosin/ButtonDownload", "see mosin/Progress",
                                                  "wait 1", "write fetching 1", "wait 60"}));
    const pid_t next = Prepare("next", Lines({EnterMenu, "see mosin/ButtonDownload"}), Wrong);
    Serve();
    tweaks->Stall("/mosin/");
    Go("doomed");
    WaitForFile("fetching", doomed);
    kill(doomed, SIGKILL);
    EXPECT_EQ(Wait(doomed), 128 + SIGKILL);
    EXPECT_NE(Leftovers(), std::vector<std::string>());
    // What a quit in the middle of an unpack leaves.
    const fs::path unpacking = fs::path(data.Path()) / "persistent/3dcontent/1.0.0/akm/temp";
    fs::create_directories(unpacking / "part");
    std::ofstream(unpacking / "downloadakm.bin") << "half";
    tweaks->Flow();

    Go("next");
    EXPECT_EQ(Wait(next), 0);
    EXPECT_EQ(Leftovers(), std::vector<std::string>());
    EXPECT_EQ(InstalledTag("mosin"), "");
}

}  // namespace
}  // namespace Zarn
