#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Tovra {

/// How a `FaultyServer` answers. A HEAD gets its proper answer for the faults of the body, from `TooFewBytes`
/// to `Endless`, and so does a GET of the first bytes unless a picker chose the fault.
enum class Fault {
    None,
    NotFound,
    ServerError,
    /// 503, as from a server that is overwhelmed.
    Unavailable,
    /// Sends nothing at all until the fault is changed, or the answers are let flow.
    Silence,
    /// Sends half of the body and closes the connection.
    TooFewBytes,
    /// Sends the whole body without announcing its length.
    NoLength,
    /// Sends half of the body, and the rest once the fault is changed, or the answers are let flow.
    Stall,
    /// Sends zeros without end, and without announcing a length.
    Endless,
    /// Sends the whole body without an entity tag; a HEAD has none either.
    NoTag,
    /// Sends the whole body under an entity tag that no answer has had before.
    FreshTag,
    /// Answers everything with 200 and a page of HTML, as a hotel's network does before the guest signs in.
    SignIn,
    /// Refuses HEAD with 405, and answers GET properly.
    RefusesHead,
};

/// A real HTTP server on the loopback address that misbehaves on request. Every operation is thread-safe.
///
/// A path may be offered by several mirrors, each with bytes of its own. Unless a picker decides otherwise,
/// every answer comes from mirror 0 with the fault last set.
class FaultyServer {
public:
    /// What one answer is made of.
    struct Answer {
        Fault fault = Fault::None;
        int mirror = 0;
        /// Added to the entity tag, inside its quotes, as mirrors that name the same bytes otherwise do.
        std::string tagSuffix;
    };
    /// Called for each request as it arrives, with its method ("GET", "HEAD", "RANGE" for a GET of part of a
    /// file) and path; on the server's threads, one at a time.
    using Picker = std::function<Answer(const std::string& method, const std::string& path)>;

    FaultyServer();
    ~FaultyServer();

    /// An address at which nothing listens.
    static std::string RefusingUrl() { return "http://127.0.0.1:1"; }

    std::string Url(const std::string& path = "") const;
    /// The same answers over TLS, with a certificate that nobody vouches for.
    std::string UntrustedUrl(const std::string& path = "");

    /// Offers `body` at `path` from that mirror, with its quoted MD5 as the entity tag. Returns the address.
    std::string Put(const std::string& path, std::string body, int mirror = 0);
    std::string Redirect(const std::string& path, std::string location);
    void SetFault(Fault fault);
    /// An empty picker goes back to the fault last set.
    void SetPicker(Picker picker);
    /// Lets the answers that are silent or stalled go on.
    void Flow();

    /// Requests that have arrived so far with the method "GET" or "HEAD".
    int Count(const std::string& method) const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace Tovra
