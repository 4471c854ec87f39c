/*
 * Installs packages from a local server into a content folder and checks what is on disk after
 * success, failure, cancelling and interruption. A FileInstaller downloads into the folder's temp,
 * unpacks and verifies there, and then moves the files into place with bindesc.xml, which holds
 * the names and tags of what is installed. The tests poll UpdateProgress until it gives false and
 * then read ErrorMessage, which begins with the task that failed. The main rule is that the
 * installed copy stays as it was until a whole new one can replace it.
 */
#include <filesystem>

#include "engine/core/md5.h"
#include "engine/core/strings.h"
#include "framework/io/directory.h"
#include "framework/io/file.h"
#include "framework/launcher/file_installer.h"
#include "support/background.h"
#include "support/content_packages.h"
#include "support/engine_fixture.h"
#include "support/faulty_server.h"

namespace Halvane {
namespace {

namespace fs = std::filesystem;
using testing::StartsWith;

class InstallTest : public EngineTest {
protected:
    using Files = std::map<std::string, std::string>;

    void Begin(FileInstaller& installer, const std::string& address, const std::string& tag) {
        installer.In(address, "", folder, "akm", "akm", tag, progress);
    }

    /// Gives the error, or the empty text.
    std::string Install(const std::string& address, const std::string& tag) {
        FileInstaller installer;
        Begin(installer, address, tag);
        DeliverUntil([&] { return !installer.UpdateProgress(progress); });
        return installer.ErrorMessage();
    }

    /// Every file of the data folder, but for the working folder's.
    Files Everything() const {
        Files files;
        for (const auto& entry : fs::recursive_directory_iterator(dataFolder.Path())) {
            const std::string path = entry.path();
            // The slash at the end leaves out what is inside the working folder, but not a plain
            // file named temp.
            if (entry.is_regular_file() && !path.starts_with(folder + "/temp/"))
                files[path] = File::ReadAllText(path);
        }
        return files;
    }

    std::string InstalledTag() const { return InstalledTags().at(0); }

    std::vector<std::string> InstalledTags() const {
        std::vector<std::string> tags;
        // Throws if the descriptor is absent or can't be read, so a test that expects an installed
        // copy fails here.
        const DistributiveDesc descriptor = DistributiveDesc::Load(folder + "/bindesc.xml").value();
        for (const auto& entry : descriptor.Data) {
            EXPECT_EQ(entry.name, "akm");
            tags.push_back(entry.md5);
        }
        return tags;
    }

    /// As the server calls it.
    static std::string TagOf(const std::string& body) { return '"' + Md5::Of(body) + '"'; }

    const std::string folder = device.persistentFolder + "/content/akm";
    const std::string newer =
        ContentPackage({{"load_scene.ab", "new loading"}, {"main.ab", std::string(100'000, 'n')}});
    FaultyServer server;
    // Declared after server, which must exist when this initializer puts the package on it.
    const std::string url = server.Put("/akm", ContentPackage({{"main.ab", "old"}}));
    float progress = 0;
};

TEST_F(InstallTest, TwoInstallersShareOneInstall) {
    const std::string body = PackedFiles({{"bindesc.xml", "the package's own"}, {"main.ab", "main"}});
    server.Put("/akm", body);
    FileInstaller first;
    FileInstaller second;
    Begin(first, url, "\"tag\"");
    // The URL is already being installed, so this one joins: its tag has no effect, and it ends
    // together with the first.
    Begin(second, url, "ignored");
    FinishBackgroundWork();

    EXPECT_FALSE(first.UpdateProgress(progress) || second.UpdateProgress(progress) || second.ErrorFlag());
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(server.Count("GET"), 1);
    // The tag comes from the reply, neither from a caller nor from the bindesc.xml that the
    // package brought along.
    EXPECT_EQ(InstalledTag(), TagOf(body));
    // bindesc.xml and main.ab.
    EXPECT_EQ(Everything().size(), 2);
    EXPECT_FALSE(Directory::Exists(folder + "/temp"));
}

TEST_F(InstallTest, AFailureLeavesTheInstalledCopyAsItWasAndTheNextTryWorks) {
    ASSERT_EQ(Install(url, "old"), "");
    const Files before = Everything();
    // The cut at "\x01\x07main.ab" falls between two entries, where type 1 and the name length 7
    // begin the last file, so the stream ends cleanly and the package's descriptor alone shows the
    // gap. "bad loading" is as long as "new loading", so the size does not betray it. In the last
    // case a packed file named temp collides with the working folder itself, so the move fails
    // after unpacking succeeded.
    const struct {
        Fault fault;
        std::string body;
        const char* error;
    } cases[] = {
        {Fault::NotFound, newer, "DowloadTask:download error"},
        {Fault::ServerError, newer, "DowloadTask:"},
        {Fault::TooFewBytes, newer, "DowloadTask:"},
        {Fault::NoLength, newer, "DowloadTask:"},
        {Fault::None, "", "UnPackTask:"},
        {Fault::None, "<html>Sign in to use this network</html>", "UnPackTask:"},
        {Fault::None, newer.substr(0, newer.size() - 3), "UnPackTask:"},
        {Fault::None, newer.substr(0, newer.rfind("\x01\x07main.ab")), "UnPackTask:[main.ab] is missing"},
        {Fault::None, Replace(newer, "new loading", "bad loading"), "UnPackTask:[load_scene.ab]"},
        {Fault::None, PackedFiles({{"../main.ab", "evil"}}), "UnPackTask:"},
        {Fault::None, PackedFiles({{dataFolder.Path() + "/rooted", "evil"}}), "UnPackTask:"},
        {Fault::None, PackedFiles({{"main.ab", "evil"}, {"stray", ""}, {"temp", ""}}), "DeleteZipFileTask:"},
    };
    for (const auto& [fault, body, error] : cases) {
        server.SetFault(fault);
        server.Put("/akm", body);
        EXPECT_THAT(Install(url, "new"), StartsWith(error));
        // Compares the whole data folder, so a file written through "../" or a rooted path would
        // show here too.
        EXPECT_EQ(Everything(), before) << error;
        EXPECT_FALSE(Directory::Exists(folder + "/temp")) << error;
    }
    EXPECT_THAT(Install(FaultyServer::RefusingUrl(), "new"), StartsWith("DowloadTask:"));
    // One for each case, and one for the refused connection.
    EXPECT_EQ(log.Take("NodraAct_InstallFiles Error!"), std::size(cases) + 1);
    // Of the twelve cases four fail in the download; seven fail at unpacking and one at the move.
    EXPECT_EQ(log.Take("Can't unpack") + log.Take("with install task"), 8);

    EXPECT_EQ(Install(server.Put("/akm", newer), "new"), "");
    EXPECT_EQ(InstalledTag(), TagOf(newer));
    EXPECT_EQ(File::ReadAllText(folder + "/load_scene.ab"), "new loading");
    EXPECT_FALSE(File::Exists(folder + "/stray"));
}

TEST_F(InstallTest, OnlyTheTagThatCameWithTheBytesNamesThemAndTheSameBytesKeepTheirOtherNames) {
    // As when the package was published again after the caller asked for its tag, or the caller asked
    // another mirror: the caller's tag names other bytes.
    ASSERT_EQ(Install(url, "\"asked before\""), "");
    const std::vector<std::string> before = InstalledTags();
    EXPECT_EQ(before, std::vector<std::string>{TagOf(ContentPackage({{"main.ab", "old"}}))});

    // Installed again, the same files keep the names that they had, and the caller's is never one.
    File::WriteAllText(folder + "/bindesc.xml",
                       DistributiveDesc{{{"akm", "\"mirror\""}, {"akm", before[0]}}}.ToXml());
    ASSERT_EQ(Install(url, "\"other\""), "");
    // The reply's own tag comes first, the older "mirror" name stays, and the one already listed
    // is not repeated.
    EXPECT_EQ(InstalledTags(), (std::vector<std::string>{before[0], "\"mirror\""}));

    // Other bytes have only their own, and a reply without a tag gives none: no other request is asked to
    // name the bytes, since it may reach another mirror.
    ASSERT_EQ(Install(server.Put("/akm", newer), "\"mirror\""), "");
    EXPECT_EQ(InstalledTags(), std::vector<std::string>{TagOf(newer)});
    server.SetFault(Fault::NoTag);
    ASSERT_EQ(Install(server.Put("/akm", ContentPackage({{"main.ab", "old"}})), "\"asked\""), "");
    EXPECT_EQ(InstalledTags(), std::vector<std::string>{""});
    EXPECT_EQ(server.Count("HEAD"), 0);
}

TEST_F(InstallTest, WithoutANewDescriptorNothingIsMoved) {
    ASSERT_EQ(Install(url, "old"), "");
    // Such a folder holds files but no bindesc.xml, which has to be there before the move may
    // begin.
    Directory::CreateDirectory(folder + "/temp");
    File::WriteAllText(folder + "/temp/main.ab", "new");
    DeleteZipFileTask task(folder + "/temp", folder, "akm");
    task.Start();
    FinishBackgroundWork();

    EXPECT_EQ(log.Take("with install task"), 1);
    EXPECT_EQ(File::ReadAllText(folder + "/main.ab"), "old");
    EXPECT_EQ(InstalledTag(), TagOf(ContentPackage({{"main.ab", "old"}})));
}

TEST_F(InstallTest, AMoveIntoPlaceThatWasCutOffIsFinishedAtTheNextStartWhenItsFilesAreWhole) {
    // What a kill leaves between the moves: the old descriptor gone, some new files in place, the others
    // and the new descriptor still in the working folder.
    const struct {
        // Gives the state at the kill: which files had been moved, whether the new bindesc.xml had
        // been written, and whether a file left in temp is damaged. The last field tells if the
        // next start can complete the move.
        const char* name;
        std::vector<std::string> moved;
        bool descriptorWritten;
        bool damaged;
        bool finished;
    } cases[] = {
        {"before the first move", {}, true, false, true},
        {"after one move", {"load_scene.ab"}, true, false, true},
        {"before the descriptor", {"desc.xml", "load_scene.ab", "main.ab"}, true, false, true},
        {"with a damaged file", {"load_scene.ab"}, true, true, false},
        {"before the descriptor was written", {}, false, false, false},
    };
    const Files files{{"load_scene.ab", "new loading"},
                      {"main.ab", std::string(100'000, 'n')},
                      {"desc.xml", *LeadingPackageDescriptor(newer)}};
    const std::string working = folder + "/temp";
    for (const auto& [name, moved, descriptorWritten, damaged, finished] : cases) {
        SCOPED_TRACE(name);
        ASSERT_EQ(Install(url, ""), "");
        Directory::CreateDirectory(working);
        for (const auto& [file, content] : files) File::WriteAllText(working + "/" + file, content);
        File::WriteAllText(working + "/downloadakm.bin", newer);
        if (damaged) File::WriteAllText(working + "/main.ab", "cut short");
        if (descriptorWritten) {
            // The new descriptor is saved before the old one goes, so its presence in temp tells
            // that unpacking was done.
            DistributiveDesc{{{"akm", TagOf(newer)}}}.Save(working + "/bindesc.xml");
            File::Delete(folder + "/bindesc.xml");
        }
        for (const std::string& file : moved) fs::rename(working + "/" + file, folder + "/" + file);

        // Takes the folder that holds the packages' folders, not that of one package.
        RemoveInstallLeftovers(device.persistentFolder + "/content");
        EXPECT_FALSE(Directory::Exists(working));
        // Without bindesc.xml nothing counts as installed. That is right for the damaged case,
        // where the new load_scene.ab stands beside the old main.ab.
        EXPECT_EQ(File::Exists(folder + "/bindesc.xml"), finished || !descriptorWritten);
        if (finished) {
            EXPECT_EQ(InstalledTag(), TagOf(newer));
            for (const auto& [file, content] : files)
                EXPECT_EQ(File::ReadAllText(folder + "/" + file), content);
        } else if (!descriptorWritten) {
            EXPECT_EQ(InstalledTag(), TagOf(ContentPackage({{"main.ab", "old"}})));
            EXPECT_EQ(File::ReadAllText(folder + "/main.ab"), "old");
        }
        // The next case starts from a fresh install.
        Directory::Delete(folder, true);
    }
    EXPECT_EQ(log.Take("[main.ab] is missing or damaged"), 1);
}

TEST_F(InstallTest, TheCacheMayBeOnAnotherFileSystem) {
    // On Linux /dev/shm is held in memory, apart from the disk, and a rename can't cross from one
    // file system to another. The folder lies outside dataFolder, so it is removed by hand below.
    device.cacheFolder = "/dev/shm/" + fs::path(dataFolder.Path()).filename().string();
    Restart();
    EXPECT_EQ(Install(url, "old"), "");
    EXPECT_EQ(File::ReadAllText(folder + "/main.ab"), "old");
    fs::remove_all(device.cacheFolder);
}

TEST_F(InstallTest, QuittingDoesNotWaitForAStalledServer) {
    server.SetFault(Fault::Stall);
    FileInstaller installer;
    Begin(installer, server.Put("/akm", newer), "new");
    // Waits for the first bytes, so that Restart meets a transfer that is really under way.
    DeliverUntil([&] { return installer.UpdateProgress(progress) && progress > 0; });
    Restart();

    EXPECT_FALSE(Background::IsBusy() || FileInstaller::IsInstalling(url));
    EXPECT_EQ(Everything(), Files());
}

TEST_F(InstallTest, ACancelledInstallLeavesTheInstalledCopyAndFreesItsSlot) {
    ASSERT_EQ(Install(url, "old"), "");
    const auto installed = [&] {
        Files files = Everything();
        // The slash keeps out the folder of the second installer, which is this path with a "b"
        // added.
        std::erase_if(files, [&](const auto& file) { return !file.first.starts_with(folder + "/"); });
        return files;
    };
    const Files before = installed();
    server.SetFault(Fault::Stall);
    // Two that stall hold both slots, and a third waits for one.
    FaultyServer other;
    other.SetFault(Fault::Stall);
    FileInstaller running;
    FileInstaller second;
    FileInstaller waiting;
    Begin(running, server.Put("/akm", newer), "new");
    second.In(other.Put("/b", newer), "", folder + "b", "b", "b", "", progress);
    waiting.In(other.Put("/c", newer), "", folder + "c", "c", "c", "", progress);
    DeliverUntil([&] { return running.UpdateProgress(progress) && progress > 0 && other.Count("GET") > 0; });
    // Both installers from the other server have begun, yet one request came: the other still
    // waits for a slot.
    EXPECT_EQ(other.Count("GET"), 1);

    waiting.Cancel();
    running.Cancel();
    // An installer that never got a slot must end too, and with the same kind of error.
    DeliverUntil([&] { return !running.UpdateProgress(progress) && !waiting.UpdateProgress(progress); });
    EXPECT_THAT(running.ErrorMessage(), StartsWith("DowloadTask:"));
    EXPECT_THAT(waiting.ErrorMessage(), StartsWith("DowloadTask:"));
    EXPECT_TRUE(installed() == before);
    EXPECT_FALSE(Directory::Exists(folder + "/temp"));
    EXPECT_EQ(log.Take("NodraAct_InstallFiles Error!"), 2);
    log.Take("Can't download");

    // The freed slot takes the next.
    FileInstaller next;
    server.SetFault(Fault::None);
    // The second installer still stalls in its slot, so this one can finish only in the slot that
    // was freed.
    Begin(next, url, "new");
    DeliverUntil([&] { return !next.UpdateProgress(progress); });
    EXPECT_EQ(next.ErrorMessage(), "");
    // Cancelled and polled to its end, so that it does not outlast the servers and strings of this
    // test.
    second.Cancel();
    DeliverUntil([&] { return !second.UpdateProgress(progress); });
    log.Take("NodraAct_InstallFiles Error!");
}

TEST(PackageStart, HoldsTheDescriptorOnlyWhenItIsThereWhole) {
    // Named as the build names them, after the descriptor.
    const std::map<std::string, std::string> files{{"main.ab", std::string(300, 'a')}, {"menu.ab", "b"}};
    const std::string package = ContentPackage(files);
    const std::string listed = DistributiveDesc::LoadFromString("<DistributiveDesc/>").ToXml();
    const std::string descriptor = *LeadingPackageDescriptor(package);
    EXPECT_NE(descriptor.find("main.ab"), std::string::npos);
    // Zeros before the first entry are padding. The first "menu.ab" in the package stands in the
    // descriptor's own list, so the cut there falls inside the descriptor. A descriptor that comes
    // after another file does not count, and the last case is a name length that breaks off while
    // more bytes are announced.
    const struct {
        std::string bytes;
        bool whole;
    } cases[] = {
        {package, true},
        {std::string(97, '\0') + package, true},
        {package.substr(0, package.find("menu.ab")), false},
        {package.substr(0, 20), false},
        {"", false},
        {PackedFiles(files), false},
        {PackedFiles({{"a.ab", "a"}, {PackageDescriptorName, listed}}), false},
        {std::string("\x01\xFF\xFF\xFF\xFF\xFF", 6), false},
    };
    for (const auto& [bytes, whole] : cases) {
        SCOPED_TRACE(bytes.size());
        const auto found = LeadingPackageDescriptor(bytes);
        EXPECT_EQ(found.has_value(), whole);
        if (found) {
            EXPECT_EQ(*found, descriptor);
        }
    }
}

TEST_F(InstallTest, UnZippingReplacesAFolderWithWhatWasPacked) {
    ASSERT_EQ(Install(url, "old"), "");
    // Kept outside the folder, whose contents the task replaces.
    const std::string package = device.cacheFolder + "/data.bin";
    FilePacker::PackFiles({folder + "/main.ab"}, package);
    UnZipTask task(package, folder);
    task.Start();
    FinishBackgroundWork();
    // main.ab alone was packed, so the descriptors that stood beside it are gone.
    EXPECT_EQ(Directory::GetFiles(folder).size(), 1);
    EXPECT_EQ(File::ReadAllText(folder + "/main.ab"), "old");
}

}  // namespace
}  // namespace Halvane
