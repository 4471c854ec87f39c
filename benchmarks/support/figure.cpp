/*
 * Takes the time and memory figures and prints each beside its limit. Compare runs its trials in
 * turns, keeps the best time of each and passes the ratios through ReportRatio to Report, which
 * decides whether a limit holds.
 */
#include "support/figure.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include <cmath>
#include <ctime>
#include <fstream>

namespace Tovra::Bench {
namespace {

double Elapsed(clockid_t clock, const std::function<void()>& work) {
    timespec start{}, end{};
    clock_gettime(clock, &start);
    work();
    clock_gettime(clock, &end);
    // The nanoseconds may come out negative and still add up: from 1.9 s to 2.1 s is 1 - 0.8 =
    // 0.2.
    return double(end.tv_sec - start.tv_sec) + double(end.tv_nsec - start.tv_nsec) * 1e-9;
}

double StatusMebibytes(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel gives kB, so "VmRSS: 2048 kB" becomes 2.
        if (line.starts_with(key)) return std::stod(line.substr(key.size())) / 1024;
    }
    // NAN compares false with any limit, so a missing figure handed to Report is a miss.
    return NAN;
}

}  // namespace

void Report(std::string_view name, double measured, double limit, std::string_view unit,
            std::string_view detail) {
    const bool holds = measured <= limit;
    fmt::print("{:<4} {:<58} {:>8.3g} {:<3} limit {:>4g} {:<3}  {}\n", holds ? "ok" : "MISS", name, measured,
               unit, limit, unit, detail);
    std::fflush(stdout);
    // The missing file name marks a miss, which the failure printer leaves out because the table
    // already shows it. The run still fails.
    if (!holds) ADD_FAILURE_AT(nullptr, -1);
}

void ReportRatio(std::string_view name, double measured, double yardstick, double limit) {
    Report(name, measured / yardstick, limit, "x",
           fmt::format("{:.4g} ms against {:.4g} ms", measured * 1000, yardstick * 1000));
}

double CpuSeconds(const std::function<void()>& work) { return Elapsed(CLOCK_PROCESS_CPUTIME_ID, work); }
double WallSeconds(const std::function<void()>& work) { return Elapsed(CLOCK_MONOTONIC, work); }

void Compare(std::string_view name, double limit, int rounds, const Trial& measured, const Trial& yardstick) {
    Compare(rounds, measured, {{std::string(name), limit, yardstick}});
}

void Compare(int rounds, const Trial& measured, const std::vector<Yardstick>& yardsticks) {
    // Other programs can only add time, so the smallest value is the nearest to the true cost.
    double best = INFINITY;
    std::vector<double> bestYardsticks(yardsticks.size(), INFINITY);
    for (int round = 0; round < rounds; ++round) {
        for (size_t i = 0; i < yardsticks.size(); ++i)
            bestYardsticks[i] = std::min(bestYardsticks[i], yardsticks[i].trial());
        best = std::min(best, measured());
    }
    for (size_t i = 0; i < yardsticks.size(); ++i)
        ReportRatio(yardsticks[i].name, best, bestYardsticks[i], yardsticks[i].limit);
}

double ResidentMebibytes() {
    malloc_trim(0);
    return StatusMebibytes("VmRSS:");
}

double HeapMebibytes() {
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped outside the arena and counted apart, so both numbers are needed.
    return double(heap.uordblks + heap.hblkhd) / (1 << 20);
}

double PeakMebibytes(const std::function<void()>& work) {
    constexpr char ResetPeak = '5';
    malloc_trim(0);
    // Sets the kernel's high-water mark back to the present size. The temporary stream closes, and
    // so writes, before the work begins.
    std::ofstream("/proc/self/clear_refs") << ResetPeak;
    work();
    return StatusMebibytes("VmHWM:");
}

}  // namespace Tovra::Bench
