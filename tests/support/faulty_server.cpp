/*
 * Runs a real HTTP server on a loopback port, and on first demand a TLS twin, both of which answer
 * through `State::Respond`. A request is counted and given its answer by `Pick`, waits if that
 * answer is silence, and then becomes a status, a redirect or a body. Tests change the shared
 * state under one mutex while the servers' threads read it. Answers that are held back wait for
 * `generation` to move, which `SetFault` and `Flow` bring about.
 */
#include "support/faulty_server.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/format.h"
#include "engine/core/md5.h"

namespace Tovra {
namespace {

/// Signed by its own key, for the loopback address, valid for a day.
std::unique_ptr<httplib::SSLServer> MakeUntrustedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 24 * 60 * 60);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // Issuer and subject are the same name, which makes the certificate self-signed. The name has
    // to be filled in before this, and the signature comes last because it covers all the fields
    // set above.
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

// Binds before the thread starts, so that the port is known here, and returns once the server is
// running. `server` is captured by reference and must outlive `listener`. With a keep-alive count
// of 1 each connection carries one request.
int Listen(httplib::Server& server, std::jthread& listener, httplib::Server::Handler answer) {
    server.Get(".*", std::move(answer));
    server.set_keep_alive_max_count(1);
    const int port = server.bind_to_any_port("127.0.0.1");
    listener = std::jthread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
    return port;
}

}  // namespace

struct FaultyServer::State {
    /// Waits until the answers are let flow, or the fault is changed, after `since`.
    void WaitForFlow(int since) {
        // Takes the mutex itself, so the caller must not hold it. If the generation has already
        // moved on from `since`, it returns at once.
        std::unique_lock lock(mutex);
        flowed.wait(lock, [&] { return generation != since; });
    }

    // The picker runs under the mutex, so it must not call back into operations that lock it, such
    // as `SetFault` or `Count`. A GET with a Range header is "RANGE" to the picker but is counted
    // as "GET".
    FaultyServer::Answer Pick(const httplib::Request& request) {
        const std::lock_guard lock(mutex);
        ++counts[request.method];
        const std::string method = request.has_header("Range") ? "RANGE" : request.method;
        return picker ? picker(method, request.path) : FaultyServer::Answer{.fault = fault};
    }

    void Respond(const httplib::Request& request, httplib::Response& response) {
        // The generation is read before the answer is picked. A `Flow` or `SetFault` that comes
        // between picking and waiting then still ends the wait instead of being missed.
        int since = 0;
        {
            const std::lock_guard lock(mutex);
            since = generation;
        }
        FaultyServer::Answer picked = Pick(request);
        if (picked.fault == Fault::Silence) WaitForFlow(since);

        // Taken again only after the silence, since waiting with it held would block the very
        // calls that end the wait. It stays held through `Send`, which raises `freshTags`.
        const std::lock_guard lock(mutex);
        // What follows a silence is the fault of the moment, or a proper answer.
        if (picked.fault == Fault::Silence) picked.fault = picker ? Fault::None : fault;
        // Without a picker the faults of the body are those of whole downloads.
        const bool body = request.method == "GET" && (picker || !request.has_header("Range"));
        // Any GET, ranged or not, is answered properly under this fault, so what is left for the
        // 405 below is a request such as HEAD.
        if (picked.fault == Fault::RefusesHead)
            picked.fault = body || request.method == "GET" ? Fault::None : Fault::RefusesHead;
        if (picked.fault == Fault::RefusesHead) {
            response.status = 405;
        } else if (picked.fault == Fault::ServerError || picked.fault == Fault::Unavailable) {
            response.status = picked.fault == Fault::ServerError ? 500 : 503;
        } else if (picked.fault == Fault::SignIn) {
            const std::string page = "<html><body>Sign in to use this network</body></html>";
            response.set_header("ETag", '"' + Md5::Of(page) + '"');
            response.set_content(page, "text/html");
        } else if (redirects.contains(request.path)) {
            // Checked before `NotFound`, so a redirected path still redirects under that fault,
            // but not under the server errors or the sign-in page.
            response.set_redirect(redirects.at(request.path));
        } else if (picked.fault == Fault::NotFound || !bodies.contains(request.path)) {
            response.status = 404;
        } else {
            // `Put` creates the path and its mirror together, so the inner map has at least one
            // entry. A mirror that was not offered falls back to the one with the lowest number.
            const auto& mirrors = bodies.at(request.path);
            const auto mirror = mirrors.find(picked.mirror);
            Fault how = picked.fault;
            // Relies on the order of the enumerators: `TooFewBytes`, `NoLength`, `Stall` and
            // `Endless` must stay next to each other. `NoTag` and `FreshTag` lie outside the range
            // and so apply to a HEAD as well.
            if (!body && how >= Fault::TooFewBytes && how <= Fault::Endless) how = Fault::None;
            Send(mirror == mirrors.end() ? mirrors.begin()->second : mirror->second, how, picked.tagSuffix,
                 since, response);
        }
    }

    void Send(const std::string& body, Fault how, const std::string& suffix, int since,
              httplib::Response& response) {
        const char* type = "application/octet-stream";
        if (how == Fault::FreshTag) {
            // The counter is shared by all paths: the first such answer ends in "-1", the next in
            // "-2", even for the same bytes.
            response.set_header("ETag", Format("\"{0}-{1}\"", Md5::Of(body), ++freshTags));
        } else if (how != Fault::NoTag) {
            response.set_header("ETag", '"' + Md5::Of(body) + suffix + '"');
        }
        if (how == Fault::None || how == Fault::NoTag || how == Fault::FreshTag) {
            response.set_content(body, type);
        } else if (how == Fault::Endless) {
            response.set_chunked_content_provider(type, [](size_t, httplib::DataSink& sink) {
                const std::string zeros(64 * 1024, '\0');
                return sink.is_writable() && sink.write(zeros.data(), zeros.size());
            });
        } else if (how == Fault::NoLength) {
            // The body is captured by value, because the provider runs after `Respond` has let go
            // of the mutex, when `Put` may replace the stored one.
            response.set_chunked_content_provider(type, [body](size_t, httplib::DataSink& sink) {
                sink.write(body.data(), body.size());
                sink.done();
                return true;
            });
        } else {
            response.set_content_provider(
                body.size(), type, [=, this](size_t offset, size_t length, httplib::DataSink& sink) {
                    // A range of the first bytes is sent whole.
                    const size_t half = offset + length < body.size() ? 0 : body.size() / 2;
                    // For a whole body of 10 bytes, `half` is 5: bytes 0 to 4 go out, and after a
                    // stall the other 5. A range from byte 7 to the end has nothing to send before
                    // the wait and sends its 3 bytes after it.
                    if (half > offset) sink.write(body.data() + offset, half - offset);
                    if (how == Fault::Stall) WaitForFlow(since);
                    const size_t from = std::max(half, offset);
                    // Returning false makes the server give up the connection, which is how
                    // `TooFewBytes` breaks off after the first half.
                    return how == Fault::Stall && sink.write(body.data() + from, offset + length - from);
                });
        }
    }

    mutable std::mutex mutex;
    std::condition_variable flowed;
    Fault fault = Fault::None;
    Picker picker;
    /// Raised by each change of the fault and each `Flow`.
    int generation = 0;
    int freshTags = 0;
    std::map<std::string, std::map<int, std::string>> bodies;
    std::map<std::string, std::string> redirects;
    std::map<std::string, int> counts;
    int port = 0;
    httplib::Server server;
    std::jthread listener;
    int untrustedPort = 0;
    std::unique_ptr<httplib::SSLServer> untrusted;
    std::jthread untrustedListener;
};

FaultyServer::FaultyServer() : state(std::make_unique<State>()) {
    state->port = Listen(state->server, state->listener,
                         [this](const auto& request, auto& response) { state->Respond(request, response); });
}

// The order matters. Raising the generation first frees the handlers that are silent or stalled;
// otherwise the joins would wait for them without end. The TLS server exists only if
// `UntrustedUrl` was called.
FaultyServer::~FaultyServer() {
    SetFault(Fault::None);
    state->server.stop();
    if (state->untrusted) state->untrusted->stop();
    state->listener.join();
    if (state->untrustedListener.joinable()) state->untrustedListener.join();
}

std::string FaultyServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(state->port) + path;
}

std::string FaultyServer::UntrustedUrl(const std::string& path) {
    // Keeps two callers from both starting the TLS server. Holding the mutex while it starts is no
    // deadlock, since its threads take the mutex only when a request arrives.
    const std::lock_guard lock(state->mutex);
    if (!state->untrusted) {
        state->untrusted = MakeUntrustedServer();
        state->untrustedPort =
            Listen(*state->untrusted, state->untrustedListener,
                   [this](const auto& request, auto& response) { state->Respond(request, response); });
    }
    return "https://127.0.0.1:" + std::to_string(state->untrustedPort) + path;
}

std::string FaultyServer::Put(const std::string& path, std::string body, int mirror) {
    const std::lock_guard lock(state->mutex);
    state->bodies[path][mirror] = std::move(body);
    // `Url` takes no lock, so it can be called with the mutex held.
    return Url(path);
}

std::string FaultyServer::Redirect(const std::string& path, std::string location) {
    const std::lock_guard lock(state->mutex);
    state->redirects[path] = std::move(location);
    return Url(path);
}

void FaultyServer::SetFault(Fault fault) {
    const std::lock_guard lock(state->mutex);
    state->fault = fault;
    // Waiting answers are released even when a picker is set and the new fault is not used for
    // picking.
    ++state->generation;
    state->flowed.notify_all();
}

// Does not raise the generation, so answers that are already waiting go on waiting.
void FaultyServer::SetPicker(Picker picker) {
    const std::lock_guard lock(state->mutex);
    state->picker = std::move(picker);
}

void FaultyServer::Flow() {
    const std::lock_guard lock(state->mutex);
    ++state->generation;
    state->flowed.notify_all();
}

int FaultyServer::Count(const std::string& method) const {
    const std::lock_guard lock(state->mutex);
    // A method that has not been seen gets an entry of 0.
    return state->counts[method];
}

}  // namespace Tovra
