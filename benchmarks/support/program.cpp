/*
 * Runs one of the benchmark programs through a shell and the time tool, and reads the numbers it
 * prints from a pipe. The first number's arrival gives the start time, and its value is dropped.
 */
#include "support/program.h"

#include <chrono>
#include <cstdio>

#include "engine/core/exception.h"
#include "engine/core/format.h"
#include "support/folders.h"

namespace Tovra::Bench {

ProgramRun RunProgram(const std::string& name, std::vector<std::string> arguments) {
    // A child of this process would count this one's memory as its own; a child of `time` does not.
    std::string command =
        Format("exec /usr/bin/time -f %M -o /dev/stdout '{0}/benchmarks/{1}'", BuildFolder(), name);
    for (const std::string& argument : arguments) command += " '" + argument + "'";

    ProgramRun run;
    const auto start = std::chrono::steady_clock::now();
    FILE* output = popen(command.c_str(), "r");
    double number = 0;
    if (output && std::fscanf(output, "%lf", &number) == 1) {
        run.secondsToFirstLine =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        while (std::fscanf(output, "%lf", &number) == 1) run.laterLines.push_back(number);
    }
    // The last number is the peak in KiB, added by time. Output of 0.2, 0.01 and 51200 gives one
    // later line, 0.01, and a peak of 50 MiB.
    if (!output || pclose(output) != 0 || run.laterLines.empty()) throw Exception(name + " has failed");
    run.peakMebibytes = run.laterLines.back() / 1024;
    run.laterLines.pop_back();
    return run;
}

}  // namespace Tovra::Bench
