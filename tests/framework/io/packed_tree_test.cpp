/*
 * Checks the packed tree format in both directions, and the unpacking of build data that a scene
 * does with it at its start. The PackedTree tests pack a real folder with FileSystemEncoder or
 * spell entries byte by byte, and let FileSystemDecoder write them below ($cache)/out. The
 * BuildData tests put such bytes, as Base64, into a text asset, load a scene whose
 * StoragePersistentData names that asset, and then look at ($builddata) and ($persistent). Files
 * on disk outlive the Restart in Start, so consecutive calls act as consecutive runs of the
 * application.
 */
#include "framework/io/packed_tree.h"

#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "engine/core/base64.h"
#include "framework/classes.h"
#include "framework/io/directory.h"
#include "framework/io/file.h"
#include "framework/io/path.h"
#include "framework/io/storage_persistent_data.h"
#include "support/engine_fixture.h"

namespace Halvane {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Spells a file entry: type 1, name length, name, size in eight bytes with the lowest first,
// content. Both lengths are written as one char, so names must stay below 128 bytes, where a
// length byte has no continuation bit, and contents below 256.
std::string FileEntry(const std::string& name, const std::string& content) {
    return "\1"s + char(name.size()) + name + char(content.size()) + std::string(7, '\0') + content;
}

class PackedTree : public EngineTest {
protected:
    PackedTree() {
        Directory::CreateDirectory("($cache)/in/a");
        Directory::CreateDirectory("($cache)/out");
    }

    static std::string Pack() {
        Stream stream = File::FileStream("($cache)/packed", FileMode::Create, FileAccess::Write);
        FileSystemEncoder(stream).AddDirectoryRecursive("($cache)/in");
        // Closed before the read, so that the whole tree is in the file by then.
        stream.Close();
        return File::ReadAllText("($cache)/packed");
    }

    static void Extract(const std::string& packed, std::stop_token stop = {}) {
        Stream stream(AsBytes(packed));
        FileSystemDecoder(stream, stop).ExtractAll("($cache)/out");
    }
};

TEST_F(PackedTree, FoldersComeBeforeFilesAndEndClosesTheTree) {
    File::WriteAllText("($cache)/in/a/x.txt", "xx");
    File::WriteAllText("($cache)/in/Y.txt", "");
    // The files of an inner folder precede those of the root, names are relative to the packed
    // folder, and a 3 ends the tree.
    EXPECT_EQ(Pack(), "\2\1a" + FileEntry("a/x.txt", "xx") + FileEntry("Y.txt", "") + "\3");
}

TEST_F(PackedTree, LongNamesAndFilesOfManyBlocksComeBack) {
    const std::string name(200, 'n');
    std::string large;
    for (int i = 0; large.size() < 700'000; ++i) large += std::to_string(i);
    File::WriteAllText("($cache)/in/" + name, large);

    const std::string packed = Pack();
    // Name lengths are stored in groups of seven bits, lowest first, with the top bit set while
    // more follow: 200 is 72 + 1 * 128, so its bytes are 0xC8 and 1.
    EXPECT_TRUE(packed.starts_with("\2\1a\1\xC8\1" + name));
    Extract(packed);
    EXPECT_TRUE(File::ReadAllText("($cache)/out/" + name) == large);
    EXPECT_TRUE(Directory::Exists("($cache)/out/a"));
}

TEST_F(PackedTree, SkipsPaddingAndStopsAtEndOrWhereTheStreamDoes) {
    Extract("");
    // Zeros are skipped, a backslash separates folders as a slash does, and the entry after the 3
    // is not unpacked. The s suffix keeps the leading zeros, at which a plain C string would end.
    Extract("\0\0\2\1d"s + FileEntry("d\\a", "longer") + "\3" + FileEntry("never", ""));
    // The shorter text must replace the longer one whole: written over it without a cut, the file
    // would read "newger". The missing 3 is no error here.
    Extract(FileEntry("d/a", "new"));
    EXPECT_EQ(File::ReadAllText("($cache)/out/d/a"), "new");
    EXPECT_THAT(Directory::GetFiles("($cache)/out"), IsEmpty());
}

TEST_F(PackedTree, DamagedAndHostileEntriesAreErrors) {
    // The length 0x80 0x40 stands for 64 * 128 = 8192, and 9000 bytes follow it, so the stream's
    // end is not what fails. Eight 0xFF bytes are the size -1; seven and a 0x7F are the greatest
    // signed size, which three bytes of content can't fill.
    const std::pair<std::string, const char*> cases[] = {
        {"\4", "unknown type 4"},
        {FileEntry("../escaped", "x"), "leads out"},
        {FileEntry("a\\..\\..\\escaped", "x"), "leads out"},
        {FileEntry("/escaped", "x"), "leads out"},
        {FileEntry("($cache)/escaped", "x"), "leads out"},
        {"\2\5../up", "leads out"},
        {FileEntry("", "x"), "leads out"},
        {FileEntry("a\0b"s, "x"), "NUL"},
        {FileEntry("no/folder", "x"), "Can't open"},
        {"\1\x80\x80\x80\x80\x80\0"s, "bad name length"},
        {"\1\xFF\xFF\xFF\xFF\x7Fname", "ends too early"},
        {"\1\x80\x40" + std::string(9000, 'n'), "too long"},
        {"\1\1z" + std::string(8, '\xFF'), "negative size"},
        {"\1\1z" + std::string(7, '\xFF') + "\x7Fxyz", "ends too early"},
        {"\1\1z\1\0"s, "ends too early"},
    };
    for (const auto& [entry, message] : cases) {
        EXPECT_THAT([&] { Extract(FileEntry("kept", "k") + entry); },
                    ThrowsMessage<Exception>(HasSubstr(message)));
    }
    // What came before the damage stays. An entry with a good name but a bad size or too little
    // content can leave its file too, hence z.
    EXPECT_THAT(Directory::GetFiles("($cache)/out"), ElementsAre("($cache)/out/kept", "($cache)/out/z"));
    // A name like "../escaped", followed from ($cache)/out, would have landed here.
    EXPECT_THAT(Directory::GetFiles("($cache)"), IsEmpty());
}

TEST_F(PackedTree, CanBeStopped) {
    std::stop_source source;
    source.request_stop();
    EXPECT_THROW(Extract(FileEntry("a", "x"), source.get_token()), IOException);
}

/// Stands first in the scene, and reads the build data as soon as it can.
struct EagerReader : Behaviour {
    void OnCreate() override { found = File::Exists("($builddata)/a"); }

    bool found = false;
};

class BuildData : public EngineTest {
protected:
    BuildData() {
        RegisterIoClasses();
        RegisterClasses<EagerReader>();
    }

    // Runs the application anew with a scene of two objects. The reader stands before the object
    // that unpacks, so it finds the data in OnCreate only if unpacking does not wait for its turn
    // in the scene. The stamp is pasted into the JSON unescaped, so it may hold no quote or
    // backslash.
    void Start(const std::string& stamp, const std::string& base64) {
        Restart();
        const std::string asset = Format("data{0}.txt", ++starts);
        content->Add(asset, base64);
        LoadObjects(R"([{"name": "Reader", "components": {"EagerReader": {}}},
            {"components": {"StoragePersistentData": {"TimeStamp": ")" +
                    stamp + R"(", "TextAsset": ")" + asset + R"("}}}])");
    }

    static std::string Tree(const std::string& name, const std::string& text) {
        return EncodeBase64(AsBytes(FileEntry(name, text))) + "\n";
    }
    static std::string InFolder(const std::string& folder, const std::string& name, const std::string& text) {
        const std::string entry = "\2"s + char(folder.size()) + folder;
        return EncodeBase64(AsBytes(entry + FileEntry(folder + "/" + name, text))) + "\n";
    }

    int starts = 0;
};

TEST_F(BuildData, IsUnpackedFirstAndOnceForEachBuild) {
    const std::string shipped = device.applicationFolder + "/PersistentCache";
    Directory::CreateDirectory(shipped);
    File::WriteAllText(shipped + "/seed", "shipped");
    // Whatever stands beside the application is none of its own.
    const std::string beside = dataFolder.Path() + "/application/PersistentCache";
    Directory::CreateDirectory(beside);
    File::WriteAllText(beside + "/stranger", "not ours");

    Start("1", Tree("a", "first"));
    EXPECT_TRUE(ComponentAt<EagerReader>("Reader").found);
    EXPECT_EQ(File::ReadAllText("($builddata)/.timestamp"), "1");
    EXPECT_EQ(File::ReadAllText("($persistent)/seed"), "shipped");
    EXPECT_FALSE(File::Exists("($persistent)/stranger"));

    File::WriteAllText("($persistent)/seed", "changed");
    // The same stamp again: the files of the last run are kept, with what was changed in
    // ($persistent).
    Start("1", Tree("a", "first"));
    EXPECT_EQ(File::ReadAllText("($persistent)/seed"), "changed");

    Start("2", Tree("b", "second"));
    EXPECT_THAT(Directory::GetFiles("($builddata)"),
                ElementsAre("($builddata)/.timestamp", "($builddata)/b"));
    EXPECT_EQ(File::ReadAllText("($persistent)/seed"), "shipped");
}

TEST_F(BuildData, ACopyThatIsNotAsShippedIsUnpackedAgain) {
    namespace fs = std::filesystem;
    const std::string folder = Path::ConvertPath("($builddata)");
    const std::string outside = dataFolder.Path() + "/outside";
    File::WriteAllText(outside, "first");
    // Each damage gets the path of in/a in a whole copy. "frist" is as long as "first", so the
    // size can't betray it; the link leads to the right text, so reading can't; and opening the
    // FIFO to read would block, since nobody writes to it.
    const std::pair<const char*, std::function<void(const std::string&)>> damages[] = {
        {"cut", [](const std::string& file) { fs::resize_file(file, 2); }},
        {"grown", [](const std::string& file) { fs::resize_file(file, 1 << 30); }},
        {"changed", [](const std::string& file) { File::WriteAllText(file, "frist"); }},
        {"a link to the same text",
         [&](const std::string& file) {
             fs::remove(file);
             fs::create_symlink(outside, file);
         }},
        {"a FIFO",
         [](const std::string& file) {
             fs::remove(file);
             mkfifo(file.c_str(), 0666);
         }},
        {"a folder",
         [](const std::string& file) {
             fs::remove(file);
             fs::create_directories(file + "/inner");
         }},
        {"its folder a link",
         [&](const std::string&) {
             fs::rename(folder + "/in", dataFolder.Path() + "/moved");
             fs::create_directory_symlink(dataFolder.Path() + "/moved", folder + "/in");
         }},
        {"gone", [](const std::string& file) { fs::remove(file); }},
    };
    Start("1", InFolder("in", "a", "first"));
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        damage(folder + "/in/a");
        Start("1", InFolder("in", "a", "first"));
        // symlink_status does not follow links, so a link left in place would show as one.
        EXPECT_EQ(fs::symlink_status(folder + "/in").type(), fs::file_type::directory);
        EXPECT_EQ(fs::symlink_status(folder + "/in/a").type(), fs::file_type::regular);
        EXPECT_EQ(File::ReadAllText("($builddata)/in/a"), "first");
        log.Take("unpacked again");
    }
    // The link was replaced, not written through.
    EXPECT_EQ(File::ReadAllText(outside), "first");
}

TEST_F(BuildData, BadTextTouchesNothingAndAFailedUnpackingIsDoneAgain) {
    Start("1", Tree("a", "first"));
    // "QQ" lacks its padding; the other two hold characters outside the standard alphabet.
    for (const char* text : {"QQ", "QU*D", "QUJD-QUJD"}) {
        Start("2", text);
        EXPECT_EQ(log.Take("not valid Base64"), 1) << text;
    }
    EXPECT_EQ(File::ReadAllText("($builddata)/a"), "first");

    Start("2", Tree("missing/a", "x"));
    EXPECT_EQ(log.Take("Can't open"), 1);
    // The stamp is that of the failed start, which therefore must not count as unpacked.
    Start("2", Tree("a", "second"));
    EXPECT_EQ(File::ReadAllText("($builddata)/a"), "second");

    Start("3", "");
    EXPECT_THAT(Directory::GetFiles("($builddata)"), ElementsAre("($builddata)/.timestamp"));
}

}  // namespace
}  // namespace Halvane
