/*
 * Moves a state's time through its clip and collects the events passed on the way. Advance splits
 * a step at the clip's ends, and MoveTo covers each stretch in one direction. Events are kept
 * sorted by time, so that MoveTo can report them in playing order.
 */
#include "engine/animation/animation_state.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace Tovra {
namespace {

/// Keeps a looping clip of next to no length from stalling the frame.
constexpr int MostLapsInAStep = 1000;

}  // namespace

void AnimationState::SetTime(float value) {
    time = Clamp(value, 0.0f, Length());
    justPlaced = true;
}

void AnimationState::AddEvent(AnimationEvent event) {
    event.time = Clamp(event.time, 0.0f, Length());
    const auto place = std::ranges::upper_bound(events, event.time, {}, &AnimationEvent::time);
    events.insert(place, std::move(event));
}

bool AnimationState::Advance(float seconds, bool loop, std::vector<AnimationEvent>& passed) {
    double left = std::abs(static_cast<double>(seconds) * speed);
    // Written this way round, the test also catches a product that is not a number.
    if (!(left > 0)) return true;

    const bool forward = speed > 0;
    const double end = forward ? Length() : 0;
    for (int lap = 0; lap < MostLapsInAStep; ++lap) {
        const double toEnd = std::abs(end - time);
        if (left < toEnd) {
            MoveTo(forward ? time + left : time - left, forward, passed);
            break;
        }
        MoveTo(end, forward, passed);
        if (!loop || Length() == 0) return false;
        // With length 2, time 1.5 and a step of 1, this leaves 0.5 to play after the wrap to 0.
        left -= toEnd;
        // Marks the time as freshly placed, so events exactly at the restart moment fire in the
        // next lap.
        SetTime(forward ? 0 : Length());
    }
    return true;
}

void AnimationState::MoveTo(double goal, bool forward, std::vector<AnimationEvent>& passed) {
    const auto visit = [&](const AnimationEvent& event) {
        const bool onTheWay = event.time >= std::min(time, goal) && event.time <= std::max(time, goal);
        // A step that ended on an event has reported it, so the next one, starting there, skips it
        // unless the time was set anew.
        if (onTheWay && (justPlaced || event.time != time)) passed.push_back(event);
    };
    if (forward) {
        std::ranges::for_each(events, visit);
    } else {
        std::ranges::for_each(std::views::reverse(events), visit);
    }
    time = goal;
    justPlaced = false;
}

}  // namespace Tovra
