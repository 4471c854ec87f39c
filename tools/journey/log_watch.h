#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace Zarn::Journeys {

/// Prints the application's log, and keeps what a journey asks about.
class LogWatch {
public:
    explicit LogWatch(bool verbose);

    void Allow(std::string text);
    /// Throws if an error that was not allowed has been logged since the last call.
    void Check();
    /// Whether a line contains `text`. If so, it and the lines before it are not looked at again.
    bool TakeLine(std::string_view text);

private:
    void Hear(Tovra::LogLevel level, std::string_view text);

    bool verbose;
    std::mutex mutex;
    std::vector<std::string> allowed;
    std::deque<std::string> lines;
    std::string firstError;
    Tovra::LogListener listener;
};

}  // namespace Zarn::Journeys
