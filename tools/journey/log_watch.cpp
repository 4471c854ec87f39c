/*
 * Receives each log line through a listener, prints it if it matters, and keeps it for later
 * questions. Hear fills `lines` and `firstError`, which TakeLine and Check consume; one mutex
 * guards them and `allowed`.
 */
#include "journey/log_watch.h"

#include <algorithm>
#include <iostream>
#include <utility>

#include "engine/core/exception.h"

namespace Zarn::Journeys {

using namespace Tovra;

LogWatch::LogWatch(bool verbose)
    : verbose(verbose), listener([this](LogLevel level, std::string_view text) { Hear(level, text); }) {}

void LogWatch::Allow(std::string text) {
    const std::lock_guard lock(mutex);
    allowed.push_back(std::move(text));
}

void LogWatch::Check() {
    const std::lock_guard lock(mutex);
    // Taking the error out clears it, so that the next call does not throw for it again.
    if (!firstError.empty()) throw Exception("an error was logged: " + std::exchange(firstError, {}));
}

bool LogWatch::TakeLine(std::string_view text) {
    const std::lock_guard lock(mutex);
    const auto found =
        std::ranges::find_if(lines, [&](const auto& line) { return line.find(text) != line.npos; });
    if (found == lines.end()) return false;
    // Of lines a, b and c, finding b leaves only c.
    lines.erase(lines.begin(), found + 1);
    return true;
}

void LogWatch::Hear(LogLevel level, std::string_view text) {
    const std::lock_guard lock(mutex);
    lines.emplace_back(text);
    const bool expected =
        std::ranges::any_of(allowed, [&](const auto& part) { return text.find(part) != text.npos; });
    if (verbose || (level != LogLevel::Info && !expected))
        std::cerr << EnumName(level) << ": " << text << '\n';
    // Later errors are dropped until Check has taken this one. Warnings are printed but never fail
    // a journey.
    if (level >= LogLevel::Error && !expected && firstError.empty()) firstError = Format("[{0}]", text);
}

}  // namespace Zarn::Journeys
