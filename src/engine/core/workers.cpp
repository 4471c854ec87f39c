#include "engine/core/workers.h"

#include <algorithm>
#include <semaphore>
#include <thread>

namespace Tovra {
namespace {

/// More would only take turns with the driver's own threads and with each other.
constexpr std::ptrdiff_t MaxWorkers = 6;

std::counting_semaphore<MaxWorkers>& Turns() {
    static std::counting_semaphore<MaxWorkers> turns(
        std::clamp<std::ptrdiff_t>(std::thread::hardware_concurrency() - 1, 1, MaxWorkers));
    return turns;
}

}  // namespace

std::shared_future<void> RunOnWorker(std::function<void()> work) {
    return std::async(std::launch::async,
                      [work = std::move(work)] {
                          Turns().acquire();
                          struct Release {
                              ~Release() { Turns().release(); }
                          } release;
                          work();
                      })
        .share();
}

}  // namespace Tovra
