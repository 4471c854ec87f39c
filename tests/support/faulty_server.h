#pragma once

#include <memory>
#include <string>

namespace Tovra {

/// How a `FaultyServer` answers a GET. A HEAD gets its proper answer from `TooFewBytes` on.
enum class Fault {
    None,
    NotFound,
    ServerError,
    /// Sends nothing at all until the fault is changed.
    Silence,
    /// Sends half of the body and closes the connection.
    TooFewBytes,
    /// Sends the whole body without announcing its length.
    NoLength,
    /// Sends half of the body, and the rest once the fault is changed.
    Stall,
    /// Sends the whole body without an entity tag; a HEAD has none either.
    NoTag,
    /// Sends zeros without end, and without announcing a length.
    Endless,
};

/// A real HTTP server on the loopback address that misbehaves on request. Every operation is thread-safe.
class FaultyServer {
public:
    FaultyServer();
    ~FaultyServer();

    /// An address at which nothing listens.
    static std::string RefusingUrl() { return "http://127.0.0.1:1"; }

    std::string Url(const std::string& path = "") const;
    /// The same answers over TLS, with a certificate that nobody vouches for.
    std::string UntrustedUrl(const std::string& path = "");

    /// Offers `body` at `path`, with its quoted MD5 as the entity tag. Returns the address.
    std::string Put(const std::string& path, std::string body);
    std::string Redirect(const std::string& path, std::string location);
    void SetFault(Fault fault);

    /// Requests that have arrived so far with the method "GET" or "HEAD".
    int Count(const std::string& method) const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace Tovra
