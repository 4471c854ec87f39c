/*
 * Stores and reads single pixels of an image held as one block of bytes, converting between float
 * channels and bytes; both directions find their place through OffsetOf, which clamps the
 * position.
 */
#include "engine/render/bitmap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/exception.h"
#include "engine/core/format.h"

namespace Tovra {
namespace {

uint8_t ToByte(float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

}  // namespace

Bitmap::Bitmap(int width, int height, Format format) : width(width), height(height), format(format) {
    if (width < 1 || height < 1 || width > MaxSide || height > MaxSide) {
        throw FormatException(Tovra::Format("an image of {0} x {1} pixels is not supported", width, height));
    }
    data.resize(RowSize() * height);
}

Color Bitmap::Pixel(int x, int y) const {
    const uint8_t* pixel = &data[OffsetOf(x, y)];
    if (format == Format::Alpha) return {1, 1, 1, pixel[0] / 255.0f};
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Bitmap::SetPixel(int x, int y, Color color) {
    uint8_t* pixel = &data[OffsetOf(x, y)];
    // The pointer moves past three colour bytes only for Rgba, so the last write lands on byte 3
    // there and on byte 0 for Alpha, which drops the colour.
    if (format == Format::Rgba) {
        *pixel++ = ToByte(color.r);
        *pixel++ = ToByte(color.g);
        *pixel++ = ToByte(color.b);
    }
    *pixel = ToByte(color.a);
}

void Bitmap::Fill(Color color) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            SetPixel(x, y, color);
        }
    }
}

size_t Bitmap::OffsetOf(int x, int y) const {
    // Without pixels the upper bounds below would be -1, and std::clamp needs bounds in order.
    if (data.empty()) throw Exception("the image has no pixels");
    return std::clamp(y, 0, height - 1) * RowSize() + std::clamp(x, 0, width - 1) * BytesPerPixel();
}

}  // namespace Tovra
