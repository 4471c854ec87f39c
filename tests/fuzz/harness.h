#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/exception.h"

namespace Tovra::Fuzz {

using Inputs = std::vector<std::string>;

/// Gives one kind of outside data to the code that reads and uses it.
class Harness {
public:
    virtual ~Harness() = default;

    /// Sound inputs to start from.
    virtual Inputs Seeds() = 0;
    /// An exception that gets out is a fault, like a crash or a hang.
    virtual void Run(const std::string& input) = 0;
};

using Harnesses = std::map<std::string, std::unique_ptr<Harness> (*)()>;

template <class T>
std::unique_ptr<Harness> Make() {
    return std::make_unique<T>();
}

Harnesses FileHarnesses();
Harnesses ApplicationHarnesses();
Harnesses ProgressHarnesses();
Harnesses ContentHarnesses();

/// The contents of the files below `folder` that have this extension and at most `mostBytes`.
Inputs FilesBelow(const std::string& folder, std::string_view extension, size_t mostBytes = 64 << 10);

/// Whether `read` takes its input, rather than refusing it with a reason.
bool Accepts(auto read) try {
    read();
    return true;
} catch (const Exception&) {
    return false;
}

inline void Require(bool holds, const char* otherwise) {
    if (!holds) throw std::logic_error(otherwise);
}

}  // namespace Tovra::Fuzz
