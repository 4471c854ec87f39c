#pragma once

#include "engine/core/math.h"

namespace Tovra {

/// Between sRGB colours and the linear values that lighting works with. Alpha is left as it is.
Vec4 ToLinear(Color color);
Color ToSrgb(Vec4 linear);

}  // namespace Tovra
