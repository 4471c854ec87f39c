/*
 * Checks reading, atomic writing, appending and opening when something other than a regular file
 * sits at the path. Each parameterised test plants one kind of intruder, runs the file functions
 * over it, and then confirms that nothing beyond the data folder was touched. The log recorder
 * shows whether an intruder was reported as ignored or replaced. A separate test at the end covers
 * the size limits.
 */
#include "engine/core/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>
#include <fstream>

#include "engine/core/exception.h"
#include "support/engine_fixture.h"

namespace Tovra {
namespace {

namespace fs = std::filesystem;

enum class Intruder { Link, DanglingLink, Fifo, Folder, Device };

class Files : public testing::TestWithParam<Intruder> {
protected:
    // The data folder must exist before Plant can put anything in it. The outside file is the
    // target that a followed link would damage.
    Files() {
        std::ofstream(outside) << "outside";
        fs::create_directory(folder);
    }

    /// Puts the intruder in the place of `path`.
    void Plant(const std::string& path) const {
        switch (GetParam()) {
            case Intruder::Link: fs::create_symlink(outside, path); break;
            case Intruder::DanglingLink: fs::create_symlink(nowhere, path); break;
            case Intruder::Fifo: ASSERT_EQ(mkfifo(path.c_str(), 0666), 0); break;
            case Intruder::Folder: fs::create_directories(path + "/inner"); break;
            case Intruder::Device:
                if (mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 5)) != 0)
                    GTEST_SKIP() << "No devices here";
                break;
        }
    }

    void ExpectOutsideUntouched() const {
        std::ifstream file(outside);
        EXPECT_EQ(std::string(std::istreambuf_iterator(file), {}), "outside");
        // Writing through the dangling link would create this file.
        EXPECT_FALSE(fs::exists(nowhere));
    }

    LogRecorder log;
    // Declared before the paths, which are built from it in order of declaration.
    TemporaryFolder root;
    const std::string outside = root.Path() + "/outside";
    const std::string nowhere = root.Path() + "/nowhere";
    const std::string folder = root.Path() + "/data";
    const std::string file = folder + "/file.json";
};

TEST_P(Files, AnIntruderIsNeitherReadNorWaitedForButAFileOfOurOwnReplacesIt) {
    Plant(file);
    // Neither blocks on a FIFO or reads a device for ever.
    EXPECT_THROW(ReadFile(file), FileNotFoundException);
    EXPECT_EQ(log.Take("not a file: it is ignored"), 1);

    WriteFileAtomically(file, AsBytes("ours"));
    // A file cannot be renamed over a folder, so that is the one kind expected to be cleared away,
    // and logged, first.
    EXPECT_EQ(log.Take("not a file: it is replaced"), GetParam() == Intruder::Folder ? 1 : 0);
    // Looks at the name itself. Following links, a link to a regular file would pass too.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    EXPECT_EQ(AsText(ReadFile(file)), "ours");
    ExpectOutsideUntouched();
}

TEST_P(Files, AnIntruderInTheDraftsPlaceIsNeverWrittenThrough) {
    // The draft is written beside the target under this name before it takes the target's place.
    Plant(file + ".tmp");
    WriteFileAtomically(file, AsBytes("ours"));
    EXPECT_EQ(log.Take("not a file: it is replaced"), 1);
    EXPECT_EQ(AsText(ReadFile(file)), "ours");
    // With the links followed, a dangling one left behind would count as absent.
    EXPECT_FALSE(fs::exists(fs::symlink_status(file + ".tmp")));
    ExpectOutsideUntouched();
}

TEST_P(Files, AnAppendReplacesAnIntruderAndAnOpenForReadingRefusesIt) {
    Plant(file);
    // A plain open of a FIFO for reading waits for a writer, so the refusal must come without that
    // wait.
    EXPECT_THROW(OpenFile(file, O_RDONLY), FileNotFoundException);
    AppendToFile(file, AsBytes("line\n"), 1024);
    // The second append must find the file that the first one made and add to it, not replace it
    // again.
    AppendToFile(file, AsBytes("line\n"), 1024);
    EXPECT_EQ(AsText(ReadFile(file)), "line\nline\n");
    log.Take("not a file");
    ExpectOutsideUntouched();
}

// The last argument names each test after its intruder.
INSTANTIATE_TEST_SUITE_P(, Files,
                         testing::Values(Intruder::Link, Intruder::DanglingLink, Intruder::Fifo,
                                         Intruder::Folder, Intruder::Device),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

TEST(FileSizes, AFileLargerThanItsKindIsNotReadAndAJournalStartsAgain) {
    LogRecorder log;
    const TemporaryFolder folder;
    const std::string file = folder.Path() + "/file";
    std::ofstream(file) << "12345";
    // The limit is inclusive: five bytes pass a limit of 5 and fail a limit of 4.
    EXPECT_EQ(ReadFile(file, 5).size(), 5);
    EXPECT_THROW(ReadFile(file, 4), IOException);
    // One byte above the limit that applies when the caller gives none.
    fs::resize_file(file, LargestFileRead + 1);
    EXPECT_THROW(ReadFile(file), IOException);

    // The file is already far beyond 10 bytes, so its old content is dropped and only the new text
    // remains.
    AppendToFile(file, AsBytes("new"), 10);
    EXPECT_EQ(log.Take("it is started again"), 1);
    EXPECT_EQ(AsText(ReadFile(file)), "new");
}

}  // namespace
}  // namespace Tovra
