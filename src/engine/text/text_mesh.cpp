/*
 * Turns a typeset block into textured quads in the units of its box. AppendTextQuads works in
 * screen pixels, where it snaps each glyph to the grid and asks the atlas for it, and divides by
 * the scale at the end.
 */
#include "engine/text/text_mesh.h"

#include <algorithm>
#include <cmath>

namespace Tovra {
namespace {

/// Larger text is enlarged from glyphs of this size.
constexpr float MaxPixelSize = 256;

}  // namespace

// Texture v grows downwards while y grows upwards, so the bottom corners take uvMax.y.
Quad Quad::Upright(Vec2 min, Vec2 max, Atlas::Region region) {
    return {{min, Vec2(min.x, max.y), max, Vec2(max.x, min.y)},
            {Vec2(region.uvMin.x, region.uvMax.y), region.uvMin, Vec2(region.uvMax.x, region.uvMin.y),
             region.uvMax}};
}

Vec2 TextPlacement::PenOf(const TextBlock& block, size_t line) const {
    const TextLine& text = block.lines[line];
    float x = box.min.x + (box.size.x - text.width * fontSize) * alignment.x;
    // Right-to-left lines are never ragged on their right: they are flush within the block or the box.
    if (text.rightToLeft && alignment.x == 0)
        x += (followDirection ? box.size.x : block.width * fontSize) - text.width * fontSize;

    const float height = block.Height(lineSpacing) * fontSize;
    const float top = box.min.y + height + (box.size.y - height) * alignment.y;
    const float drop = TextBlock::Baseline + static_cast<float>(line) * TextBlock::LineHeight * lineSpacing;
    return {x, top - drop * fontSize};
}

void AppendTextQuads(const TextBlock& block, const TextPlacement& placement, Atlas& atlas,
                     std::vector<Quad>& quads) {
    // At font size 200 and 2 pixels per unit the cap gives 1.28 rather than 2: glyphs are made at
    // 256 and their quads enlarged.
    const float scale = std::min(placement.pixelsPerUnit, MaxPixelSize / placement.fontSize);
    const float em = placement.fontSize * scale;
    // Written so that a NaN size returns here too.
    if (!(em >= 1)) return;
    const auto pixelSize = static_cast<int>(std::lround(em));

    for (size_t line = 0; line < block.lines.size(); ++line) {
        Vec2 pen = glm::round(placement.PenOf(block, line) * scale);
        for (const ShapedGlyph& shaped : *block.lines[line].glyphs) {
            const Vec2 exact = pen + shaped.offset * em;
            // Snaps to quarters of a pixel: 10.6 becomes 10.5, drawn at pixel 10 with shift 2, and
            // 10.9 becomes 11 with shift 0.
            const float x = std::round(exact.x * Atlas::Shifts) / Atlas::Shifts;
            const Vec2 pixel(std::floor(x), std::round(exact.y));
            const Atlas::Glyph& glyph =
                atlas.FindGlyph(shaped.id, pixelSize, static_cast<int>((x - pixel.x) * Atlas::Shifts));
            if (glyph.size.x > 0) {
                const Vec2 min = pixel + glyph.topLeft - Vec2(0, glyph.size.y);
                quads.push_back(Quad::Upright(min / scale, (min + glyph.size) / scale, glyph.region));
            }
            // Blanks and glyphs without room advance the pen too. It keeps its unrounded position,
            // so snapping errors don't add up.
            pen.x += shaped.advance * em;
        }
    }
}

}  // namespace Tovra
