/*
 * Keeps the time of the current frame in one shared record, which Advance rewrites and the getters
 * only read.
 */
#include "engine/core/clock.h"

#include <algorithm>

#include "engine/core/run_local.h"

namespace Tovra::Time {
namespace {

constexpr double LongestStep = 1.0 / 3;

struct Clock {
    double now = 0, delta = 0;
    double realNow = 0, realDelta = 0;
    float scale = 1;
    int64_t frame = 0;
};
RunLocal<Clock> clock;

}  // namespace

double Now() { return clock->now; }
float Delta() { return static_cast<float>(clock->delta); }
double RealNow() { return clock->realNow; }
float RealDelta() { return static_cast<float>(clock->realDelta); }
float Scale() { return clock->scale; }
// NaN becomes 0 as well as a negative scale, because std::max keeps its first argument when the
// comparison fails.
void SetScale(float scale) { clock->scale = std::max(0.0f, scale); }
int64_t FrameCount() { return clock->frame; }

void Advance(double realSeconds) {
    clock->realDelta = realSeconds;
    clock->realNow += realSeconds;
    // The cap comes before the scale: a 2 s hitch at scale 0.5 adds 1/6 s here, while realNow
    // gains the full 2 s.
    clock->delta = std::min(realSeconds, LongestStep) * clock->scale;
    clock->now += clock->delta;
    ++clock->frame;
}

}  // namespace Tovra::Time
