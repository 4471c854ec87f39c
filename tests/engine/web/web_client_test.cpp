/*
 * Sends requests to a local server that can be told to misbehave, and checks the outcome, the
 * error, the body and the file left on disk. Transfers run in the background; their results arrive
 * while the test runs FinishBackgroundWork or DeliverUntil. The server's fault is set before a
 * request is sent, and lifting it lets a stalled transfer go on.
 */
#include "engine/web/web_client.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/md5.h"
#include "support/background.h"
#include "support/faulty_server.h"
#include "support/folders.h"

namespace Tovra {
namespace {

using namespace std::chrono_literals;

class WebClientTest : public testing::Test {
protected:
    // The result is a reference and not a copy, and all calls share one client, so read a response
    // before the next Run.
    const WebResponse& Run(WebRequest request) {
        client.Send(std::move(request));
        FinishBackgroundWork();
        return client.Response();
    }

    // Members are destroyed in reverse order, so the client goes first, while the server and the
    // folder it may be using still exist. The url and file strings also need the members above
    // them.
    TemporaryFolder folder;
    const std::string file = folder.Path() + "/body";
    const std::string body = std::string(3'000'000, 'x');
    FaultyServer server;
    const std::string url = server.Put("/data", body);
    WebClient client;
};

TEST_F(WebClientTest, StreamsToAFileAndReportsOnTheMainThread) {
    server.SetFault(Fault::Stall);
    const auto mainThread = std::this_thread::get_id();
    std::vector<float> progress;
    int ends = 0;
    client.Send(
        {.url = server.Redirect("/moved", url), .file = file},
        [&](const WebResponse&) { ends += std::this_thread::get_id() == mainThread; },
        [&](float value) { progress.push_back(value); });

    // A stalled server still sends about half of the body. Waiting for that half makes sure that
    // the transfer is caught midway, still busy, before the fault is lifted.
    DeliverUntil([&] { return client.Progress() > 0.49f; });
    EXPECT_TRUE(Background::IsBusy());
    server.SetFault(Fault::None);
    FinishBackgroundWork();

    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(progress.back(), 1);
    // Compared inside EXPECT_TRUE, so that a failure does not print three million characters.
    EXPECT_TRUE(AsText(ReadFile(file)) == body);
    EXPECT_EQ(client.Response().ContentLength(), body.size());
}

TEST_F(WebClientTest, HeadGivesTheHeadersOnly) {
    const WebResponse& response = Run({.url = url, .method = WebMethod::Head});
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.HeaderValue("etag"), '"' + Md5::Of(body) + '"');
    // The length comes from the header, as no body is sent. The count of GET requests shows that
    // the client did not fetch the data to find it out.
    EXPECT_EQ(response.ContentLength(), body.size());
    EXPECT_EQ(server.Count("GET"), 0);
}

TEST_F(WebClientTest, KeepsOnlySmallBodiesInMemory) {
    EXPECT_EQ(Run({.url = server.Put("/small", "text")}).body, "text");
    // The body of 3,000,000 bytes is too large to keep without a file, so the request fails rather
    // than give a shortened body. Asking for the first 1000 bytes makes the same address work.
    EXPECT_EQ(Run({.url = url}).outcome, WebOutcome::Failed);
    // Whether or not the server gives only the range that is asked for.
    const WebResponse& start = Run({.url = url, .firstBytes = 1000});
    EXPECT_EQ(start.outcome, WebOutcome::Ok);
    EXPECT_EQ(start.body, body.substr(0, 1000));
}

TEST_F(WebClientTest, AFailureSaysWhyAndLeavesNoFile) {
    // The file exists and can be read, so the local cases below fail because of the file scheme
    // and not for want of a file.
    WriteFileAtomically(folder.Path() + "/secret", AsBytes("secret"));
    const std::string local = "file://" + folder.Path() + "/secret";
    const std::tuple<Fault, std::string, WebOutcome> cases[] = {
        {Fault::NotFound, url, WebOutcome::ErrorStatus},
        {Fault::ServerError, url, WebOutcome::ErrorStatus},
        {Fault::TooFewBytes, url, WebOutcome::Failed},
        {Fault::Silence, url, WebOutcome::TimedOut},
        {Fault::Stall, url, WebOutcome::TimedOut},
        {Fault::None, FaultyServer::RefusingUrl(), WebOutcome::Failed},
        {Fault::None, "http://[", WebOutcome::Failed},
        {Fault::None, local, WebOutcome::Failed},
        {Fault::None, server.Redirect("/local", local), WebOutcome::Failed},
        {Fault::None, server.Redirect("/loop", "/loop"), WebOutcome::Failed},
        {Fault::None, server.UntrustedUrl("/data"), WebOutcome::Failed},
        {Fault::None, server.Redirect("/untrusted", server.UntrustedUrl("/data")), WebOutcome::Failed},
    };
    for (const auto& [fault, address, outcome] : cases) {
        SCOPED_TRACE(address + " with " + std::to_string(static_cast<int>(fault)));
        server.SetFault(fault);
        // Cases meant to time out do so quickly. The others get a minute, so that a slow machine
        // does not turn their outcome into TimedOut.
        const auto timeout = outcome == WebOutcome::TimedOut ? 100ms : 60'000ms;
        const WebResponse& response = Run({.url = address, .file = file, .timeout = timeout});
        EXPECT_EQ(response.outcome, outcome);
        EXPECT_NE(response.error, "");
        // Every case writes to the same path, so a partial file left by one, such as TooFewBytes,
        // is noticed at once.
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    EXPECT_THAT(Run({.url = server.UntrustedUrl("/data"), .file = file}).error,
                testing::HasSubstr("certificate"));
    EXPECT_EQ(Run({.url = url, .file = folder.Path() + "/no/folder"}).outcome, WebOutcome::Failed);
    // The last case left the fault at None. The same client and path work again after all the
    // failures.
    EXPECT_EQ(Run({.url = url, .file = file}).outcome, WebOutcome::Ok);
}

TEST_F(WebClientTest, CancellingAndDestroyingDoNotWaitForTheServer) {
    server.SetFault(Fault::Stall);
    // With a timeout of a day, the test cannot pass by the request simply timing out.
    client.Send({.url = url, .file = file, .timeout = 24h});
    DeliverUntil([&] { return client.Progress() > 0; });
    client.Cancel();
    FinishBackgroundWork();
    EXPECT_EQ(client.Response().outcome, WebOutcome::Cancelled);

    // The temporary client is destroyed at the end of this statement. Its end handler must not
    // run, and its background work must already be over at the next line.
    WebClient().Send({.url = url, .file = file, .timeout = 24h}, [](const WebResponse&) { FAIL(); });
    EXPECT_FALSE(Background::IsBusy());
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(WebClientTest, TheEndHandlerMayDestroyItsClient) {
    auto owned = std::make_unique<WebClient>();
    int status = 0;
    owned->Send({.url = url, .method = WebMethod::Head}, [&](const WebResponse& response) {
        // The response is read after its client is gone, so both it and the running handler must
        // outlive the client until the handler returns.
        owned.reset();
        status = response.status;
    });
    FinishBackgroundWork();
    EXPECT_EQ(status, 200);
}

}  // namespace
}  // namespace Tovra
