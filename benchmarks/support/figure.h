#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A measurement is a GoogleTest case in a *_bench.cpp, free to use the tests' fixtures, that calls Report.
namespace Tovra::Bench {

/// Prints the figure beside its limit; above the limit it fails the run. `detail` gives the raw numbers.
void Report(std::string_view name, double measured, double limit, std::string_view unit,
            std::string_view detail = {});

/// Reports how many times `yardstick` goes into `measured`, both in seconds.
void ReportRatio(std::string_view name, double measured, double yardstick, double limit);

/// The processor time of all threads, which other programs hardly disturb.
double CpuSeconds(const std::function<void()>& work);
double WallSeconds(const std::function<void()>& work);

/// Gives the seconds that one try took, and so may leave its preparation out.
using Trial = std::function<double()>;

/// Tries the two in turns, so that both meet the same machine, and reports the ratio of their best times.
void Compare(std::string_view name, double limit, int rounds, const Trial& measured, const Trial& yardstick);

struct Yardstick {
    std::string name;
    double limit = 0;
    Trial trial;
};
/// The same against several yardsticks, each with a figure of its own, all tried in the same turns.
void Compare(int rounds, const Trial& measured, const std::vector<Yardstick>& yardsticks);

/// How often the calling thread asks the heap for memory during `work`, inside libraries too.
int64_t CountAllocations(const std::function<void()>& work);
/// Only by operator new, which leaves out what a GL driver does in C.
int64_t CountNews(const std::function<void()>& work);

/// The process's resident memory, after the heap has given back what it does not use.
double ResidentMebibytes();
/// What the heap has handed out and not got back.
double HeapMebibytes();
/// The most that the process holds at any moment of `work`.
double PeakMebibytes(const std::function<void()>& work);

}  // namespace Tovra::Bench
