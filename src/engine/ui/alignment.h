#pragma once

#include "engine/core/math.h"
#include "engine/core/value.h"

namespace Tovra {

class ReadContext;

/// Distances inward from the four sides of a rectangle. Axis 0 is horizontal and axis 1 vertical.
/// In a scene file: one number, [horizontal, vertical] or [left, top, right, bottom].
struct Edges {
    float left = 0, top = 0, right = 0, bottom = 0;

    void Read(const Value& value, ReadContext&);

    /// Layouts run from the left and from the top.
    float Leading(int axis) const { return axis == 0 ? left : top; }
    float Total(int axis) const { return axis == 0 ? left + right : top + bottom; }
    Edges operator/(Vec2 size) const {
        return {left / size.x, top / size.y, right / size.x, bottom / size.y};
    }
};

/// A point or span in a parent rectangle, from (0, 0) at its bottom left to (1, 1) at its top right.
///
/// In a scene file: "center", "stretch", a side or a corner ("left", "top-right"), a side with the other axis
/// stretched ("top-stretch"), a stretch through the middle ("center-stretch" runs across, "stretch-center"
/// runs down), [x, y], or [minX, minY, maxX, maxY].
struct Anchor {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    void Read(const Value& value, ReadContext&);

    bool Stretches(int axis) const { return min[axis] != max[axis]; }
    bool operator==(const Anchor&) const = default;
};

/// One of nine places in a rectangle, written like an Anchor: "center", "left", "top-right".
struct Alignment {
    Vec2 point{0.5f};

    static Alignment TopLeft() { return {{0, 1}}; }
    void Read(const Value& value, ReadContext&);

    /// The share of the spare room that goes to the left or to the top.
    float Leading(int axis) const { return axis == 0 ? point.x : 1 - point.y; }
};

}  // namespace Tovra
