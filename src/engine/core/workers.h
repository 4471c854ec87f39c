#pragma once

#include <functional>
#include <future>

namespace Tovra {

/// Runs `work` on one of a few threads that stay for the process, and gives what it threw through the future.
/// Whoever hands the work something to read keeps it until the future is ready. The work touches no scene
/// object.
std::shared_future<void> RunOnWorker(std::function<void()> work);

}  // namespace Tovra
