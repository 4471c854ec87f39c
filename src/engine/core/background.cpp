/*
 * Runs work on threads and brings its results back through Deliver. The work's thread leaves its
 * progress, error and end in the job; the list of running jobs has no lock and is used by the
 * calling side alone.
 */
#include "engine/core/background.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace Tovra {
namespace {

/// In the order they started. A job that leaves empties its place, because handlers do so in mid-walk.
std::vector<BackgroundJob*> running;

}  // namespace

void BackgroundJob::Start(Work work, EndHandler onEnd, ProgressHandler onProgress) {
    Abandon();
    endHandler = std::move(onEnd);
    progressHandler = std::move(onProgress);
    // Both are reset, or the next Deliver would report the earlier run's progress.
    reportedProgress = progress = 0;
    finished = false;
    error.clear();
    thread = std::jthread([this, work = std::move(work)](std::stop_token stop) {
        try {
            work(std::move(stop));
        } catch (const std::exception& failure) {
            error = failure.what();
        }
        finished = true;
    });
    running.push_back(this);
}

void BackgroundJob::Abandon() {
    if (!IsRunning()) return;
    thread.request_stop();
    thread.join();
    *std::ranges::find(running, this) = nullptr;
}

void BackgroundJob::Deliver() {
    // Read before the progress, so that a last value reported just before the end is still handed
    // over first.
    const bool ended = finished;
    if (const float reported = reportedProgress; reported != progress) {
        progress = reported;
        if (progressHandler) progressHandler(progress);
    }
    if (!ended) return;
    Abandon();
    // The handler is moved out before it is called, as it may restart or destroy this job.
    if (const EndHandler handler = std::exchange(endHandler, {})) handler(std::exchange(error, {}));
}

bool Background::IsBusy() {
    return std::ranges::any_of(running, [](const BackgroundJob* job) { return job != nullptr; });
}

void Background::Deliver() {
    // Walks by index up to the count at the start: a handler may start a job, which can move the
    // list's storage, and that job waits for the next call.
    for (size_t i = 0, count = running.size(); i < count; ++i) {
        if (BackgroundJob* job = running[i]) Guarded([job] { job->Deliver(); });
    }
    std::erase(running, nullptr);
}

}  // namespace Tovra
