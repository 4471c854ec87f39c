#pragma once

#include <exception>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "framework/prelude.h"

namespace Halvane {

/// A trace of everything that the container does, as a tree, for reading a wiring problem.
class AdvancedLog {
public:
    struct Attribute {
        const char* key;
        std::string value;  ///< Left out when empty.
    };
    using Values = std::vector<Attribute>;

    virtual ~AdvancedLog() = default;

    virtual void BeginNode(std::string_view name, const Values& values = {}) = 0;
    virtual void EndNode() = 0;
    virtual void Close() = 0;

    void Node(std::string_view name, const Values& values = {});
    void ExceptionNode(const std::exception& error);
};

/// Writes the trace as one XML document. Its own failures go to the engine's log, never to the container.
class AdvancedLogXML final : public AdvancedLog {
public:
    /// Elements down to `timeStampDeep` levels below the root get the time of day.
    AdvancedLogXML(std::shared_ptr<std::ostream> writer, int timeStampDeep);
    ~AdvancedLogXML() override { Close(); }

    void BeginNode(std::string_view name, const Values& values) override;
    void EndNode() override;
    void Close() override;

private:
    void CloseElement();

    std::shared_ptr<std::ostream> writer;  ///< Null once closed.
    int timeStampDeep;
    std::vector<std::string> open{"root"};
    bool inStartTag = true;
};

/// Runs `action` inside a node of `log`, which may be null. `values` is only called when there is a log.
decltype(auto) Traced(AdvancedLog* log, std::string_view name, auto values, auto action) {
    const auto end = [](AdvancedLog* begun) { begun->EndNode(); };
    if (log) log->BeginNode(name, values());
    const std::unique_ptr<AdvancedLog, decltype(end)> node(log, end);
    try {
        return action();
    } catch (const std::exception& error) {
        if (log) log->ExceptionNode(error);
        throw;
    }
}

decltype(auto) Traced(AdvancedLog* log, std::string_view name, auto action) {
    return Traced(
        log, name, [] { return AdvancedLog::Values(); }, action);
}

}  // namespace Halvane
