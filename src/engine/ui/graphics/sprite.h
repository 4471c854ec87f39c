#pragma once

#include <memory>

#include "engine/assets/asset.h"
#include "engine/render/texture.h"
#include "engine/ui/alignment.h"

namespace Tovra {

/// A picture for the interface.
///
/// As an asset it is a PNG or JPEG file. A file beside it, with ".sprite" for its extension, may give its
/// border and density: {"border": 24, "density": 2}.
struct Sprite : Asset<Sprite> {
    static std::shared_ptr<Sprite> Load(AssetSource& source, const std::string& path);

    std::shared_ptr<Texture> texture;
    /// The rim that does not stretch, in the texture's pixels.
    Edges border;
    /// Texture pixels per unit of the canvas.
    float density = 1;

    Vec2 PixelSize() const { return {texture->Width(), texture->Height()}; }
    bool IsSliced() const { return border.Total(0) + border.Total(1) > 0; }
};

}  // namespace Tovra
