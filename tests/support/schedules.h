#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

/// The seeds that a randomized test plays. By default a short, fixed run that `./test` can afford;
/// `BRENMOR_SCHEDULES=10000` plays that many seeds from 1, and `BRENMOR_SEED=N` plays seed N alone,
/// so that a failing schedule can be replayed and then kept as a row of its test's table.
inline std::vector<std::uint32_t> ScheduleSeeds(std::uint32_t usual) {
    if (const char* one = std::getenv("BRENMOR_SEED")) return {static_cast<std::uint32_t>(std::stoul(one))};
    std::uint32_t count = usual;
    if (const char* wanted = std::getenv("BRENMOR_SCHEDULES"))
        count = static_cast<std::uint32_t>(std::stoul(wanted));
    std::vector<std::uint32_t> seeds(count);
    for (std::uint32_t i = 0; i < count; ++i) seeds[i] = i + 1;
    return seeds;
}
