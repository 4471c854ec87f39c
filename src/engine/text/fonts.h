#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Tovra {

enum class FontWeight { Regular, Bold };

struct GlyphId {
    uint16_t face = 0;
    uint16_t index = 0;
};

/// Lengths are in ems, so one shaping serves every size.
struct ShapedGlyph {
    GlyphId id;
    /// The first character that the glyph stands for.
    uint32_t character = 0;
    Vec2 offset{};
    float advance = 0;
};

struct GlyphBitmap {
    int width = 0;
    int height = 0;
    /// From the pen on the baseline to the bitmap's top left corner, y up.
    int left = 0;
    int top = 0;
    /// Top row first.
    std::vector<uint8_t> coverage;
};

/// The typeface of the interface: Noto Sans, with its Arabic and symbol faces for what it lacks.
class Fonts {
public:
    /// Throws when a font file in the folder is missing or unreadable.
    explicit Fonts(const std::string& folder);
    ~Fonts();

    /// Shapes one line. The glyphs come in visual order, left to right.
    std::vector<ShapedGlyph> Shape(std::u32string_view line, FontWeight weight, bool rightToLeft);

    /// `shift` moves the outline right by a fraction of a pixel.
    GlyphBitmap Rasterize(GlyphId glyph, int pixelSize, float shift);

private:
    struct Faces;
    std::unique_ptr<Faces> faces;
};

}  // namespace Tovra
