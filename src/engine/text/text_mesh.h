#pragma once

#include <array>

#include "engine/text/atlas.h"
#include "engine/text/typesetter.h"

namespace Tovra {

/// Four corners in order around the edge.
struct Quad {
    std::array<Vec2, 4> positions;
    std::array<Vec2, 4> uvs;

    /// An upright rectangle from `min` to `max`, y up, that shows the region.
    static Quad Upright(Vec2 min, Vec2 max, Atlas::Region region);
};

/// Where and how large a block of text is drawn.
struct TextPlacement {
    /// y up.
    Rect box;
    /// From (0, 0), the box's bottom left, to (1, 1), its top right.
    Vec2 alignment{};
    /// Turns left alignment into right alignment for right-to-left paragraphs.
    bool followDirection = false;
    float fontSize = 0;
    float lineSpacing = 1;
    /// Screen pixels per unit of the box.
    float pixelsPerUnit = 1;

    /// The left end of a line's baseline.
    Vec2 PenOf(const TextBlock& block, size_t line) const;
};

/// Appends a quad for each glyph. They lie on whole pixels when the origin of the box's space does.
void AppendTextQuads(const TextBlock& block, const TextPlacement& placement, Atlas& atlas,
                     std::vector<Quad>& quads);

}  // namespace Tovra
