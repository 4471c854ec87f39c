/*
 * Turns an image into the levels that a texture uploads. The constructor first works out the size
 * of each level, then makes a single allocation for the pixels it has to produce and fills it from
 * front to back, halving each level from the one before. The entries of `levels` are views into
 * that allocation, or into the image itself where its pixels can serve as they are.
 */
#include "engine/render/mip_chain.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace Tovra {
namespace {

struct Size {
    int width;
    int height;

    // An odd side loses its remainder and a side of 1 stays 1, so 5 x 1 becomes 2 x 1.
    Size Half() const { return {std::max(width / 2, 1), std::max(height / 2, 1)}; }
    size_t Bytes(int channels) const { return static_cast<size_t>(width) * height * channels; }
};

bool IsOpaque(std::span<const uint8_t> rgba) {
    for (size_t i = 3; i < rgba.size(); i += 4) {
        if (rgba[i] != 255) return false;
    }
    return true;
}

/// Opaque and clear pixels, of which pictures mostly consist, take a shortcut.
void Premultiply(std::span<const uint8_t> from, uint8_t* to) {
    for (size_t i = 0; i < from.size(); i += 4) {
        static constexpr std::array<uint8_t, 4> Clear{};
        const unsigned alpha = from[i + 3];
        if (alpha == 255 || alpha == 0) {
            std::memcpy(to + i, alpha ? &from[i] : Clear.data(), 4);
            continue;
        }
        for (size_t channel = i; channel < i + 3; ++channel) {
            // The same as (colour * alpha + 127) / 255, for every colour and alpha.
            const unsigned scaled = from[channel] * alpha + 128;
            // With colour 200 and alpha 128, `scaled` is 25728; adding its upper part, 100, gives
            // 25828, and the last shift leaves 100.
            to[channel] = static_cast<uint8_t>((scaled + (scaled >> 8)) >> 8);
        }
        to[i + 3] = static_cast<uint8_t>(alpha);
    }
}

template <int Channels>
void Halve(const uint8_t* from, Size size, uint8_t* to) {
    const Size half = size.Half();
    const size_t rowBytes = static_cast<size_t>(size.width) * Channels;
    // A picture one pixel wide has no right neighbour, so an offset of 0 counts the same pixel
    // twice. The `min` below does likewise for a picture of a single row.
    const int right = size.width > 1 ? Channels : 0;
    for (int y = 0; y < half.height; ++y) {
        const uint8_t* upper = from + 2 * y * rowBytes;
        const uint8_t* lower = from + std::min(2 * y + 1, size.height - 1) * rowBytes;
        for (int x = 0; x < half.width; ++x, upper += 2 * Channels, lower += 2 * Channels) {
            for (int channel = 0; channel < Channels; ++channel, ++to) {
                *to = static_cast<uint8_t>(
                    (upper[channel] + upper[channel + right] + lower[channel] + lower[channel + right]) >> 2);
            }
        }
    }
}

}  // namespace

MipChain::MipChain(const Bitmap& image, int limit, bool mipmaps) {
    const int channels = image.BytesPerPixel();
    const bool premultiply = image.PixelFormat() == Bitmap::Format::Rgba && !IsOpaque(image.Data());
    limit = std::clamp(limit, 0, MaxLimit);
    // Otherwise the image's own pixels are the first level.
    const bool ownsFirst = premultiply || limit > 0;

    std::array<Size, MaxLevels> sizes{Size{image.Width(), image.Height()}};
    int made = 1;
    // The level at index `limit` is the first one kept, so at least `limit` + 1 sizes are needed.
    // With a limit of 1, an 8 x 2 image stops at 4 x 1 without mipmaps, and goes on to 2 x 1 and 1
    // x 1 with them.
    const auto isLast = [&] {
        const Size& size = sizes[made - 1];
        return made > limit && (!mipmaps || (size.width == 1 && size.height == 1));
    };
    for (; !isLast(); ++made) sizes[made] = sizes[made - 1].Half();
    size_t total = 0;
    for (int i = ownsFirst ? 0 : 1; i < made; ++i) total += sizes[i].Bytes(channels);
    // Not cleared: every byte is written below.
    if (total > 0) pixels.reset(new uint8_t[total]);

    const uint8_t* level = image.Data().data();
    uint8_t* unused = pixels.get();
    if (ownsFirst) {
        if (premultiply)
            Premultiply(image.Data(), unused);
        else
            std::memcpy(unused, level, image.Data().size());
        // `level` takes the start of the block just written while `unused` moves past it, so the
        // next halving reads the one and writes to the other.
        level = std::exchange(unused, unused + image.Data().size());
    }
    // Levels before `limit` are still made, since each is the source of the next, but they are not
    // listed.
    for (int i = 0; i < made; ++i) {
        if (i > 0) {
            (channels == 4 ? Halve<4> : Halve<1>)(level, sizes[i - 1], unused);
            level = std::exchange(unused, unused + sizes[i].Bytes(channels));
        }
        if (i >= limit)
            levels[count++] = {sizes[i].width, sizes[i].height, {level, sizes[i].Bytes(channels)}};
    }
}

}  // namespace Tovra
