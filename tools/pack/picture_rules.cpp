/*
 * Holds the pictures that a weapon names, its tile and one for each fact, against the kind and
 * size that the menu and the cards need. Both go through one loader, which tells a file's kind
 * from its first bytes, compares that with its name and then decodes it. What is wrong goes to the
 * source as a fault under the key that names the picture, and the checks carry on, so one run can
 * report several pictures.
 */
#include "engine/core/exception.h"
#include "engine/core/format.h"
#include "engine/render/bitmap.h"
#include "pack/exhibit_rules.h"

namespace Zarn::ExhibitRules {
namespace {

/// The sizes that the menu's tile and a fact card are laid out for (docs/content.md).
constexpr int TileWidth = 640, TileHeight = 360;
constexpr int FactWidth = 768, FactHeight = 432;
/// Of a tile, the share of its pixels that let the menu show through, at the least: the background round
/// the exhibit.
constexpr double LeastClear = 0.2;

enum class Kind { None, Png, Jpeg };

// Goes by the leading bytes alone, so a damaged picture still counts as its kind until it is
// decoded. The size tests come first because a shorter file has no such bytes to compare.
Kind KindOf(const Bytes& file) {
    static constexpr uint8_t png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (file.size() >= sizeof png && std::equal(std::begin(png), std::end(png), file.begin()))
        return Kind::Png;
    if (file.size() >= 3 && file[0] == 0xFF && file[1] == 0xD8 && file[2] == 0xFF) return Kind::Jpeg;
    return Kind::None;
}

const char* NameOf(Kind kind) {
    return kind == Kind::Png ? "a PNG" : kind == Kind::Jpeg ? "a JPEG" : "no picture";
}

/// The picture at `key`, when it is of the kind that its name says and can be read; null after a fault.
std::optional<Bitmap> Picture(ExhibitSource& source, const std::string& key, const std::string& name) {
    const std::string path = source.folder + name;
    // A file that isn't there gives null with no fault added here.
    if (!source.Has(path)) return std::nullopt;
    const Bytes& file = source.Read(path);
    const Kind kind = KindOf(file);
    const Kind named = name.ends_with(".png")                              ? Kind::Png
                       : name.ends_with(".jpg") || name.ends_with(".jpeg") ? Kind::Jpeg
                                                                           : Kind::None;
    if (named == Kind::None) {
        source.Fault(key, Format("\"{0}\", where a .png or .jpg file is expected", name));
        return std::nullopt;
    }
    // A PNG saved as `a.jpg` ends here, and so does a file that is neither kind, as "no picture".
    if (kind != named) {
        source.Fault(key, Format("\"{0}\" is {1}, not the {2} that its name says", name, NameOf(kind),
                                 named == Kind::Png ? "PNG" : "JPEG"));
        return std::nullopt;
    }
    try {
        return Bitmap::Decode(file);
    } catch (const Exception& error) {
        source.Fault(key, Format("\"{0}\" cannot be read: {1}", name, error.what()));
        return std::nullopt;
    }
}

}  // namespace

void Pictures(ExhibitSource& source) {
    const std::string& tileName = source.weapon.At("tile").AsString();
    // A tile that is there as a .jpg gets this message, as the loader would accept it and a JPEG
    // holds no transparency.
    if (!tileName.ends_with(".png") && source.Has(source.folder + tileName)) {
        source.Fault("tile",
                     Format("\"{0}\", where a PNG on a transparent background is expected", tileName));
    } else if (const std::optional<Bitmap> tile = Picture(source, "tile", tileName)) {
        if (tile->Width() != TileWidth || tile->Height() != TileHeight) {
            source.Fault("tile", Format("\"{0}\" is {1}x{2}, where the menu shows {3}x{4}", tileName,
                                        tile->Width(), tile->Height(), TileWidth, TileHeight));
        } else {
            // Stays 0 for a picture without an alpha channel, which therefore fails as 0%
            // transparent.
            size_t clear = 0;
            if (tile->PixelFormat() == Bitmap::Format::Rgba) {
                const std::span<const uint8_t> pixels = tile->Data();
                // Alpha is the fourth byte of each pixel. Only a value of 0 counts, not one that
                // is nearly clear.
                for (size_t at = 3; at < pixels.size(); at += 4) clear += pixels[at] == 0;
            }
            // The size is known to be right here, so this divides by 640 * 360 = 230400: 46080
            // clear pixels are just enough.
            const double share = static_cast<double>(clear) / (tile->Width() * tile->Height());
            if (share < LeastClear) {
                source.Fault("tile",
                             Format("\"{0}\" is transparent in {1}% of it, where its background, at "
                                    "least {2}%, should be, or the menu shows a box round the exhibit",
                                    tileName, static_cast<int>(share * 100), LeastClear * 100));
            }
        }
    }

    // A fact's picture may be of either kind, and its transparency isn't looked at.
    const Value::Array& facts = Items(source.weapon.At("facts"));
    for (size_t k = 0; k < facts.size(); ++k) {
        const std::string key = Element("facts", k) + ".picture";
        const std::string& name = facts[k].At("picture").AsString();
        const std::optional<Bitmap> picture = Picture(source, key, name);
        if (picture && (picture->Width() != FactWidth || picture->Height() != FactHeight)) {
            source.Fault(key, Format("\"{0}\" is {1}x{2}, where a fact card shows {3}x{4}", name,
                                     picture->Width(), picture->Height(), FactWidth, FactHeight));
        }
    }
}

}  // namespace Zarn::ExhibitRules
