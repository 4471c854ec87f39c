/*
 * Writes the container's trace as XML while it happens. `open` holds the names of the elements not
 * yet ended, and `inStartTag` tells whether the newest one still lacks the end of its start tag,
 * which the next BeginNode or CloseElement supplies. A BeginNode needs a matching EndNode, and
 * Close ends whatever is left.
 */
#include "framework/di/advanced_log.h"

#include <chrono>
#include <ctime>

#include "engine/core/exception.h"
#include "engine/core/log.h"
#include "engine/device/device.h"

namespace Halvane {
namespace {

std::string Escape(std::string_view text) {
    std::string escaped;
    // A single pass, so the ampersands it adds are not escaped again: a line feed becomes &#10; in
    // the text.
    for (const char c : text) {
        const bool special =
            c == '&' || c == '<' || c == '>' || c == '"' || c == '\n' || c == '\r' || c == '\t';
        escaped += special ? Format("&#{0};", int(c)) : std::string(1, c);
    }
    return escaped;
}

std::string TimeOfDay() {
    const auto now = Device::Current().wallClock();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Whole periods of 10 ms, modulo 100: 12.345 s gives 1234 and then 34.
    const auto hundredths = now.time_since_epoch() / std::chrono::milliseconds(10) % 100;
    return Format("{0:00}:{1:00}:{2:00}.{3:00}", local.tm_hour, local.tm_min, local.tm_sec, hundredths);
}

}  // namespace

void AdvancedLog::Node(std::string_view name, const Values& values) {
    BeginNode(name, values);
    EndNode();
}

void AdvancedLog::ExceptionNode(const std::exception& error) {
    Node("Exception", {{"type", FullNameOf(typeid(error))}, {"message", error.what()}});
}

AdvancedLogXML::AdvancedLogXML(std::shared_ptr<std::ostream> target, int timeStampDeep)
    : writer(std::move(target)), timeStampDeep(timeStampDeep) {
    Guarded([&] { *writer << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root"; });
}

void AdvancedLogXML::BeginNode(std::string_view name, const Values& values) {
    Guarded([&] {
        if (!writer) throw InvalidOperationException("The build log is closed");
        // Taken before the push: a child of the root has depth 1, so it gets one tab, and a time
        // if `timeStampDeep` is at least 1.
        const int depth = static_cast<int>(open.size());
        open.emplace_back(name);
        *writer << (std::exchange(inStartTag, true) ? ">\n" : "\n") << std::string(depth, '\t') << '<'
                << name;
        for (const auto& [key, value] : values) {
            if (!value.empty()) *writer << ' ' << key << "=\"" << Escape(value) << '"';
        }
        if (depth <= timeStampDeep) *writer << " time=\"" << TimeOfDay() << '"';
    });
}

void AdvancedLogXML::EndNode() {
    Guarded([&] {
        if (open.size() <= 1) throw InvalidOperationException("The build log has no open node");
        CloseElement();
    });
}

void AdvancedLogXML::Close() {
    Guarded([&] {
        while (!open.empty()) CloseElement();
    });
    // Lets a second Close, such as the destructor's, find nothing to end once `writer` is null.
    open.clear();
    writer.reset();
}

void AdvancedLogXML::CloseElement() {
    const std::string name = std::move(open.back());
    open.pop_back();
    *writer << (std::exchange(inStartTag, false) ? " />"
                                                 : "\n" + std::string(open.size(), '\t') + "</" + name + ">");
    // A stream's error state persists, so this also notices earlier writes that failed.
    if (!writer->flush()) throw IOException("Can't write the build log");
}

}  // namespace Halvane
