/*
 * Compares MipChain byte for byte with a simple reference. Premultiplied and Halved build the
 * expected picture step by step, first multiplying colour by alpha and then halving, and the tests
 * walk the chain's levels alongside them. That order matters, because rounding makes the two steps
 * give different bytes if swapped.
 */
#include "engine/render/mip_chain.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace Tovra {
namespace {

/// The plain way: each pixel the average of four, rounded down, the last row and column standing in for
/// those beyond them.
Bitmap Halved(const Bitmap& image) {
    Bitmap half(std::max(image.Width() / 2, 1), std::max(image.Height() / 2, 1), image.PixelFormat());
    const int channels = image.BytesPerPixel();
    for (int y = 0; y < half.Height(); ++y) {
        for (int x = 0; x < half.Width(); ++x) {
            for (int channel = 0; channel < channels; ++channel) {
                int sum = 0;
                for (const int dy : {0, 1}) {
                    for (const int dx : {0, 1}) {
                        // The limit matters for a side of length 1, where the single row or column
                        // is read twice. An odd side loses its last one instead: width 5 gives two
                        // pixels, made of columns 0 to 3.
                        const int u = std::min(2 * x + dx, image.Width() - 1);
                        sum += image.Row(std::min(2 * y + dy, image.Height() - 1))[u * channels + channel];
                    }
                }
                // Integer division drops the remainder, so 1, 1, 1 and 0 become 0.
                half.Row(y)[x * channels + channel] = static_cast<uint8_t>(sum / 4);
            }
        }
    }
    return half;
}

// Works on its own copy, so the caller's image stays as it was. Pictures with just an alpha
// channel have no colour to multiply.
Bitmap Premultiplied(Bitmap image) {
    if (image.PixelFormat() == Bitmap::Format::Alpha) return image;
    const auto bytes = image.Data();
    for (size_t i = 0; i < bytes.size(); i += 4) {
        // Adding 127 rounds to the nearest value: 128 at alpha 128 gives 16511 / 255, which is 64.
        // Full alpha leaves a colour unchanged and zero alpha clears it.
        for (size_t channel = i; channel < i + 3; ++channel)
            bytes[channel] = static_cast<uint8_t>((bytes[channel] * bytes[i + 3] + 127) / 255);
    }
    return image;
}

// Spans have no equality operator, so the pixels are copied into vectors to be compared and
// printed.
std::vector<uint8_t> Bytes(std::span<const uint8_t> pixels) { return {pixels.begin(), pixels.end()}; }

TEST(MipChain, PremultipliesEveryColourByEveryAlpha) {
    // Rows run through the alphas and columns through the colours, which covers all 65536 pairs.
    // The second channel runs backwards, so that mixed-up channels would show.
    Bitmap image(256, 256);
    for (int alpha = 0; alpha < 256; ++alpha) {
        for (int colour = 0; colour < 256; ++colour) {
            uint8_t* pixel = &image.Row(alpha)[colour * 4];
            *pixel++ = static_cast<uint8_t>(colour);
            *pixel++ = static_cast<uint8_t>(255 - colour);
            *pixel++ = static_cast<uint8_t>(colour / 2);
            *pixel = static_cast<uint8_t>(alpha);
        }
    }
    const MipChain chain(image, 0, false);
    ASSERT_EQ(chain.Levels().size(), 1);
    EXPECT_EQ(Bytes(chain.Levels()[0].pixels), Bytes(Premultiplied(image).Data()));
}

TEST(MipChain, HalvesDownToOnePixelWhateverTheShape) {
    // A fixed seed gives the same bytes on each run.
    std::minstd_rand random(7);
    const struct { int width, height; } sizes[]{{1, 1}, {1, 5}, {6, 1}, {5, 3}, {33, 17}, {64, 64}};
    for (const auto& [width, height] : sizes) {
        for (const Bitmap::Format format : {Bitmap::Format::Rgba, Bitmap::Format::Alpha}) {
            for (const bool opaque : {true, false}) {
                Bitmap image(width, height, format);
                for (size_t i = 0; uint8_t & byte : image.Data()) {
                    // The counter only advances for Rgba, and every fourth byte is the alpha.
                    // Opaque pictures get 255 there, the others a random value.
                    const bool isAlpha = format == Bitmap::Format::Rgba && i++ % 4 == 3;
                    byte = static_cast<uint8_t>(opaque && isAlpha ? 255 : random());
                }
                for (int limit = 0; limit <= 2; ++limit) {
                    for (const bool mipmaps : {false, true}) {
                        const std::string label = testing::PrintToString(
                            std::tuple(width, height, image.BytesPerPixel(), opaque, limit, mipmaps));
                        Bitmap expected = Premultiplied(image);
                        // A limit skips that many of the largest levels: 33 by 17 with a limit of
                        // 2 begins at 8 by 4.
                        for (int step = 0; step < limit; ++step) expected = Halved(expected);
                        const MipChain chain(image, limit, mipmaps);
                        for (const MipChain::Level& level : chain.Levels()) {
                            ASSERT_EQ(level.width, expected.Width()) << label;
                            ASSERT_EQ(level.height, expected.Height()) << label;
                            ASSERT_EQ(Bytes(level.pixels), Bytes(expected.Data())) << label;
                            expected = Halved(expected);
                        }
                        const MipChain::Level& last = chain.Levels().back();
                        // The loop above would also accept a chain that stops early, so the last
                        // level is checked as well.
                        EXPECT_TRUE(!mipmaps || (last.width == 1 && last.height == 1)) << label;
                        EXPECT_TRUE(mipmaps || chain.Levels().size() == 1) << label;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace Tovra
