/*
 * Checks the file, folder and path helpers on real folders of the test device, with paths that
 * start with a macro such as `($cache)`. Expanding a macro and turning a full path back into macro
 * form are tested first, since the other calls take and return paths in that form.
 */
#include <sys/resource.h>

#include <csignal>

#include "framework/io/directory.h"
#include "framework/io/file.h"
#include "framework/io/path.h"
#include "support/engine_fixture.h"

namespace Halvane {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;
using FileFacade = EngineTest;

TEST_F(FileFacade, MacrosExpandAndTheLongestFolderNamesThePathAgain) {
    // The way back need not give what was written. `BuildData` lies inside the persistent folder,
    // so the longer match wins and `($persistent)\BuildData\x` returns as `($builddata)/x`. A
    // macro counts only at the start of a path, and the match goes by text: a folder that merely
    // continues the name with a 2 still becomes `($persistent)2`.
    const struct {
        std::string written, expanded, reverted;
    } cases[] = {
        {"($persistent)/Settings/a.json", device.persistentFolder + "/Settings/a.json",
         "($persistent)/Settings/a.json"},
        {"($persistent)\\BuildData\\x", device.persistentFolder + "/BuildData/x", "($builddata)/x"},
        {"($temppath)/a", device.cacheFolder + "/a", "($cache)/a"},
        {"($streamingassets)/a", "jar:file://" + device.applicationFolder + "!/assets/a", "($static)/a"},
        {"($mydocuments)/a", device.homeFolder + "/Documents/a", "($personal)/a"},
        {"($persistent)2/a", device.persistentFolder + "2/a", "($persistent)2/a"},
        {"plain\\($cache)", "plain/($cache)", "plain/($cache)"},
        {"", "", ""},
    };
    for (const auto& [written, expanded, reverted] : cases) {
        EXPECT_EQ(Path::ConvertPath(written), expanded);
        EXPECT_EQ(Path::RevertConvertPath(expanded), reverted);
    }
}

TEST_F(FileFacade, AMacroWithoutAFolderIsAnErrorRatherThanTheRoot) {
    // Macro names are case-sensitive, so the first path fails as well. Were an unknown macro
    // replaced by nothing, it would point to "/a".
    for (const std::string path : {"($Persistent)/a", "($nowhere)", "($cookies)/a"}) {
        EXPECT_THAT([&] { File::Exists(path); },
                    ThrowsMessage<FileNotFoundException>("Can't convert path " + path));
    }
}

TEST_F(FileFacade, PathsAreTakenApartAndJoinedInMacroForm) {
    EXPECT_EQ(Path::Combine("($builddata)", "Localization"), "($builddata)/Localization");
    // A second path that is already absolute replaces the first instead of being appended.
    EXPECT_EQ(Path::Combine("($builddata)", device.cacheFolder + "/a"), "($cache)/a");
    EXPECT_EQ(Path::GetDirectoryName("($builddata)"), "($persistent)");
    EXPECT_EQ(Path::GetFileName("($builddata)"), "BuildData");
    EXPECT_EQ(Path::GetFileNameWithoutExtension("($cache)\\a.b.c"), "a.b");
    EXPECT_EQ(Path::GetFullPath("($cache)/a/../b"), device.cacheFolder + "/b");
    EXPECT_EQ(Path::ChangeExtension("($cache)\\a.png", "jpg"), "($cache)/a.jpg");
    EXPECT_FALSE(Path::HasExtension("a.b/c"));
}

TEST_F(FileFacade, CopiesListsMovesAndDeletes) {
    Directory::CreateDirectory("($cache)/from/inner");
    File::WriteAllText("($cache)/from/b", "a longer text");
    // Overwriting must cut the file to the new length, or the old tail would stay and the text
    // read "shortger text".
    File::WriteAllText("($cache)/from/b", "short");
    File::WriteAllText("($cache)/from/a", "");
    File::WriteAllText("($cache)/from/inner/c", "deep");

    Directory::CopyRecursive("($cache)/from", "($persistent)/to", false);
    EXPECT_THAT(Directory::GetFiles("($persistent)/to"),
                ElementsAre("($persistent)/to/a", "($persistent)/to/b"));
    EXPECT_THAT(Directory::GetDirectories("($persistent)/to"), ElementsAre("($persistent)/to/inner"));
    EXPECT_EQ(File::ReadAllText("($persistent)/to/inner/c"), "deep");

    // The last argument forbids overwriting, so the copy that worked a moment ago now fails on the
    // files it left there.
    EXPECT_THROW(Directory::CopyRecursive("($cache)/from", "($persistent)/to", false), IOException);
    EXPECT_THROW(File::Move("($cache)/from/a", "($cache)/from/b"), IOException);
    File::Move("($cache)/from/b", "($cache)/moved");
    EXPECT_EQ(File::ReadAllText("($cache)/moved"), "short");
    EXPECT_THROW(File::ReadAllText("($cache)/from/b"), FileNotFoundException);

    EXPECT_THROW(Directory::Delete("($cache)/from", false), IOException);
    EXPECT_THROW(Directory::Delete("($cache)/moved", true), IOException);
    Directory::Delete("($cache)/from", true);
    EXPECT_THROW(Directory::GetFiles("($cache)/from"), FileNotFoundException);
}

TEST_F(FileFacade, AFullDiskIsReportedWhenTheStreamCloses) {
    // A file that may not grow stands for a full disk: the bytes still in the buffer find no room.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Writing past the size limit raises this signal, which would end the process by default.
    // Ignored, it lets the write fail with an ordinary error.
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    Stream full = File::FileStream("($cache)/full", FileMode::Create, FileAccess::Write);
    // Only the soft limit is lowered. The hard one keeps its value, as an ordinary process could
    // not raise it again afterwards.
    const rlimit small{.rlim_cur = 4, .rlim_max = usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    // The 19 bytes exceed the limit of 4, but they only go into the buffer, so the failure shows
    // up in `Close`, which must not swallow it.
    full.Write(AsBytes("still in the buffer"));
    EXPECT_THROW(full.Close(), IOException);
    // The limit and the signal handling apply to the whole process, so they are put back for the
    // tests that follow.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, signal);
}

}  // namespace
}  // namespace Halvane
