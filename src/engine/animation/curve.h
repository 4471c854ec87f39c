#pragma once

#include <vector>

#include "engine/reflect/codec.h"

namespace Tovra {

/// A function through keys, level at each of them and smooth in between. Beyond the first and the last key it
/// keeps their values. In files it is a list of [time, value] pairs.
class Curve {
public:
    Curve() = default;
    /// Each key is (time, value), in any order.
    explicit Curve(std::vector<Vec2> keys);

    /// 0 without keys.
    float Evaluate(float time) const;

    void Read(const Value& value, ReadContext& context);
    Value Write() const { return WriteValue(keys); }

private:
    std::vector<Vec2> keys;
};

}  // namespace Tovra
