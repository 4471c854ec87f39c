#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <thread>

#include "engine/core/strings.h"
#include "product/progress/glory_points.h"
#include "support/visit.h"

namespace Zarn {
namespace {

namespace fs = std::filesystem;

constexpr char Tour[] = "visit pm\n tap ButtonDisassemble\n scene pm_game_scene\n home";

TEST(DamagedFiles, NoneKeepsAVisitorFromTheExhibits) {
    const TemporaryFolder used;
    Visit({.dataFolder = used.Path(), .platform = PlatformKind::Android}).Play(Tour);

    for (const fs::directory_entry& file : fs::recursive_directory_iterator(used.Path())) {
        if (!file.is_regular_file()) continue;
        const fs::path name = fs::relative(file, used.Path());
        SCOPED_TRACE(name);
        const TemporaryFolder damaged;
        fs::copy(used.Path(), damaged.Path(), fs::copy_options::recursive);
        fs::resize_file(damaged.Path() / name, file.file_size() / 2);

        Visit visit({.dataFolder = damaged.Path(), .platform = PlatformKind::Android});
        visit.log.Allow("");
        EXPECT_NO_THROW(visit.Play(Tour));
    }
}

/// What a hostile hand can put in the place of a file of the data folder.
enum class Planted { LinkOut, Fifo, Folder, Device, Huge, Empty };

/// Larger than anything the application reads whole; it takes no room, for it has no blocks.
constexpr std::uintmax_t HugeSize = std::uintmax_t{300} << 20;

void Plant(const fs::path& place, Planted kind, const fs::path& target) {
    fs::remove_all(place);
    fs::create_directories(place.parent_path());
    switch (kind) {
        case Planted::LinkOut: fs::create_symlink(target, place); break;
        case Planted::Fifo: ASSERT_EQ(mkfifo(place.c_str(), 0666), 0); break;
        case Planted::Folder: fs::create_directories(place / "inner"); break;
        case Planted::Device:
            // Where no device can be made, a link to one stands in for it.
            if (mknod(place.c_str(), S_IFCHR | 0666, makedev(1, 5)) != 0)
                fs::create_symlink("/dev/zero", place);
            break;
        case Planted::Huge:
            std::ofstream(place).put('{');
            fs::resize_file(place, HugeSize);
            break;
        case Planted::Empty: std::ofstream{place}; break;
    }
}

/// Everything below a folder, by path: the content of each file, and the kind of anything else.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const fs::file_type type = entry.symlink_status().type();
        std::ifstream file;
        if (type == fs::file_type::regular) file.open(entry.path());
        entries[fs::relative(entry, folder)] =
            file.is_open() ? std::string(std::istreambuf_iterator(file), {}) : std::string(EnumName(type));
    }
    return entries;
}

/// Bytes that this process has read so far, from files of any kind.
std::uintmax_t BytesRead() {
    std::ifstream io("/proc/self/io");
    for (std::string key; io >> key;) {
        std::uintmax_t value = 0;
        io >> value;
        if (key == "rchar:") return value;
    }
    return 0;
}

/// Tells, while it lives, whether anyone opens the FIFOs: a reader waiting for a writer, or a writer for a
/// reader, would wait for ever, so each that it finds is let go and counted.
bool IsFifo(int descriptor) {
    struct stat status {};
    return fstat(descriptor, &status) == 0 && S_ISFIFO(status.st_mode);
}

class FifoWatch {
public:
    explicit FifoWatch(std::vector<std::string> fifos)
        : fifos(std::move(fifos)), thread([this] { Watch(); }) {}
    ~FifoWatch() {
        done = true;
        thread.join();
    }

    std::atomic<int> opened = 0;

private:
    void Watch() {
        while (!done) {
            for (const std::string& fifo : fifos) {
                // The application may have put a file of its own in the FIFO's place.
                if (const int end = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); end >= 0) {
                    if (IsFifo(end)) ++opened;
                    close(end);
                }
                if (const int end = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); end >= 0) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    char line[4096];
                    if (IsFifo(end) && read(end, line, sizeof line) > 0) ++opened;
                    close(end);
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    std::vector<std::string> fifos;
    std::atomic<bool> done = false;
    std::thread thread;
};

/// Every file of a used data folder, and the draft beside each that the application replaces, meets each
/// kind of hostile thing in its place. The start must still reach the menu, without waiting for ever or
/// reading a huge file whole; nothing outside the folder may change; what was earned stays; and the build's
/// data is whole again.
TEST(DamagedFiles, AHostileDataFolderIsNeverFollowedOutWaitedOnOrReadWhole) {
    std::signal(SIGPIPE, SIG_IGN);
    const TemporaryFolder used;
    {
        Visit visit({.dataFolder = used.Path(), .platform = PlatformKind::Android});
        visit.Play(Tour);
        Visit::Resolve<GloryPointsManager>()->AddGloryPoints(70);
    }

    // The three that hold the points come first, so that no start loses all of them at once.
    std::vector<std::string> places = {
        "persistent/Settings/CloudSyncSettings.json", "persistent/Settings/GloryPointsSettings.json",
        "persistent/PhoneServices/BrenmorSave.save",  "persistent/preferences.json",
        "persistent/PhoneServices/notification.txt",  "persistent/PhoneServices/conduct.json"};
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(used.Path())) {
        const std::string name = fs::relative(file, used.Path());
        if (file.is_regular_file() && std::ranges::find(places, name) == places.end()) places.push_back(name);
    }
    for (size_t i = 0, count = places.size(); i < count; ++i) {
        if (places[i].find("Settings/") != std::string::npos ||
            places[i].find("PhoneServices/") != std::string::npos || places[i].ends_with("preferences.json"))
            places.push_back(places[i] + ".tmp");
    }

    // Each start plants one kind in every seventh place.
    constexpr size_t Groups = 7;
    for (const Planted kind :
         {Planted::LinkOut, Planted::Fifo, Planted::Folder, Planted::Device, Planted::Huge, Planted::Empty}) {
        for (size_t group = 0; group < Groups; ++group) {
            const TemporaryFolder damaged, outside;
            fs::copy(used.Path(), damaged.Path(), fs::copy_options::recursive);
            std::ofstream(outside.Path() + "/victim") << "not the museum's";
            std::vector<std::string> planted, fifos;
            for (size_t i = group; i < places.size(); i += Groups) {
                // Half the links lead to a file, half to nothing, which must not be made either.
                const fs::path target = outside.Path() + (i % 2 ? "/victim" : "/nothing");
                Plant(damaged.Path() + "/" + places[i], kind, target);
                planted.push_back(places[i]);
                if (kind == Planted::Fifo) fifos.push_back(damaged.Path() + "/" + places[i]);
            }
            SCOPED_TRACE(Format("{0} in {1}", EnumName(kind), Join(planted, ", ")));
            const auto before = Snapshot(outside.Path());
            const std::uintmax_t readBefore = BytesRead();
            {
                const FifoWatch watch(fifos);
                Visit visit({.dataFolder = damaged.Path(), .platform = PlatformKind::Android});
                visit.log.Allow("");
                EXPECT_NO_THROW(visit.Play("home"));
                EXPECT_EQ(Visit::Resolve<GloryPointsManager>()->CurrentGloryPointsValue(), 70);
                visit.Quit();
                EXPECT_EQ(watch.opened, 0);
            }
            EXPECT_LT(BytesRead() - readBefore, HugeSize / 4);
            EXPECT_EQ(Snapshot(outside.Path()), before);
            // The build's data mends itself.
            const auto shipped = Snapshot(used.Path() + "/persistent/BuildData");
            EXPECT_EQ(Snapshot(damaged.Path() + "/persistent/BuildData"), shipped);
        }
    }
}

/// A folder of the application's own, linked to one outside, is replaced: nothing is kept through it.
TEST(DamagedFiles, AFolderLinkedOutIsReplacedByOneOfItsOwn) {
    const TemporaryFolder used;
    Visit({.dataFolder = used.Path(), .platform = PlatformKind::Android}).Play(Tour);
    for (const char* name :
         {"persistent/Settings", "persistent/BuildData", "persistent/BuildData/Localization"}) {
        SCOPED_TRACE(name);
        const TemporaryFolder damaged, outside;
        fs::copy(used.Path(), damaged.Path(), fs::copy_options::recursive);
        fs::copy(damaged.Path() + "/" + name, outside.Path(), fs::copy_options::recursive);
        fs::remove_all(damaged.Path() + "/" + name);
        fs::create_directory_symlink(outside.Path(), damaged.Path() + "/" + name);
        const auto before = Snapshot(outside.Path());

        Visit visit({.dataFolder = damaged.Path(), .platform = PlatformKind::Android});
        visit.log.Allow("");
        EXPECT_NO_THROW(visit.Play(Tour));
        visit.Quit();
        EXPECT_EQ(Snapshot(outside.Path()), before);
        EXPECT_EQ(fs::symlink_status(damaged.Path() + "/" + name).type(), fs::file_type::directory);
    }
}

}  // namespace
}  // namespace Zarn
