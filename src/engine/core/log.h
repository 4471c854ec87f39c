#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include "engine/core/format.h"

namespace Tovra {

enum class LogLevel { Info, Warning, Error, Exception };

/// The log may be written from any thread. A text without arguments is written as it is, braces and all.
namespace Log {

void Write(LogLevel level, std::string_view text);

template <class First, class... Rest>
void Write(LogLevel level, std::string_view format, const First& first, const Rest&... rest) {
    Write(level, Format(format, first, rest...));
}

void Info(std::string_view format, const auto&... arguments) { Write(LogLevel::Info, format, arguments...); }
void Warning(std::string_view format, const auto&... arguments) {
    Write(LogLevel::Warning, format, arguments...);
}
void Error(std::string_view format, const auto&... arguments) {
    Write(LogLevel::Error, format, arguments...);
}
void Exception(const std::exception& error);

}  // namespace Log

/// Hears every log line for as long as it lives, on the thread that writes the line, one line at a time.
/// While nobody listens, warnings and errors go to the standard error stream.
class LogListener {
public:
    using Handler = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Handler handler);
    LogListener(const LogListener&) = delete;
    ~LogListener();

private:
    Handler handler;
};

/// The boundary around callbacks: logs what `action` throws and goes on. False when it threw.
bool Guarded(auto&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        Log::Exception(error);
        return false;
    }
}

}  // namespace Tovra
