#include "support/faulty_server.h"

#include <httplib.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/md5.h"

namespace Tovra {

struct FaultyServer::State {
    void WaitWhile(Fault lasting) {
        std::unique_lock lock(mutex);
        faultChanged.wait(lock, [&] { return fault != lasting; });
    }

    void Answer(const httplib::Request& request, httplib::Response& response) {
        {
            const std::lock_guard lock(mutex);
            ++counts[request.method];
        }
        WaitWhile(Fault::Silence);

        const std::lock_guard lock(mutex);
        if (fault == Fault::ServerError) {
            response.status = 500;
        } else if (redirects.contains(request.path)) {
            response.set_redirect(redirects.at(request.path));
        } else if (fault == Fault::NotFound || !bodies.contains(request.path)) {
            response.status = 404;
        } else {
            Send(bodies.at(request.path), request.method == "GET" ? fault : Fault::None, response);
        }
    }

    void Send(const std::string& body, Fault how, httplib::Response& response) {
        const char* type = "application/octet-stream";
        response.set_header("ETag", '"' + Md5::Of(body) + '"');
        if (how == Fault::None) {
            response.set_content(body, type);
        } else if (how == Fault::NoLength) {
            response.set_chunked_content_provider(type, [body](size_t, httplib::DataSink& sink) {
                sink.write(body.data(), body.size());
                sink.done();
                return true;
            });
        } else {
            response.set_content_provider(
                body.size(), type, [=, this](size_t, size_t, httplib::DataSink& sink) {
                    const size_t half = body.size() / 2;
                    sink.write(body.data(), half);
                    WaitWhile(Fault::Stall);
                    return how == Fault::Stall && sink.write(body.data() + half, body.size() - half);
                });
        }
    }

    std::mutex mutex;
    std::condition_variable faultChanged;
    Fault fault = Fault::None;
    std::map<std::string, std::string> bodies;
    std::map<std::string, std::string> redirects;
    std::map<std::string, int> counts;
    int port = 0;
    httplib::Server server;
    std::jthread listener;
};

FaultyServer::FaultyServer() : state(std::make_unique<State>()) {
    httplib::Server& server = state->server;
    server.Get(".*", [this](const auto& request, auto& response) { state->Answer(request, response); });
    server.set_keep_alive_max_count(1);
    state->port = server.bind_to_any_port("127.0.0.1");
    state->listener = std::jthread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

FaultyServer::~FaultyServer() {
    SetFault(Fault::None);
    state->server.stop();
    state->listener.join();
}

std::string FaultyServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(state->port) + path;
}

std::string FaultyServer::Put(const std::string& path, std::string body) {
    const std::lock_guard lock(state->mutex);
    state->bodies[path] = std::move(body);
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
    state->faultChanged.notify_all();
}

int FaultyServer::Count(const std::string& method) const {
    const std::lock_guard lock(state->mutex);
    return state->counts[method];
}

}  // namespace Tovra
