/*
 * Runs a real ContentServer over a temporary folder and talks to it through Fetch, so both ends of
 * the HTTP exchange take part. The fixture starts a plain server; tests that need ServerTweaks
 * replace it with one that shares the tweaks object, through which they alter answers and read
 * counts while it runs. Where a fetch has to be held up, a second thread releases or cancels it,
 * because Fetch blocks the test's own thread.
 */
#include "content_server/content_server.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/core/exception.h"
#include "engine/core/files.h"
#include "engine/core/md5.h"
#include "engine/web/http.h"
#include "support/content_packages.h"
#include "support/folders.h"

namespace Tovra {
namespace {

class ContentServerTest : public testing::Test {
protected:
    // The folder has to exist before the server is built, since the constructor throws for a
    // missing one.
    ContentServerTest() {
        std::filesystem::create_directories(served + "/a");
        server.emplace(served);
    }

    // The order of these members matters: `served` is built from `folder`, and the server,
    // declared last, is destroyed first, before its folder goes.
    TemporaryFolder folder;
    const std::string served = folder.Path() + "/served";
    std::optional<ContentServer> server;
};

TEST_F(ContentServerTest, TheTagFollowsTheContent) {
    for (const std::string& content : {std::string("one"), std::string("two"), std::string(700'001, 'x')}) {
        WriteFileAtomically(served + "/a/data.bin", AsBytes(content));
        for (const WebMethod method : {WebMethod::Head, WebMethod::Get}) {
            const WebResponse response = Fetch({.url = server->Url() + "/a/data.bin", .method = method});
            EXPECT_EQ(response.HeaderValue("ETag"), '"' + Md5::Of(content) + '"');
            EXPECT_EQ(response.ContentLength(), content.size());
            // A HEAD answer announces the length of the whole content yet carries no body.
            EXPECT_TRUE(response.body == (method == WebMethod::Get ? content : ""));
        }
    }
}

TEST_F(ContentServerTest, OffersNothingButTheFilesInsideItsFolder) {
    // This path begins with the served folder's own path, so a check that merely compared prefixes
    // would take the file for one inside.
    const std::string secret = served + "-secret";
    WriteFileAtomically(secret, AsBytes("secret"));
    std::filesystem::create_symlink(secret, served + "/link");
    // %2e stands for a dot and %2f for a slash, so the first two paths climb out of the folder
    // only once decoded. The others try a symbolic link, folders, a missing file and an absolute
    // path.
    const std::string paths[] = {
        "/%2e%2e/served-secret", "/a/..%2f..%2fserved-secret", "/link", "/a", "/", "/missing", "/" + secret};
    for (const std::string& path : paths) {
        EXPECT_EQ(Fetch({.url = server->Url() + path}).status, 404) << path;
    }
}

TEST_F(ContentServerTest, TweaksRenameStallAndCountWhatItServesAcrossARestart) {
    const std::string content(300'000, 'x');
    WriteFileAtomically(served + "/a/data.bin", AsBytes(content));
    const auto tweaks = std::make_shared<ServerTweaks>();
    server.reset();
    server.emplace(served, 0, tweaks);
    const std::string url = server->Url() + "/a/data.bin";
    const auto tag = [&](WebMethod method) {
        return Fetch({.url = url, .method = method}).HeaderValue("ETag");
    };
    const std::string plain = '"' + Md5::Of(content) + '"';

    EXPECT_EQ(tag(WebMethod::Head), plain);
    tweaks->Republish("/a/");
    const std::string republished = tag(WebMethod::Get);
    EXPECT_NE(republished, plain);
    EXPECT_EQ(tag(WebMethod::Head), republished);

    tweaks->SetMirrors(2);
    // With two mirrors the tag alternates from request to request, whatever the method: the third
    // request gets the first tag again.
    const std::string first = tag(WebMethod::Head);
    const std::string second = tag(WebMethod::Get);
    EXPECT_NE(first, second);
    EXPECT_EQ(tag(WebMethod::Head), first);
    tweaks->SetMirrors(1);

    // A stalled GET gets half, and the rest after the flow; a restart keeps what has been counted.
    const int port = server->Port();
    // The old server must let go of its port before the new one can take the same number, and
    // `url` stays valid only if the number is the same.
    server.reset();
    server.emplace(served, port, tweaks);
    tweaks->Stall("/a/");
    std::atomic<float> got = 0;
    const auto progress = [&](float value) { got = value; };
    std::stop_source stop;
    // Waits for 0.4, a little under the half at which the stall holds the body, so the
    // cancellation arrives in the middle of a transfer.
    std::thread cancel([&] {
        while (got < 0.4f) std::this_thread::yield();
        stop.request_stop();
    });
    EXPECT_EQ(Fetch({.url = url}, stop.get_token(), progress).outcome, WebOutcome::Cancelled);
    cancel.join();
    EXPECT_LE(got, 0.5f);

    // Without this reset the next thread would see the value left by the cancelled fetch and call
    // Flow before the new one had stalled.
    got = 0;
    std::thread flow([&] {
        while (got < 0.4f) std::this_thread::yield();
        tweaks->Flow();
    });
    const WebResponse response = Fetch({.url = url}, {}, progress);
    flow.join();
    EXPECT_TRUE(response.body == content);
    // The four GETs are the republished tag, the second mirror's tag, the cancelled fetch and the
    // completed one. The first two were served before the restart.
    EXPECT_EQ(tweaks->Count("GET", "/a/"), 4);
    EXPECT_EQ(tweaks->Count("HEAD", "data.bin"), 4);
    EXPECT_EQ(tweaks->Count("GET", "/b/"), 0);
}

TEST_F(ContentServerTest, APackagePublishedAgainChangesItsDescriptorOnlyAndPartsAreCountedApart) {
    const std::string package = Halvane::ContentPackage({{"main.ab", std::string(100'000, 'm')}});
    WriteFileAtomically(served + "/a/data.bin", AsBytes(package));
    const auto tweaks = std::make_shared<ServerTweaks>();
    server.reset();
    server.emplace(served, 0, tweaks);
    const std::string url = server->Url() + "/a/data.bin";

    tweaks->Republish("/a/");
    const std::string again = Fetch({.url = url}).body;
    EXPECT_NE(again, package);
    const std::string listed = *Halvane::LeadingPackageDescriptor(package);
    // The new descriptor begins with the whole of the old one, so whatever differs comes after it.
    EXPECT_EQ(Halvane::LeadingPackageDescriptor(again)->substr(0, listed.size()), listed);
    EXPECT_EQ(again.substr(again.size() - 100'000), package.substr(package.size() - 100'000));

    // A fetch of the first bytes is counted under RANGE, which leaves GET at the one full fetch
    // above.
    EXPECT_EQ(Fetch({.url = url, .firstBytes = 1000}).body, again.substr(0, 1000));
    EXPECT_EQ(tweaks->Count("GET", "/a/"), 1);
    EXPECT_EQ(tweaks->Count("RANGE", "/a/"), 1);

    // Stalled right after the headers: nothing of the body, and all of it after the flow.
    tweaks->Stall("/a/", 0);
    // Starts below any share of progress, so that even a report of 0 would show.
    std::atomic<float> got = -1;
    std::thread flow([&] {
        // The pause gives a body that was not held back time to arrive. The check has to precede
        // Flow, after which progress is expected.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_EQ(got, -1);
        tweaks->Flow();
    });
    EXPECT_TRUE(Fetch({.url = url}, {}, [&](float value) { got = value; }).body == again);
    flow.join();
}

TEST_F(ContentServerTest, RefusesAMissingFolderAndATakenPort) {
    EXPECT_THROW(ContentServer(served + "/missing"), IOException);
    // The fixture's own server is still holding this port.
    EXPECT_THROW(ContentServer(served, server->Port()), IOException);
}

}  // namespace
}  // namespace Tovra
