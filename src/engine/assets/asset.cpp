/*
 * Turns the bytes of a source's file into a text or JSON asset; a text asset owns a copy of its
 * text.
 */
#include "engine/assets/asset.h"

namespace Tovra {

std::shared_ptr<TextAsset> TextAsset::Load(AssetSource& source, const std::string& path) {
    return std::make_shared<TextAsset>(TextAsset{.text = std::string(AsText(source.Read(path)))});
}

std::shared_ptr<JsonAsset> JsonAsset::Load(AssetSource& source, const std::string& path) {
    return std::make_shared<JsonAsset>(JsonAsset{.value = Value::Parse(AsText(source.Read(path)))});
}

}  // namespace Tovra
