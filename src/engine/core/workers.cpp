#include "engine/core/workers.h"

#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <tuple>
#include <vector>

namespace Tovra {
namespace {

/// More would only take turns with the driver's own threads and with each other.
constexpr unsigned MaxWorkers = 6;

/// Made on first use and kept, since a thread for each piece of work costs time and leaves memory behind.
class Workers {
public:
    Workers() {
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, MaxWorkers + 1) - 1;
        for (unsigned i = 0; i < count; ++i)
            threads.emplace_back([this](std::stop_token stop) { Serve(stop); });
    }

    ~Workers() {
        {
            const std::lock_guard lock(mutex);
            for (std::jthread& thread : threads) thread.request_stop();
        }
        waiting.notify_all();
    }

    std::shared_future<void> Add(std::function<void()> work) {
        std::packaged_task<void()> task(std::move(work));
        std::shared_future<void> done = task.get_future().share();
        {
            const std::lock_guard lock(mutex);
            queue.push_back(std::move(task));
        }
        waiting.notify_one();
        return done;
    }

private:
    void Serve(const std::stop_token& stop) {
        for (;;) {
            std::packaged_task<void()> task;
            {
                std::unique_lock lock(mutex);
                waiting.wait(lock, [&] { return stop.stop_requested() || !queue.empty(); });
                if (queue.empty()) return;
                task = std::move(queue.front());
                queue.pop_front();
            }
            task();
        }
    }

    std::mutex mutex;
    std::condition_variable waiting;
    std::deque<std::packaged_task<void()>> queue;
    /// Last, so that they are joined before the rest goes.
    std::vector<std::jthread> threads;
};

}  // namespace

std::shared_future<void> RunOnWorker(std::function<void()> work) {
    // A child of fork has none of its parent's threads, so it gets threads of its own, and leaves the copy of
    // the parent's, whose threads it can't join, alone.
    static struct Pool {
        ~Pool() {
            if (owner != getpid()) std::ignore = workers.release();
        }
        pid_t owner = 0;
        std::unique_ptr<Workers> workers;
    } pool;
    static std::mutex making;
    Workers* workers = nullptr;
    {
        const std::lock_guard lock(making);
        if (pool.owner != getpid()) {
            std::ignore = pool.workers.release();
            pool.workers = std::make_unique<Workers>();
            pool.owner = getpid();
        }
        workers = pool.workers.get();
    }
    return workers->Add(std::move(work));
}

}  // namespace Tovra
