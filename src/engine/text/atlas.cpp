/*
 * Packs glyphs and shrunken pictures into one texture, in rows called shelves, and remembers where
 * they lie. A lookup that misses rasterizes or shrinks the image, and Add pads it, finds it a
 * shelf and pastes it into the page. Failures are remembered like successes, so a request that
 * found no room stays empty until Clear starts afresh. Clear also changes the generation, and
 * regions from an earlier one must not be used.
 */
#include "engine/text/atlas.h"

#include <algorithm>
#include <array>

namespace Tovra {
namespace {

constexpr int FirstSide = 1024;
constexpr int MaxSide = 4096;

/// Averages the area that each new pixel covers, weighting colours by their alpha.
Bitmap Shrink(const Bitmap& source, int width, int height) {
    // Source pixels per new pixel. Shrinking 100 columns to 40 gives a step of 2.5, so new column
    // 1 covers 2.5 to 5: half of source column 2 and all of 3 and 4.
    const Vec2 step = Vec2(source.Width(), source.Height()) / Vec2(width, height);
    const auto overlap = [](int pixel, float from, float to) {
        return std::min(static_cast<float>(pixel + 1), to) - std::max(static_cast<float>(pixel), from);
    };
    // The very quotients that Bitmap::Pixel gives, without its cost for each of the many pixels read.
    static const std::array<float, 256> fractions = [] {
        std::array<float, 256> values{};
        for (int i = 0; i < 256; ++i) values[i] = static_cast<float>(i) / 255.0f;
        return values;
    }();
    const bool rgba = source.PixelFormat() == Bitmap::Format::Rgba;
    const int channels = source.BytesPerPixel();

    Bitmap result(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Vec2 from = Vec2(x, y) * step;
            const Vec2 to = from + step;
            float red = 0, green = 0, blue = 0;
            float weights = 0;
            float alpha = 0;
            for (int v = static_cast<int>(from.y); static_cast<float>(v) < to.y; ++v) {
                const uint8_t* row = source.Row(std::clamp(v, 0, source.Height() - 1)).data();
                const float rowOverlap = overlap(v, from.y, to.y);
                for (int u = static_cast<int>(from.x); static_cast<float>(u) < to.x; ++u) {
                    const uint8_t* pixel = row + std::clamp(u, 0, source.Width() - 1) * channels;
                    // The last channel is read as alpha in either case; when the format is not
                    // Rgba, the colour counts as white.
                    const float a = fractions[pixel[channels - 1]];
                    const float area = overlap(u, from.x, to.x) * rowOverlap;
                    // Clear pixels keep a trace of weight, so that a clear area keeps its colour.
                    const float weight = area * (a + 1e-4f);
                    red += (rgba ? fractions[pixel[0]] : 1.0f) * weight;
                    green += (rgba ? fractions[pixel[1]] : 1.0f) * weight;
                    blue += (rgba ? fractions[pixel[2]] : 1.0f) * weight;
                    weights += weight;
                    alpha += area * a;
                }
            }
            result.SetPixel(x, y,
                            {red / weights, green / weights, blue / weights, alpha / (step.x * step.y)});
        }
    }
    return result;
}

/// White with the glyph's coverage as alpha, and a clear rim so that its edges filter smoothly.
Bitmap WithRim(const GlyphBitmap& glyph) {
    Bitmap bitmap(glyph.width + 2, glyph.height + 2);
    bitmap.Fill({1, 1, 1, 0});
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x)
            bitmap.Row(y + 1)[(x + 1) * 4 + 3] = glyph.coverage[y * glyph.width + x];
    return bitmap;
}

}  // namespace

Atlas::Atlas(Fonts& fonts) : fonts(fonts), page(Bitmap(FirstSide, FirstSide), {.mipmaps = false}) {
    Clear(false);
}

const Atlas::Glyph& Atlas::FindGlyph(GlyphId id, int pixelSize, int shift) {
    // Size and shift share the low 32 bits: size 20 with shift 3 gives 83. The shift must stay
    // within 0 to 3, or it would run into the keys of the next size.
    const uint64_t key = uint64_t{id.face} << 48 | uint64_t{id.index} << 32 |
                         static_cast<uint32_t>(pixelSize * Shifts + shift);
    const auto [entry, isNew] = glyphs.try_emplace(key);
    if (isNew) {
        const GlyphBitmap glyph = fonts.Rasterize(id, pixelSize, static_cast<float>(shift) / Shifts);
        // A blank or a glyph without room keeps the default entry, of size zero. For the others
        // the corner moves out by one pixel and the size grows by two, to take in the rim.
        if (const auto region = glyph.coverage.empty() ? std::nullopt : Add(WithRim(glyph)))
            entry->second = {*region, Vec2(glyph.left - 1, glyph.top + 1),
                             Vec2(glyph.width + 2, glyph.height + 2)};
    }
    return entry->second;
}

// Several entries can share one address: one for each size, and some left by pictures that are
// gone. The expired source rules those out, and they stay in the map until Clear.
std::optional<Atlas::Region> Atlas::FindPicture(const std::shared_ptr<Texture>& picture, int width,
                                                int height) {
    for (auto [entry, end] = pictures.equal_range(picture.get()); entry != end; ++entry) {
        const Picture& known = entry->second;
        if (known.width == width && known.height == height && !known.source.expired()) return known.region;
    }
    const std::optional<Region> region = Add(Shrink(picture->Pixels(), width, height));
    pictures.emplace(picture.get(), Picture{picture, width, height, region});
    return region;
}

// The page must have its new size before the white spot goes in, since Add divides by the page's
// width. Without growth the old pixels stay, and later pastes cover them.
void Atlas::Clear(bool grow) {
    if (const int side = page.Width() * 2; grow && side <= MaxSide) page.EditPixels() = Bitmap(side, side);
    shelves.clear();
    glyphs.clear();
    pictures.clear();
    overflowed = false;
    ++generation;

    Bitmap spot(1, 1);
    spot.Fill({1, 1, 1, 1});
    white = *Add(spot);
}

std::optional<Atlas::Region> Atlas::Add(const Bitmap& bitmap) {
    // A copy of the edge pixels all around keeps the neighbours from bleeding in.
    const int width = bitmap.Width() + 2;
    const int height = bitmap.Height() + 2;
    Shelf* shelf = FindShelf(width, height);
    if (!shelf) {
        overflowed = true;
        return std::nullopt;
    }

    Bitmap padded(width, height);
    for (int y = 0; y < height; ++y) {
        // Rows 0 and 1 of the padded copy both come from source row 0. Each row likewise repeats
        // its first and last four bytes, which are one pixel, so the bitmap must have four bytes
        // per pixel and must not be empty.
        const auto source = bitmap.Row(std::clamp(y - 1, 0, bitmap.Height() - 1));
        auto target = padded.Row(y).begin();
        target = std::ranges::copy(source.first(4), target).out;
        target = std::ranges::copy(source, target).out;
        std::ranges::copy(source.last(4), target);
    }
    page.Paste(std::move(padded), shelf->used, shelf->top);
    const Vec2 corner(shelf->used + 1, shelf->top + 1);
    shelf->used += width;
    const auto side = static_cast<float>(page.Width());
    // Leaves out the padding: a bitmap 10 wide, pasted at 3 on a page of 1024, spans 4/1024 to
    // 14/1024.
    return Region{corner / side, (corner + Vec2(bitmap.Width(), bitmap.Height())) / side};
}

Atlas::Shelf* Atlas::FindShelf(int width, int height) {
    // Heights round up to a multiple of 8, so that bitmaps of similar height share a shelf: 17 to
    // 24 all give 24.
    const int shelfHeight = (height + 7) / 8 * 8;
    for (Shelf& shelf : shelves)
        if (shelf.height == shelfHeight && shelf.used + width <= page.Width()) return &shelf;

    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    if (width > page.Width() || top + shelfHeight > page.Height()) return nullptr;
    return &shelves.emplace_back(Shelf{top, shelfHeight, 0});
}

}  // namespace Tovra
