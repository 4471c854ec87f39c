#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace Tovra {

/// What a test changes of a `ContentServer`'s answers while it runs, and what it has been asked. It outlives
/// the servers that it is given to, so it holds across a stop and a start. Thread-safe.
class ServerTweaks {
public:
    ServerTweaks();
    ~ServerTweaks();

    /// From now on the files whose path contains `part` carry new entity tags, as if they had been published
    /// again: a package's descriptor gains a note, so that its bytes change but not the files that it
    /// installs.
    void Republish(const std::string& part);
    /// From now on each answer comes from the next of that many mirrors, which give a file tags of their own.
    /// One is a plain server.
    void SetMirrors(int count);
    /// GETs of the files whose path contains `part` send that share of the body, and the rest after `Flow`.
    /// 0 stalls right after the headers.
    void Stall(const std::string& part, double share = 0.5);
    /// GETs of the files whose path contains `part` send their bodies at about 64 KiB a second, until `Flow`.
    void Trickle(const std::string& part);
    /// Requests of any method whose path contains `part` get no answer at all, not even the headers, until
    /// `Flow`.
    void Silence(const std::string& part);
    void Flow();

    /// The requests with that method whose path contains `part`. A GET of part of a file counts as "RANGE".
    int Count(const std::string& method, const std::string& part) const;

    struct State;
    std::unique_ptr<State> state;
};

/// Serves the files of one folder over HTTP on the loopback address, from construction to destruction.
///
/// It answers GET and HEAD with "Content-Length" and an "ETag" made from the file's bytes, so a file that
/// is packed again without a change keeps its tag. Links that lead out of the folder are not followed.
class ContentServer {
public:
    /// Port 0 picks a free one. Throws when the folder is missing or the port is taken.
    explicit ContentServer(const std::filesystem::path& folder, int port = 0,
                           std::shared_ptr<ServerTweaks> tweaks = nullptr);
    ~ContentServer();

    int Port() const;
    /// Without a trailing slash.
    std::string Url() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace Tovra
