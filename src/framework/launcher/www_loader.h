#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "engine/core/background.h"
#include "engine/core/event.h"
#include "engine/web/http.h"
#include "framework/prelude.h"

namespace Halvane {

/// Makes the requests of one loader.
struct WebClientExt {
    WebRequest CreateRequest(std::string url, std::string file) const;

    /// Milliseconds, both for the reply and for each further piece of it.
    int Timeout = 135000;
    /// The largest file that it downloads; a reply must also announce its length, and keep to it.
    std::int64_t MostBytes = std::int64_t{1} << 30;
};

/// One download into a file. It starts again after a time-out, and succeeds only when the file has the
/// announced length and the expected checksum. Its events are raised on the main thread.
class WWWLoader final : public virtual Entity, public std::enable_shared_from_this<WWWLoader> {
public:
    ~WWWLoader() override;

    /// Ends in `Complete` or `Error` whatever goes wrong, and never before it has returned.
    void DownloadFileAsync();
    void DownloadFileAsync(std::string uri, std::string targetFile);
    void RestartOperation();
    void CancelAsync() { job.RequestStop(); }

    /// Gives one of the requesters the finished file, and leaves it in place for the others. Any thread.
    void CopyTo(const std::string& path) const;

    Event<float> Progress;
    Event<WWWLoader&> Complete;
    Event<WWWLoader&> Error;

    std::string url;
    std::string file;
    /// In lower case; empty when no check is wanted.
    std::string md5;
    /// Whether `file` is deleted with the loader.
    bool isFileTemporary = false;
    /// The entity tag of the reply that brought the bytes; empty when it had none.
    std::string eTag;
    /// Why it ended in `Error`.
    std::string errorText;
    /// That of the last reply; 0 when the server did not answer at all.
    int status = 0;
    WebClientExt client;

    float progress = 0;
    bool isDone = false;
    bool isError = false;
    bool isRestart = false;

private:
    void Transfer(const WebRequest& request, std::stop_token stop);
    void OnTransferEnd(const std::string& error);

    int restartMax = 3;
    bool timedOut = false;
    BackgroundJob job;
};

/// Keeps one loader for each address that is wanted, and lets two of them run at a time.
class WWWLoadManager final : public virtual Entity {
public:
    static constexpr int maxDownloadCount = 2;

    static WWWLoadManager& Instance();

    /// Joins the transfer of that address, or queues one into a temporary file named after `targetPath`.
    std::shared_ptr<WWWLoader> Request(const std::string& url, const std::string& targetPath,
                                       const std::string& md5 = "");

    /// Null when the address is neither waiting nor running.
    std::shared_ptr<WWWLoader> GetLoader(const std::string& url) const;
    /// Throws when the address has a loader already.
    std::shared_ptr<WWWLoader> CreateLoader(const std::string& url);
    /// Does nothing for a loader that is waiting or running.
    void Download(const std::shared_ptr<WWWLoader>& loader);

    bool IsDownloading(const std::string& url) const { return loaderCache.contains(url); }
    /// One that waits for a slot ends at once, one that runs at its next piece; both in `Error`.
    void Cancel(WWWLoader& loader);
    void CancelAll();

private:
    void UpdateQueue();
    void OnComplete(WWWLoader& loader);

    std::map<std::string, std::shared_ptr<WWWLoader>> loaderCache;
    /// In the order of arrival. The first `maxDownloadCount` are the ones that run.
    std::deque<std::shared_ptr<WWWLoader>> workQueue;
    size_t currentConection = 0;
};

}  // namespace Halvane
