#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace Tovra {

/// Serves the files of one folder over HTTP on the loopback address, from construction to destruction.
///
/// It answers GET and HEAD with "Content-Length" and an "ETag" made from the file's bytes, so a file that
/// is packed again without a change keeps its tag. Links that lead out of the folder are not followed.
class ContentServer {
public:
    /// Port 0 picks a free one. Throws when the folder is missing or the port is taken.
    explicit ContentServer(const std::filesystem::path& folder, int port = 0);
    ~ContentServer();

    int Port() const;
    /// Without a trailing slash.
    std::string Url() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace Tovra
