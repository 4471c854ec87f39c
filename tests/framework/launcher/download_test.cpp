/*
 * Runs the download classes against a local FaultyServer that stalls, refuses or never ends its
 * replies. FileLoader asks WWWLoadManager for a transfer, which is shared by URL and waits for one
 * of two slots; the tests poll until Complete or Error arrives. They check the target file, the
 * server's count of requests and the log, where Take removes the lines that it counts.
 * GetRemoteMd5 and Fetch are tested directly, without the manager.
 */
#include <filesystem>

#include "engine/core/md5.h"
#include "framework/io/file.h"
#include "framework/launcher/file_loader.h"
#include "framework/launcher/get_remote_md5.h"
#include "support/background.h"
#include "support/engine_fixture.h"
#include "support/faulty_server.h"

namespace Halvane {
namespace {

class DownloadTest : public EngineTest {
protected:
    /// Polls to the end, and tells whether that was `Complete`.
    static bool Finish(FileLoader& loader) {
        const Entity listener;
        int outcome = 0;
        loader.Complete.Subscribe(&listener, [&](FileLoader&) { outcome += 1; });
        loader.Error.Subscribe(&listener, [&](FileLoader&) { outcome += 2; });
        float progress = 0;
        // UpdateProgress gives true while the loader is at work. The sum of the events is 0 if
        // none came and 3 if both did, and either fails the check below.
        DeliverUntil([&] { return !loader.UpdateProgress(progress); });
        EXPECT_THAT(outcome, testing::AnyOf(1, 2));
        return outcome == 1;
    }

    FaultyServer server;
    // Declared before url, whose initializer already hands it to the server.
    const std::string body = std::string(200'000, 'x');
    const std::string url = server.Put("/a", body);
    WWWLoadManager& manager = WWWLoadManager::Instance();
    float progress = 0;
};

TEST_F(DownloadTest, TwoRunAtOnceAndEveryFailureFreesItsSlot) {
    server.SetFault(Fault::Stall);
    File::WriteAllText("($persistent)/file", "");
    const auto unwritable = manager.CreateLoader(server.Put("/unwritable", body));
    // The path runs through a plain file, so no folder can be made for it.
    unwritable->file = device.persistentFolder + "/file/below";
    manager.Download(unwritable);
    const auto malformed = manager.Request("http://[", "($persistent)/malformed");
    const auto missing = manager.Request(server.Url("/missing"), "($persistent)/missing");
    std::vector<std::shared_ptr<WWWLoader>> good;
    for (const std::string name : {"/1", "/2", "/3"})
        good.push_back(manager.Request(server.Put(name, body), "($persistent)" + name));

    // The three failures were queued first. Had they kept their slots, /1 and /2 would never get
    // going.
    DeliverUntil([&] { return good[0]->progress > 0 && good[1]->progress > 0; });
    EXPECT_TRUE(unwritable->isError && malformed->isError && missing->isError);
    EXPECT_EQ(server.Count("GET"), 3);
    // The third still waits for a slot, and counts as downloading all the same.
    EXPECT_TRUE(manager.IsDownloading(good[2]->url));

    server.SetFault(Fault::None);
    FinishBackgroundWork();
    for (const auto& loader : good) EXPECT_TRUE(loader->isDone && !manager.IsDownloading(loader->url));
}

TEST_F(DownloadTest, ASecondRequestJoinsTheTransferAndBothGetTheFile) {
    FileLoader first;
    FileLoader second;
    first.Load(url, "($persistent)/a/one", false, Md5::Of(body), progress);
    second.Load(url, "($persistent)/b/two", false, "", progress);
    // A third request for the same URL, made straight to the manager, must not start another
    // transfer either.
    manager.Download(manager.GetLoader(url));

    EXPECT_TRUE(Finish(first));
    EXPECT_TRUE(Finish(second));
    EXPECT_EQ(server.Count("GET"), 1);
    EXPECT_TRUE(File::ReadAllText("($persistent)/a/one") == body &&
                File::ReadAllText("($persistent)/b/two") == body);
    EXPECT_FALSE(File::Exists("($temppath)/vosk_temp/a/one"));
}

TEST_F(DownloadTest, ATimeOutIsRestartedFourTimes) {
    server.SetFault(Fault::Stall);
    const auto loader = manager.CreateLoader(url);
    loader->file = device.cacheFolder + "/a";
    // Set before Download, on a loader made by hand; the FileLoader below then joins this transfer
    // by its URL.
    loader->client.Timeout = 30;
    manager.Download(loader);
    FileLoader joined;
    joined.Load(url, "($persistent)/a", false, "", progress);

    EXPECT_FALSE(Finish(joined));
    // The number counts the restarts left, from 3 down to 0, so the server is tried five times in
    // all before the error.
    for (const int left : {3, 2, 1, 0}) EXPECT_EQ(log.Take(Format("Restarted {0} {1}", left, url)), 1);
    EXPECT_EQ(log.Take("Restarted"), 0);
}

TEST_F(DownloadTest, AFailedDownloadIsNeverCompleteAndKeepsTheOldFile) {
    File::WriteAllText("($persistent)/a", "old");
    FileLoader loader;
    // The transfer itself succeeds, but the digest is that of other bytes.
    loader.Load(url, "($persistent)/a", true, Md5::Of("another"), progress);
    EXPECT_FALSE(Finish(loader));

    loader.Load(FaultyServer::RefusingUrl(), "($persistent)/a", true, "", progress);
    EXPECT_FALSE(Finish(loader));
    // Take removes its lines, so a line with both texts would count once in this sum.
    EXPECT_EQ(log.Take("Bad Url!") + log.Take(FaultyServer::RefusingUrl()), 2);

    server.SetFault(Fault::Stall);
    loader.Load(url, "($persistent)/a", false, "", progress);
    // Cancelling ends in Error as well, so a poller is not left waiting.
    manager.CancelAll();
    EXPECT_FALSE(Finish(loader));
    EXPECT_EQ(File::ReadAllText("($persistent)/a"), "old");
}

TEST_F(DownloadTest, AnEndlessBodyIsCutAtItsBound) {
    server.SetFault(Fault::Endless);
    FileLoader loader;
    loader.Load(url, "($persistent)/a", false, "", progress);
    EXPECT_FALSE(Finish(loader));
    EXPECT_EQ(log.Take("The server announced no length"), 1);
    EXPECT_FALSE(File::Exists("($persistent)/a"));

    const std::string file = device.cacheFolder + "/b";
    // The bound is 1 << 20 = 1048576 bytes, and the part that was already written must not stay
    // behind.
    const WebResponse cut = Fetch({.url = url, .file = file, .mostBytes = 1 << 20});
    EXPECT_EQ(cut.error, "The body is longer than 1048576 bytes");
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(DownloadTest, TheServerTellsTagAndSizeOrAnError) {
    GetRemoteMd5 request;
    int size = 0;
    std::string tag;
    const auto ask = [&](const std::string& address) {
        request.In(address, size, tag);
        DeliverUntil([&] { return !request.UpdateProgress(size, tag); });
        return !request.HasFailed();
    };
    EXPECT_FALSE(ask(server.Url("/missing")));
    EXPECT_EQ(log.Take("while processing request etag and size"), 1);
    for (const Fault fault : {Fault::None, Fault::RefusesHead}) {
        server.SetFault(fault);
        EXPECT_TRUE(ask(url));
        EXPECT_EQ(size, body.size());
        // The tag keeps the quotes that it has in the header.
        EXPECT_EQ(tag, '"' + Md5::Of(body) + '"');
    }
    // The single GET belongs to the server that refuses HEAD; a missing address is not asked a
    // second time.
    EXPECT_EQ(server.Count("GET"), 1);
}

}  // namespace
}  // namespace Halvane
