#pragma once

#include <array>
#include <memory>
#include <span>

#include "engine/render/bitmap.h"

namespace Tovra {

/// What a texture hands to the GPU: its pixels with premultiplied alpha (filtering straight alpha would let
/// the colour of invisible pixels bleed into visible ones), halved `limit` times, then halved again and again
/// down to one pixel when mipmaps are asked for. Each level averages 2 x 2 pixels of the one before, rounding
/// down.
///
/// Made here rather than by the driver: a driver without a GPU draws each level with a shader that it first
/// has to compile, which made the first frame of the menu several times slower.
class MipChain {
public:
    struct Level {
        int width = 0;
        int height = 0;
        std::span<const uint8_t> pixels;  ///< Rows from the top, without padding.
    };

    /// Reads `image` while it is made, and also later where the image's own pixels are the first level, which
    /// then costs no memory of its own. `limit` is at most `MaxLimit`.
    MipChain(const Bitmap& image, int limit, bool mipmaps);

    std::span<const Level> Levels() const { return std::span(levels).first(count); }

    static constexpr int MaxLimit = 8;

private:
    /// The sides of an image are at most 8192 pixels.
    static constexpr int MaxLevels = 14 + MaxLimit;

    std::unique_ptr<uint8_t[]> pixels;
    std::array<Level, MaxLevels> levels;
    int count = 0;
};

}  // namespace Tovra
