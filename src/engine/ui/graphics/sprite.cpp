/*
 * Loads a sprite's texture and, when a settings file lies beside it, replaces the default border
 * and density.
 */
#include "engine/ui/graphics/sprite.h"

#include "engine/core/exception.h"

namespace Tovra {

std::shared_ptr<Sprite> Sprite::Load(AssetSource& source, const std::string& path) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = LoadAsset<Texture>(source, path);

    // "panel.png" leads to "panel.sprite". Without a dot in the path, `substr` keeps all of it and
    // the extension is appended.
    const std::string settingsPath = path.substr(0, path.rfind('.')) + ".sprite";
    if (!source.Contains(settingsPath)) return sprite;
    const std::shared_ptr<JsonAsset> settings = LoadAsset<JsonAsset>(source, settingsPath);
    ReadContext plain;
    if (const Value* border = settings->value.Find("border")) sprite->border.Read(*border, plain);
    if (const Value* density = settings->value.Find("density")) sprite->density = density->AsFloat();
    // Sizes are divided by the density when the image is measured and sliced.
    if (sprite->density <= 0) throw FormatException("the density must be above 0");
    return sprite;
}

}  // namespace Tovra
