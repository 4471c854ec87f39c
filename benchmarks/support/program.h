#pragma once

#include <string>
#include <vector>

namespace Tovra::Bench {

/// What one run of a program beside this one showed. It prints a number a line, the first once it has drawn.
struct ProgramRun {
    double secondsToFirstLine = 0;
    std::vector<double> laterLines;
    double peakMebibytes = 0;
};

/// Throws when the program fails.
ProgramRun RunProgram(const std::string& name, std::vector<std::string> arguments);

}  // namespace Tovra::Bench
