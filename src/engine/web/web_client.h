#pragma once

#include "engine/core/background.h"
#include "engine/web/http.h"

namespace Tovra {

/// Runs one request at a time without holding up the frame. Destroying it cancels the request, promptly and
/// silently.
class WebClient {
public:
    /// Called on the main thread. It may send again or destroy the client.
    using EndHandler = std::function<void(const WebResponse&)>;

    /// A request that is still under way is dropped.
    void Send(WebRequest request, EndHandler onEnd = {}, BackgroundJob::ProgressHandler onProgress = {});
    /// The request ends as `Cancelled`, unless it has just ended anyway.
    void Cancel() { job.RequestStop(); }

    bool IsRunning() const { return job.IsRunning(); }
    /// From 0 to 1; stays 0 when the server announces no length.
    float Progress() const { return job.Progress(); }
    /// That of the last request that ended.
    const WebResponse& Response() const { return response; }

private:
    WebResponse response;
    WebResponse arriving;
    BackgroundJob job;
};

}  // namespace Tovra
