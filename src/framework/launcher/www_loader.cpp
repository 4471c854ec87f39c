/*
 * Downloads files through a queue that runs two transfers at a time and gives requesters of the
 * same address one shared loader. Request creates a loader and queues it, UpdateQueue starts it,
 * Transfer fetches and checks the file on another thread, and OnTransferEnd starts it again or
 * raises Complete or Error. The manager subscribes to both events first, so it has let go of the
 * loader before a requester's handler runs.
 */
#include "framework/launcher/www_loader.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/exception.h"
#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "framework/io/directory.h"
#include "framework/io/file.h"
#include "framework/io/path.h"
#include "framework/launcher/distributive_desc.h"
#include "framework/launcher/install_tasks.h"

namespace Halvane {
namespace {

namespace fs = std::filesystem;

RunLocal<WWWLoadManager> loadManager;

// An old file is deleted, not written over: it may be a hard link made by CopyTo, whose other name
// shares the same bytes. Creating a hard link also fails when the name is taken.
void MakeRoomFor(const std::string& path) {
    Directory::CreateDirectory(Path::GetDirectoryName(path));
    if (File::Exists(path)) File::Delete(path);
}

}  // namespace

WebRequest WebClientExt::CreateRequest(std::string url, std::string file) const {
    // A package without an announced length would fail at the end anyway, so it is refused before it fills
    // the disk.
    return {.url = std::move(url),
            .file = std::move(file),
            .mostBytes = MostBytes,
            .lengthRequired = true,
            .timeout = std::chrono::milliseconds(Timeout)};
}

// Only a finished file is deleted, and a hard link made by CopyTo keeps the bytes. The error_code
// form stops a failed removal from throwing out of the destructor.
WWWLoader::~WWWLoader() {
    std::error_code ignored;
    if (isFileTemporary && isDone) fs::remove(file, ignored);
}

void WWWLoader::DownloadFileAsync(std::string uri, std::string targetFile) {
    url = std::move(uri);
    file = std::move(targetFile);
    DownloadFileAsync();
}

void WWWLoader::DownloadFileAsync() {
    isDone = isError = false;
    RestartOperation();
}

void WWWLoader::RestartOperation() {
    job.Start([this, request = client.CreateRequest(url, file)](auto stop) { Transfer(request, stop); },
              [this](const std::string& error) { OnTransferEnd(error); },
              [this](float value) {
                  // Cut to hundredths, not rounded: 0.678 becomes 67.8, then 67, then 0.67.
                  progress = static_cast<float>(static_cast<int>(value * 100)) / 100;
                  Progress.Raise(progress);
              });
}

void WWWLoader::Transfer(const WebRequest& request, std::stop_token stop) {
    // Reset first: if MakeRoomFor throws, a value left from the last try would make OnTransferEnd
    // restart for a time-out that did not happen.
    timedOut = false;
    MakeRoomFor(request.file);
    const WebResponse response = Fetch(request, stop, [this](float value) { job.ReportProgress(value); });
    timedOut = response.outcome == WebOutcome::TimedOut;
    status = response.status;
    if (!response.IsOk()) throw IOException(response.error);

    const bool whole = std::cmp_equal(response.ContentLength().value_or(0), fs::file_size(request.file));
    if (whole && (md5.empty() || MD5Hash::GetMD5Hash(request.file, stop) == md5)) {
        // Only the answer that carried the bytes names them: another request may reach another mirror.
        eTag = response.HeaderValue("ETag");
        return;
    }
    File::Delete(request.file);
    throw IOException(whole ? "The checksum is wrong" : "The length is not the announced one");
}

// `restartMax` starts at 3 and the test passes for 3, 2, 1 and 0, so up to four restarts follow
// the first try; then a time-out is reported like other errors. `self` keeps the loader alive
// until the last handler has returned, and is simply null for a loader that no shared_ptr owns.
void WWWLoader::OnTransferEnd(const std::string& error) {
    if (timedOut && restartMax >= 0) {
        Log::Info("Restarted {0} {1}", restartMax--, url);
        isRestart = true;
        return RestartOperation();
    }
    // The manager lets go of the loader in the first handler.
    const auto self = weak_from_this().lock();
    isDone = error.empty();
    isError = !isDone;
    errorText = error;
    if (isError) Log::Warning("Can't download [{0}]: {1}", url, error);
    (isDone ? Complete : Error).Raise(*this);
}

void WWWLoader::CopyTo(const std::string& path) const {
    MakeRoomFor(path);
    std::error_code otherFileSystem;
    fs::create_hard_link(file, Path::ConvertPath(path), otherFileSystem);
    if (otherFileSystem) fs::copy_file(file, Path::ConvertPath(path));
}

WWWLoadManager& WWWLoadManager::Instance() { return *loadManager; }

std::shared_ptr<WWWLoader> WWWLoadManager::Request(const std::string& url, const std::string& targetPath,
                                                   const std::string& md5) {
    // A later requester gets the existing loader as it is; its own `targetPath` and `md5` are not
    // used.
    if (auto running = GetLoader(url)) return running;
    // Keeps the last folder and the file name: "a/b/c.bin" becomes "b/c.bin" under the downloads
    // folder.
    const std::string file = Path::ConvertPath(Format("{0}/{1}/{2}", DownloadsFolder,
                                                      Path::GetFileName(Path::GetDirectoryName(targetPath)),
                                                      Path::GetFileName(targetPath)));
    auto loader = CreateLoader(url);
    loader->file = file;
    loader->md5 = md5;
    loader->isFileTemporary = true;
    // Comes last, because with a free slot the transfer starts at once and takes the fields as
    // they are.
    Download(loader);
    return loader;
}

std::shared_ptr<WWWLoader> WWWLoadManager::GetLoader(const std::string& url) const {
    const auto found = loaderCache.find(url);
    return found == loaderCache.end() ? nullptr : found->second;
}

std::shared_ptr<WWWLoader> WWWLoadManager::CreateLoader(const std::string& url) {
    if (IsDownloading(url)) throw ArgumentException(Format("[{0}] has a loader already", url));
    auto loader = std::make_shared<WWWLoader>();
    loader->url = url;
    loader->Complete.Subscribe(this, &WWWLoadManager::OnComplete);
    loader->Error.Subscribe(this, &WWWLoadManager::OnComplete);
    return loaderCache[url] = loader;
}

void WWWLoadManager::Download(const std::shared_ptr<WWWLoader>& loader) {
    if (std::ranges::count(workQueue, loader) > 0) return;
    workQueue.push_back(loader);
    UpdateQueue();
}

void WWWLoadManager::Cancel(WWWLoader& loader) {
    // The first `currentConection` entries are running, so the search begins behind them. A loader
    // that is not found there is stopped through its job.
    const auto waiting = std::ranges::find(workQueue.begin() + static_cast<ptrdiff_t>(currentConection),
                                           workQueue.end(), &loader, &std::shared_ptr<WWWLoader>::get);
    if (waiting == workQueue.end()) return loader.CancelAsync();
    // Holds the loader, which the two erasures could otherwise destroy. They come before Raise, so
    // a handler that requests the address again gets a new loader.
    const std::shared_ptr<WWWLoader> self = *waiting;
    workQueue.erase(waiting);
    std::erase_if(loaderCache, [&](const auto& entry) { return entry.second == self; });
    self->isError = true;
    self->errorText = "Cancelled before it started";
    Log::Info("Cancelled [{0}] before it started", self->url);
    self->Error.Raise(*self);
}

void WWWLoadManager::CancelAll() {
    for (const auto& [url, loader] : loaderCache) loader->CancelAsync();
}

void WWWLoadManager::UpdateQueue() {
    // Starting one is enough, since each call follows the arrival or the end of a single loader.
    // With A, B and C queued and A done, the count falls to 1, B moves to the front, and index 1
    // is C.
    if (currentConection < maxDownloadCount && currentConection < workQueue.size()) {
        workQueue[currentConection++]->DownloadFileAsync();
    }
}

void WWWLoadManager::OnComplete(WWWLoader& loader) {
    std::erase_if(loaderCache, [&](const auto& entry) { return entry.second.get() == &loader; });
    // Takes off 1 for a loader that was running, and 0 for one that Cancel has already removed
    // from the queue.
    currentConection -= std::erase_if(workQueue, [&](const auto& entry) { return entry.get() == &loader; });
    UpdateQueue();
}

}  // namespace Halvane
