/*
 * Checks the atlas's shrinking of pictures against a slow reference that averages source pixels by
 * area. Random bitmaps of several sizes and two formats go through FindPicture, and the region it
 * returns is cut out of the page and compared row by row with the result of Shrunk, byte for byte.
 */
#include "engine/text/atlas.h"

#include <random>

#include "engine/text/text_resources.h"
#include "support/engine_fixture.h"

namespace Tovra {
namespace {

/// The plain way: each new pixel the average of the area that it covers, colours weighted by their alpha.
Bitmap Shrunk(const Bitmap& source, int width, int height) {
    const Vec2 step = Vec2(source.Width(), source.Height()) / Vec2(width, height);
    // Length of the pixel that lies between from and to. At 128 to 40 the step is 3.2, so the
    // first new pixel takes 1 from each of pixels 0 to 2 and 0.2 from pixel 3.
    const auto overlap = [](int pixel, float from, float to) {
        return std::min(static_cast<float>(pixel + 1), to) - std::max(static_cast<float>(pixel), from);
    };
    Bitmap result(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Vec2 from = Vec2(x, y) * step;
            const Vec2 to = from + step;
            Vec3 color(0);
            float weights = 0;
            float alpha = 0;
            for (int v = static_cast<int>(from.y); static_cast<float>(v) < to.y; ++v) {
                for (int u = static_cast<int>(from.x); static_cast<float>(u) < to.x; ++u) {
                    const Color pixel = source.Pixel(u, v);
                    const float area = overlap(u, from.x, to.x) * overlap(v, from.y, to.y);
                    // The small addition keeps weights above zero, so a fully transparent area
                    // still gets an average colour instead of a division by zero.
                    const float weight = area * (pixel.a + 1e-4f);
                    color += Vec3(pixel.r, pixel.g, pixel.b) * weight;
                    weights += weight;
                    alpha += area * pixel.a;
                }
            }
            color /= weights;
            result.SetPixel(x, y, {color.x, color.y, color.z, alpha / (step.x * step.y)});
        }
    }
    return result;
}

using AtlasTest = EngineTest;

TEST_F(AtlasTest, APictureIsShrunkByTheAreaThatEachPixelCovers) {
    Atlas& atlas = TextResources::Get().atlas;
    std::minstd_rand random(11);
    const struct {
        int width, height, shownWidth, shownHeight;
    } cases[]{{128, 128, 40, 40}, {128, 128, 128, 128}, {100, 60, 33, 17}, {7, 5, 3, 2}, {256, 96, 250, 90}};
    for (const auto& [width, height, shownWidth, shownHeight] : cases) {
        for (const Bitmap::Format format : {Bitmap::Format::Rgba, Bitmap::Format::Alpha}) {
            Bitmap picture(width, height, format);
            for (uint8_t& byte : picture.Data()) {
                // Makes 0 and 255 far more frequent than plain random bytes would, so that fully
                // clear and fully opaque values turn up beside partial ones.
                const unsigned value = random() % 6;
                byte = static_cast<uint8_t>(value == 0 ? 0 : value == 1 ? 255 : random());
            }
            const auto texture = std::make_shared<Texture>(picture);
            const std::optional<Atlas::Region> region = atlas.FindPicture(texture, shownWidth, shownHeight);
            ASSERT_TRUE(region) << width;
            const Bitmap& page = atlas.Page().Pixels();
            // Both axes are scaled by the page's width, which holds for a square page.
            const glm::ivec2 corner = glm::round(region->uvMin * static_cast<float>(page.Width()));
            const Bitmap expected = Shrunk(picture, shownWidth, shownHeight);
            for (int y = 0; y < shownHeight; ++y) {
                const auto row = page.Row(corner.y + y).subspan(corner.x * 4, shownWidth * 4);
                const auto wanted = expected.Row(y);
                ASSERT_TRUE(std::ranges::equal(row, wanted)) << width << " x " << height << ", row " << y;
            }
        }
    }
}

}  // namespace
}  // namespace Tovra
