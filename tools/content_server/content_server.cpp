#include "content_server/content_server.h"

#include <fcntl.h>
#include <httplib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/exception.h"
#include "engine/core/format.h"
#include "engine/core/md5.h"
#include "framework/launcher/distributive_desc.h"

namespace Tovra {
namespace {

namespace fs = std::filesystem;

constexpr const char* Loopback = "127.0.0.1";
constexpr const char* ContentType = "application/octet-stream";
/// What a trickling answer sends at a time, eight times a second.
constexpr size_t TrickleBlock = 8 * 1024;

/// One open version of a file: its tag, length and bytes agree even if it is replaced meanwhile.
class ServedFile {
public:
    explicit ServedFile(const fs::path& path)
        : descriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {
        fstat(descriptor, &status);
    }
    ServedFile(const ServedFile&) = delete;
    ~ServedFile() { close(descriptor); }

    bool IsRegular() const { return S_ISREG(status.st_mode); }
    size_t Size() const { return replaced ? replaced->size() : static_cast<size_t>(status.st_size); }

    /// Serves these bytes instead of the file's.
    void Replace(std::string bytes) { replaced = std::move(bytes); }
    std::string Version() const {
        return Format("{0} {1} {2}.{3}", status.st_ino, Size(), status.st_ctim.tv_sec,
                      status.st_ctim.tv_nsec);
    }

    /// The next block from `offset` on; empty at the end or after an error.
    std::string_view Read(size_t offset) {
        if (replaced)
            return std::string_view(*replaced).substr(std::min(offset, replaced->size()), block.size());
        const ssize_t count = pread(descriptor, block.data(), block.size(), static_cast<off_t>(offset));
        return {block.data(), static_cast<size_t>(std::max<ssize_t>(count, 0))};
    }

    std::string Checksum() {
        Md5 md5;
        size_t offset = 0;
        for (auto data = Read(0); !data.empty(); data = Read(offset += data.size())) {
            md5.Add(data);
        }
        return md5.Finish();
    }

private:
    int descriptor;
    struct stat status {};
    std::optional<std::string> replaced;
    std::vector<char> block = std::vector<char>(256 * 1024);
};

}  // namespace

struct ServerTweaks::State {
    struct Answer {
        /// What the tag adds to the checksum.
        std::string suffix;
        bool stalls = false;
        /// Of the body, before the stall.
        double share = 1;
        /// How many times the file has been published again.
        int generation = 0;
    };

    /// Of a request that has just arrived.
    Answer Take(const std::string& method, const std::string& path) {
        const std::lock_guard lock(mutex);
        ++counts[{method, path}];
        const int number = answered[path]++;
        std::string suffix;
        int total = 0;
        for (const auto& [part, generation] : generations) {
            if (path.find(part) == std::string::npos) continue;
            suffix += Format("-{0}", generation);
            total += generation;
        }
        if (mirrors > 1) suffix += Format("-m{0}", number % mirrors);
        double share = 1;
        for (const auto& [part, given] : stalled) {
            if (method == "GET" && path.find(part) != std::string::npos) share = std::min(share, given);
        }
        return {suffix, share < 1, share, total};
    }

    /// Waits while the path stalls, or until `stop` says that nobody listens any more.
    void WaitWhileStalled(const std::string& path, const std::function<bool()>& listens) {
        std::unique_lock lock(mutex);
        const auto stalls = [&] {
            return !ending && std::ranges::any_of(stalled, [&](const auto& entry) {
                return path.find(entry.first) != std::string::npos;
            });
        };
        while (stalls() && listens()) flowed.wait_for(lock, std::chrono::milliseconds(100));
    }

    /// Waits while the path is silenced, or until the server ends.
    void WaitWhileSilenced(const std::string& path) {
        std::unique_lock lock(mutex);
        const auto silent = [&] {
            return !ending && std::ranges::any_of(silenced, [&](const std::string& part) {
                return path.find(part) != std::string::npos;
            });
        };
        while (silent()) flowed.wait_for(lock, std::chrono::milliseconds(100));
    }

    /// Whether the path trickles; if so, waits a little first.
    bool Trickles(const std::string& path) {
        std::unique_lock lock(mutex);
        const auto trickles = [&] {
            return !ending && std::ranges::any_of(trickling, [&](const std::string& part) {
                return path.find(part) != std::string::npos;
            });
        };
        if (!trickles()) return false;
        flowed.wait_for(lock, std::chrono::milliseconds(125));
        return trickles();
    }

    mutable std::mutex mutex;
    std::condition_variable flowed;
    std::map<std::pair<std::string, std::string>, int> counts;
    /// Of each path, whatever the method: the mirror that answers next.
    std::map<std::string, int> answered;
    std::map<std::string, int> generations;
    /// Each part with the share of the body that comes before the stall.
    std::vector<std::pair<std::string, double>> stalled;
    std::vector<std::string> trickling;
    std::vector<std::string> silenced;
    int mirrors = 1;
    bool ending = false;
};

ServerTweaks::ServerTweaks() : state(std::make_unique<State>()) {}

ServerTweaks::~ServerTweaks() = default;

void ServerTweaks::Republish(const std::string& part) {
    const std::lock_guard lock(state->mutex);
    ++state->generations[part];
}

void ServerTweaks::SetMirrors(int count) {
    const std::lock_guard lock(state->mutex);
    state->mirrors = std::max(count, 1);
}

void ServerTweaks::Stall(const std::string& part, double share) {
    const std::lock_guard lock(state->mutex);
    state->stalled.emplace_back(part, std::clamp(share, 0.0, 0.99));
}

void ServerTweaks::Trickle(const std::string& part) {
    const std::lock_guard lock(state->mutex);
    state->trickling.push_back(part);
}

void ServerTweaks::Silence(const std::string& part) {
    const std::lock_guard lock(state->mutex);
    state->silenced.push_back(part);
}

void ServerTweaks::Flow() {
    const std::lock_guard lock(state->mutex);
    state->stalled.clear();
    state->trickling.clear();
    state->silenced.clear();
    state->flowed.notify_all();
}

int ServerTweaks::Count(const std::string& method, const std::string& part) const {
    const std::lock_guard lock(state->mutex);
    int total = 0;
    for (const auto& [key, count] : state->counts) {
        if (key.first == method && key.second.find(part) != std::string::npos) total += count;
    }
    return total;
}

struct ContentServer::State {
    struct Tag {
        std::string version;
        std::string checksum;
    };

    /// Empty when there is no such file inside the folder.
    fs::path Locate(const std::string& target) const {
        std::error_code error;
        const fs::path path = fs::canonical(folder / fs::path(target).relative_path(), error);
        const bool inside =
            std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first == folder.end();
        return !error && inside && target.find('\0') == std::string::npos ? path : fs::path();
    }

    std::string EntityTag(const fs::path& path, ServedFile& file, const std::string& suffix) {
        const std::lock_guard lock(tagsMutex);
        Tag& tag = tags[path];
        if (tag.version != file.Version()) tag = {file.Version(), file.Checksum()};
        return '"' + tag.checksum + suffix + '"';
    }

    /// A package's descriptor gains a note, which changes the package's bytes but none of the files that it
    /// installs.
    static void PublishAgain(ServedFile& file, int generation) {
        std::string bytes;
        for (auto data = file.Read(0); !data.empty(); data = file.Read(bytes.size())) bytes.append(data);
        const auto listed = Halvane::LeadingPackageDescriptor(bytes);
        if (!listed) return;
        file.Replace(*Halvane::WithLeadingPackageDescriptor(
            bytes, Format("{0}<!-- published again: {1} -->\n", *listed, generation)));
    }

    void Answer(const httplib::Request& request, httplib::Response& response) {
        if (tweaks) tweaks->state->WaitWhileSilenced(request.path);
        const fs::path path = Locate(request.path);
        const auto file = std::make_shared<ServedFile>(path);
        const auto [suffix, stalls, share, generation] =
            tweaks ? tweaks->state->Take(request.has_header("Range") ? "RANGE" : request.method, request.path)
                   : ServerTweaks::State::Answer();
        if (!file->IsRegular()) {
            response.status = 404;
            return;
        }
        if (generation > 0) PublishAgain(*file, generation);
        response.set_header("ETag", EntityTag(path, *file, suffix));
        if (file->Size() == 0) {
            response.set_content("", ContentType);
            return;
        }
        const size_t half =
            stalls ? static_cast<size_t>(static_cast<double>(file->Size()) * share) : SIZE_MAX;
        response.set_content_provider(
            file->Size(), ContentType,
            [file, half, tweaks = tweaks, target = request.path](size_t offset, size_t length,
                                                                 httplib::DataSink& sink) {
                if (offset >= half)
                    tweaks->state->WaitWhileStalled(target, [&] { return sink.is_writable(); });
                const bool trickles = tweaks && tweaks->state->Trickles(target);
                const size_t most =
                    std::min(trickles ? TrickleBlock : length, half > offset ? half - offset : length);
                const auto data = file->Read(offset).substr(0, std::min(length, most));
                return !data.empty() && sink.write(data.data(), data.size());
            });
    }

    fs::path folder;
    int port = 0;
    std::shared_ptr<ServerTweaks> tweaks;
    std::mutex tagsMutex;
    std::map<fs::path, Tag> tags;
    httplib::Server server;
    std::jthread listener;
};

ContentServer::ContentServer(const fs::path& folder, int port, std::shared_ptr<ServerTweaks> tweaks)
    : state(std::make_unique<State>()) {
    if (!fs::is_directory(folder))
        throw IOException(Format("There is no folder [{0}] to serve", folder.string()));
    state->folder = fs::canonical(folder);
    state->tweaks = std::move(tweaks);
    if (state->tweaks) {
        const std::lock_guard lock(state->tweaks->state->mutex);
        state->tweaks->state->ending = false;
    }

    httplib::Server& server = state->server;
    server.Get(".*", [this](const auto& request, auto& response) { state->Answer(request, response); });
    // An idle connection that is kept open would hold up the destructor.
    server.set_keep_alive_max_count(1);
    // The library's default would share a port that is in use instead of failing.
    server.set_socket_options([](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    state->port = port == 0                             ? server.bind_to_any_port(Loopback)
                  : server.bind_to_port(Loopback, port) ? port
                                                        : -1;
    if (state->port < 0) throw IOException(Format("Can't listen on port [{0}]", port));
    state->listener = std::jthread([&server] { server.listen_after_bind(); });
    // Stopping a server that does not run yet has no effect, and the listener would never end.
    while (!server.is_running()) std::this_thread::yield();
}

ContentServer::~ContentServer() {
    // A stalled answer would hold up the stop.
    if (state->tweaks) {
        const std::lock_guard lock(state->tweaks->state->mutex);
        state->tweaks->state->ending = true;
        state->tweaks->state->flowed.notify_all();
    }
    state->server.stop();
    state->listener.join();
}

int ContentServer::Port() const { return state->port; }

std::string ContentServer::Url() const { return Format("http://{0}:{1}", Loopback, state->port); }

}  // namespace Tovra
