/*
 * Turns lines of text into positioned glyphs, and single glyphs into coverage bitmaps, with raqm
 * and FreeType. Shape picks a face for each character and returns glyphs that name their face by
 * its index, by which Rasterize finds it again. Both set the pixel size on the same shared faces,
 * so neither may rely on the size that it finds there.
 */
#include "engine/text/fonts.h"

#include <ft2build.h>

#include "engine/core/exception.h"
#include "engine/core/format.h"
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <raqm.h>

#include <algorithm>
#include <array>
#include <span>

namespace Tovra {
namespace {

constexpr std::array FaceFiles = {
    "NotoSans-Regular.ttf",    "NotoSansArabic-Regular.ttf",  "NotoSans-Bold.ttf",
    "NotoSansArabic-Bold.ttf", "NotoSansSymbols-Regular.ttf", "NotoSansSymbols2-Regular.ttf",
};

/// Indices into FaceFiles, in the order in which they are asked for a character.
using FallbackChain = std::array<int, 4>;
// Both chains end in the same two symbol faces. Reordering FaceFiles means changing these indices
// with it.
constexpr FallbackChain RegularChain = {0, 1, 4, 5};
constexpr FallbackChain BoldChain = {2, 3, 4, 5};

/// Large enough for rounding to be invisible when the result is scaled to any real size.
constexpr int ShapingSize = 1024;

bool IsJoiner(char32_t c) { return c == 0x200C || c == 0x200D; }

}  // namespace

struct Fonts::Faces {
    FT_Library library = nullptr;
    std::array<FT_Face, FaceFiles.size()> list{};

    // Releases the faces along with the library, also when the constructor throws halfway through
    // loading.
    ~Faces() { FT_Done_FreeType(library); }

    // Index 0 means that the face lacks the character. When the whole chain lacks it, the first
    // face is used and shows its missing-glyph shape.
    FT_Face Covering(char32_t c, FontWeight weight) const {
        const FallbackChain& chain = weight == FontWeight::Bold ? BoldChain : RegularChain;
        for (int face : chain)
            if (FT_Get_Char_Index(list[face], c) != 0) return list[face];
        return list[chain.front()];
    }

    uint16_t IndexOf(FT_Face face) const {
        return static_cast<uint16_t>(std::ranges::find(list, face) - list.begin());
    }
};

Fonts::Fonts(const std::string& folder) : faces(std::make_unique<Faces>()) {
    if (FT_Init_FreeType(&faces->library) != 0) throw Exception("Can't start the font library");
    for (size_t i = 0; i < FaceFiles.size(); ++i) {
        const std::string file = folder + "/" + FaceFiles[i];
        if (FT_New_Face(faces->library, file.c_str(), 0, &faces->list[i]) != 0)
            throw IOException(Format("Can't load font [{0}]", file));
    }
}

// Defined here because deleting Faces needs its full definition.
Fonts::~Fonts() = default;

std::vector<ShapedGlyph> Fonts::Shape(std::u32string_view line, FontWeight weight, bool rightToLeft) {
    if (line.empty()) return {};

    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
    const std::vector<uint32_t> characters(line.begin(), line.end());
    raqm_set_text(shaper.get(), characters.data(), characters.size());
    raqm_set_par_direction(shaper.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING);

    FT_Face face = nullptr;
    for (size_t i = 0; i < line.size(); ++i) {
        // A joiner only works inside the run of the letters around it.
        if (!face || !IsJoiner(line[i])) face = faces->Covering(line[i], weight);
        // Rasterize leaves faces at other sizes, so the size is checked before each use.
        if (face->size->metrics.y_ppem != ShapingSize) FT_Set_Pixel_Sizes(face, 0, ShapingSize);
        raqm_set_freetype_face_range(shaper.get(), face, i, 1);
    }
    if (!raqm_layout(shaper.get())) return {};

    size_t count = 0;
    const raqm_glyph_t* glyphs = raqm_get_glyphs(shaper.get(), &count);
    // FreeType counts 64 units to the pixel, so at 1024 pixels an em is 65536 units and an advance
    // of 32768 becomes 0.5.
    constexpr float toEms = 1.0f / (64 * ShapingSize);
    std::vector<ShapedGlyph> shaped;
    shaped.reserve(count);
    for (const raqm_glyph_t& glyph : std::span(glyphs, count))
        shaped.push_back({.id = {faces->IndexOf(glyph.ftface), static_cast<uint16_t>(glyph.index)},
                          .character = glyph.cluster,
                          .offset = Vec2(glyph.x_offset, glyph.y_offset) * toEms,
                          .advance = static_cast<float>(glyph.x_advance) * toEms});
    return shaped;
}

// Gives an empty bitmap when the glyph can't be loaded or rendered, and also for one without ink,
// such as a space.
GlyphBitmap Fonts::Rasterize(GlyphId glyph, int pixelSize, float shift) {
    const FT_Face face = faces->list[glyph.face];
    FT_Set_Pixel_Sizes(face, 0, pixelSize);
    // Light hinting sharpens horizontal stems only, so the shaped advances stay true.
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return {};
    // Must come between loading and rendering, since it moves the outline that is about to be
    // drawn. A shift of 0.75 is 48 of the 64 units in a pixel.
    FT_Outline_Translate(&face->glyph->outline, static_cast<FT_Pos>(shift * 64), 0);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_LIGHT) != 0) return {};

    const FT_Bitmap& source = face->glyph->bitmap;
    GlyphBitmap bitmap{.width = static_cast<int>(source.width),
                       .height = static_cast<int>(source.rows),
                       .left = face->glyph->bitmap_left,
                       .top = face->glyph->bitmap_top,
                       .coverage = std::vector<uint8_t>(source.width * source.rows)};
    // FreeType's rows may be padded to pitch bytes while coverage is packed tightly, so each row
    // is copied on its own.
    for (int row = 0; row < bitmap.height; ++row)
        std::copy_n(source.buffer + row * source.pitch, bitmap.width,
                    bitmap.coverage.data() + row * bitmap.width);
    return bitmap;
}

}  // namespace Tovra
