#pragma once

#include <functional>
#include <future>

namespace Tovra {

/// Runs `work` on a thread of its own, a few at a time, and gives what it threw through the future. The last
/// copy of the future waits for the work when it is destroyed, so nothing runs on after its owner.
/// The work touches no scene object.
std::shared_future<void> RunOnWorker(std::function<void()> work);

}  // namespace Tovra
