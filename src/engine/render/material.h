#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace Tovra {

enum class Shading {
    /// Metallic-roughness under the studio's lights.
    Lit,
    /// The colour times the texture, as they are.
    Unlit,
    /// A glassy shell that glows at its edges and hides nothing.
    XRay,
};

enum class Blending { Opaque, Cutout, Transparent, Additive };

/// How a surface looks. Renderers share materials, so copy one before changing it for a single object.
///
/// A scene file gives an object of these fields, or the path of a `*.material` file that holds one.
struct Material {
    static void Describe(Class<Material>& c);
    static std::shared_ptr<Material> FromValue(const Value& value, ReadContext& context);
    static std::shared_ptr<Material> Load(AssetSource& source, const std::string& path);

    std::string name;
    Shading shading = Shading::Lit;
    Blending blending = Blending::Opaque;
    bool doubleSided = false;

    /// Both are sRGB, like every `Color`.
    Color color{1, 1, 1, 1};
    Color emission{0, 0, 0, 1};
    float metallic = 0;
    float roughness = 0.5f;
    float normalScale = 1;
    /// With `Blending::Cutout`, the alpha below which nothing is drawn.
    float cutoff = 0.5f;

    std::shared_ptr<Texture> texture;
    /// Roughness in green, metalness in blue.
    std::shared_ptr<Texture> metallicRoughnessTexture;
    std::shared_ptr<Texture> normalTexture;
    Vec2 textureScale{1};
    Vec2 textureOffset{0};
};

/// One material for each section of a mesh.
using Materials = std::vector<std::shared_ptr<Material>>;

}  // namespace Tovra
