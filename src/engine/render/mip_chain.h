#pragma once

#include <memory>
#include <span>
#include <vector>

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

    /// Reads `image` while it is made, and also later where the image's own pixels are the first level.
    MipChain(const Bitmap& image, int limit, bool mipmaps);

    const std::vector<Level>& Levels() const { return levels; }

private:
    std::unique_ptr<uint8_t[]> pixels;
    std::vector<Level> levels;
};

}  // namespace Tovra
