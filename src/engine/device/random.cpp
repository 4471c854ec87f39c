/*
 * Draws from one generator for the run, so the same seed and the same calls repeat the same
 * numbers.
 */
#include <random>

#include "engine/core/run_local.h"
#include "engine/device/device.h"

namespace Tovra::Random {
namespace {

struct Generator {
    std::mt19937 bits{Device::Current().randomSeed};
};
RunLocal<Generator> generator;

}  // namespace

int Range(int least, int limit) {
    // Both ends of the distribution are included, hence limit - 1: Range(0, 3) gives 0, 1 or 2.
    return limit > least ? std::uniform_int_distribution(least, limit - 1)(generator->bits) : least;
}

float Range(float least, float most) {
    return least + (most - least) * std::uniform_real_distribution<float>()(generator->bits);
}

}  // namespace Tovra::Random
