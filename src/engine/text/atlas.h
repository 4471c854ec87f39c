#pragma once

#include <optional>
#include <unordered_map>

#include "engine/render/texture.h"
#include "engine/text/fonts.h"

namespace Tovra {

/// One texture that holds glyphs and small pictures, each at the size at which it is shown. That keeps
/// them crisp and lets most of a screen share one draw call.
class Atlas {
public:
    struct Region {
        /// The top left and bottom right corners, in texture coordinates.
        Vec2 uvMin{};
        Vec2 uvMax{};
    };

    struct Glyph {
        Region region;
        /// In pixels from the pen, y up. The size is zero for a blank and for a glyph that found no room.
        Vec2 topLeft{};
        Vec2 size{};
    };

    /// Glyphs are kept at this many positions within a pixel.
    static constexpr int Shifts = 4;

    explicit Atlas(Fonts& fonts);

    const Glyph& FindGlyph(GlyphId id, int pixelSize, int shift);
    /// The picture, shrunk to the given size. Empty when it found no room.
    std::optional<Region> FindPicture(const std::shared_ptr<Texture>& picture, int width, int height);
    /// A solid white spot, for plain shapes.
    Region White() const { return white; }

    const Texture& Page() const { return page; }

    /// Whether something found no room since the atlas was last emptied.
    bool Overflowed() const { return overflowed; }
    /// Empties the atlas. With `grow` it also doubles its sides, up to a limit.
    void Clear(bool grow);
    /// Changes when the atlas is emptied, which ends the validity of all regions.
    int Generation() const { return generation; }

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    struct Picture {
        /// Tells a picture from a later one at the same address.
        std::weak_ptr<Texture> source;
        int width = 0;
        int height = 0;
        std::optional<Region> region;
    };

    std::optional<Region> Add(const Bitmap& bitmap);
    Shelf* FindShelf(int width, int height);

    Fonts& fonts;
    Texture page;
    std::vector<Shelf> shelves;
    std::unordered_map<uint64_t, Glyph> glyphs;
    std::unordered_multimap<const Texture*, Picture> pictures;
    Region white;
    bool overflowed = false;
    int generation = 0;
};

}  // namespace Tovra
