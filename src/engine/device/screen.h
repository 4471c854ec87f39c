#pragma once

#include "engine/core/math.h"

namespace Tovra {

/// The surface that the application draws on. Without a window, as in most tests, it is 1280 x 720.
class Screen {
public:
    /// In pixels, at least 1. The size changes only between frames.
    static int Width();
    static int Height();
    static Vec2 Size();
    /// Dots per inch; never 0.
    static float Dpi();
    /// The density that the platform reported, or 0 when it reported none that can be right.
    static float ReportedDpi();

    /// For the platform and for tests.
    static void SetSize(int width, int height);
    /// A density that cannot be right is replaced by a common desktop's.
    static void SetDpi(float dpi);
};

}  // namespace Tovra
