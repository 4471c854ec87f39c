#pragma once

#include <cstdint>

/// The fingers on the screen as a plain list of points, in the shape that multi-touch overlay frames report.
namespace Tovra::TouchOverlay {

struct Point {
    /// Pixels from the top left corner.
    int32_t x = 0;
    int32_t y = 0;
    /// Stable while the contact lasts.
    int32_t id = 0;
    /// Milliseconds since the start.
    int32_t time = 0;
};

/// Sets the size of the area that points are reported in. Returns 0, or 1 for an empty area.
int Initialise(int width, int height);
int GetTouchPointCount();
/// Leaves `point` alone unless `index` is below the count.
void GetTouchPoint(int index, Point* point);

}  // namespace Tovra::TouchOverlay
