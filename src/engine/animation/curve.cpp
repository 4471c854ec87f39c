/*
 * Sorts keys by time once, on construction, and blends between neighbours on evaluation.
 */
#include "engine/animation/curve.h"

#include <algorithm>

namespace Tovra {
namespace {

float TimeOf(Vec2 key) { return key.x; }

}  // namespace

Curve::Curve(std::vector<Vec2> keys) : keys(std::move(keys)) {
    // Stable, so keys at one time keep their given order and form a jump.
    std::ranges::stable_sort(this->keys, {}, TimeOf);
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const auto next = std::ranges::upper_bound(keys, time, {}, TimeOf);
    if (next == keys.begin()) return keys.front().y;
    if (next == keys.end()) return keys.back().y;
    // A quarter of the way from 0 to 10 gives 1.5625, as smoothstep turns 0.25 into 0.15625.
    return Lerp(next[-1].y, next->y, glm::smoothstep(next[-1].x, next->x, time));
}

void Curve::Read(const Value& value, ReadContext& context) {
    std::vector<Vec2> read;
    ReadValue(read, value, context);
    *this = Curve(std::move(read));
}

}  // namespace Tovra
