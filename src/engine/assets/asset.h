#pragma once

#include "engine/assets/asset_source.h"
#include "engine/core/value.h"
#include "engine/reflect/codec.h"

namespace Tovra {

/// The asset at `path` in `source`, or else in the built-in content, made once by
/// `static shared_ptr<T> Load(AssetSource&, const std::string& path)` and kept by its source.
/// Errors name the path.
template <class T>
std::shared_ptr<T> LoadAsset(AssetSource& source, const std::string& path) {
    const auto load = [](AssetSource& owner, const std::string& file) -> std::shared_ptr<void> {
        return T::Load(owner, file);
    };
    return std::static_pointer_cast<T>(source.Load(typeid(T), path, load));
}

template <class T>
std::shared_ptr<T> LoadAsset(const std::string& path) {
    return LoadAsset<T>(Assets::BuiltIn(), path);
}

/// The base of an asset that scene files name by its path, in a field of type shared_ptr<T>.
template <class T>
struct Asset {
    static std::shared_ptr<T> FromValue(const Value& path, ReadContext& context) {
        return LoadAsset<T>(context.Assets(), path.AsString());
    }
};

struct TextAsset : Asset<TextAsset> {
    static std::shared_ptr<TextAsset> Load(AssetSource& source, const std::string& path);

    std::string text;
};

struct JsonAsset : Asset<JsonAsset> {
    static std::shared_ptr<JsonAsset> Load(AssetSource& source, const std::string& path);

    Value value;
};

}  // namespace Tovra
