#include "content_server/content_server.h"

#include <gtest/gtest.h>

#include "engine/core/exception.h"
#include "engine/core/files.h"
#include "engine/core/md5.h"
#include "engine/web/http.h"
#include "support/folders.h"

namespace Tovra {
namespace {

class ContentServerTest : public testing::Test {
protected:
    ContentServerTest() {
        std::filesystem::create_directories(served + "/a");
        server.emplace(served);
    }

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
            EXPECT_TRUE(response.body == (method == WebMethod::Get ? content : ""));
        }
    }
}

TEST_F(ContentServerTest, OffersNothingButTheFilesInsideItsFolder) {
    const std::string secret = served + "-secret";
    WriteFileAtomically(secret, AsBytes("secret"));
    std::filesystem::create_symlink(secret, served + "/link");
    const std::string paths[] = {
        "/%2e%2e/served-secret", "/a/..%2f..%2fserved-secret", "/link", "/a", "/", "/missing", "/" + secret};
    for (const std::string& path : paths) {
        EXPECT_EQ(Fetch({.url = server->Url() + path}).status, 404) << path;
    }
}

TEST_F(ContentServerTest, RefusesAMissingFolderAndATakenPort) {
    EXPECT_THROW(ContentServer(served + "/missing"), IOException);
    EXPECT_THROW(ContentServer(served, server->Port()), IOException);
}

}  // namespace
}  // namespace Tovra
