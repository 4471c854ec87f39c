/*
 * Converts channel by channel with the piecewise sRGB curve, a line near black and a power above
 * it: 0.5 decodes to about 0.214 and encodes back.
 */
#include "engine/render/color_space.h"

#include <cmath>

namespace Tovra {
namespace {

float Decode(float value) {
    return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
}

float Encode(float value) {
    return value <= 0.0031308f ? value * 12.92f : 1.055f * std::pow(value, 1 / 2.4f) - 0.055f;
}

}  // namespace

Vec4 ToLinear(Color color) { return {Decode(color.r), Decode(color.g), Decode(color.b), color.a}; }

Color ToSrgb(Vec4 linear) { return {Encode(linear.x), Encode(linear.y), Encode(linear.z), linear.w}; }

}  // namespace Tovra
