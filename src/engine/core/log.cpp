/*
 * Passes each log line to the registered listeners under one lock, or to the standard error stream
 * when there are none and the level is not Info.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/core/exception.h"

namespace Tovra {
namespace {

// Recursive, because a handler that logs calls Write again on the thread that already holds the
// lock.
std::recursive_mutex mutex;
std::vector<const LogListener::Handler*> handlers;

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    const std::lock_guard lock(mutex);
    for (const LogListener::Handler* handler : handlers) (*handler)(level, text);
    if (handlers.empty() && level != LogLevel::Info) {
        std::fprintf(stderr, "%s: %.*s\n", EnumName(level).c_str(), static_cast<int>(text.size()),
                     text.data());
    }
}

void Log::Exception(const std::exception& error) {
    Write(LogLevel::Exception, "{0}: {1}", ShortNameOf(typeid(error)), error.what());
}

LogListener::LogListener(Handler handler) : handler(std::move(handler)) {
    const std::lock_guard lock(mutex);
    // The address identifies the entry, since std::function objects cannot be compared with each
    // other.
    handlers.push_back(&this->handler);
}

LogListener::~LogListener() {
    const std::lock_guard lock(mutex);
    std::erase(handlers, &handler);
}

}  // namespace Tovra
