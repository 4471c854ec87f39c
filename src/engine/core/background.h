#pragma once

#include <atomic>
#include <functional>
#include <stop_token>
#include <string>
#include <thread>

namespace Tovra {

/// Work on a thread of its own, whose progress and end are handed to the main thread at the start of a frame.
///
/// The work may write to fields of the job's owner, who reads them once the job no longer runs. Declare the
/// job after those fields: its destructor stops the work and waits for it, and nothing is reported then.
class BackgroundJob {
public:
    using Work = std::function<void(std::stop_token)>;
    /// Gets the message of what the work threw, or the empty text. It may restart or destroy the job.
    using EndHandler = std::function<void(const std::string& error)>;
    using ProgressHandler = std::function<void(float)>;

    BackgroundJob() = default;
    BackgroundJob(const BackgroundJob&) = delete;
    ~BackgroundJob() { Abandon(); }

    /// Work that is still under way is abandoned.
    void Start(Work work, EndHandler onEnd = {}, ProgressHandler onProgress = {});
    /// Asks the work to stop early. Its end is reported as usual.
    void RequestStop() { thread.request_stop(); }
    /// True until the end has been handed over.
    bool IsRunning() const { return thread.joinable(); }

    /// For the work, on its thread.
    void ReportProgress(float value) { reportedProgress = value; }
    float Progress() const { return progress; }

private:
    friend class Background;

    void Abandon();
    void Deliver();

    EndHandler endHandler;
    ProgressHandler progressHandler;
    float progress = 0;
    std::atomic<float> reportedProgress = 0;
    std::atomic<bool> finished = false;
    std::string error;
    std::jthread thread;
};

class Background {
public:
    /// Whether any transfer, unpacking or package load is in flight.
    static bool IsBusy();
    /// Reports the jobs' progress and ends. The engine calls it once a frame.
    static void Deliver();
};

}  // namespace Tovra
