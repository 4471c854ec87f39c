/*
 * Reads materials from scene values and from files through one list of fields. A string is taken
 * as a path and goes through the asset loader, while any other value is read into a new material
 * on the spot. Files are read under a context of their own, which rejects unknown keys.
 */
#include "engine/render/material.h"

#include "engine/reflect/class.h"

namespace Tovra {
namespace {

struct MaterialFile final : ReadContext {
    explicit MaterialFile(AssetSource& source) : source(source) {}

    AssetSource& Assets() override { return source; }
    bool RejectsUnknownKeys() const override { return true; }

    // Only a reference, so the source has to outlive this context.
    AssetSource& source;
};

}  // namespace

void Material::Describe(Class<Material>& c) {
    c.Field<&Material::name>("name");
    c.Field<&Material::shading>("shading");
    c.Field<&Material::blending>("blending");
    c.Field<&Material::doubleSided>("doubleSided");
    c.Field<&Material::color>("color");
    c.Field<&Material::emission>("emission");
    c.Field<&Material::metallic>("metallic");
    c.Field<&Material::roughness>("roughness");
    c.Field<&Material::normalScale>("normalScale");
    c.Field<&Material::cutoff>("cutoff");
    c.Field<&Material::texture>("texture");
    c.Field<&Material::metallicRoughnessTexture>("metallicRoughnessTexture");
    c.Field<&Material::normalTexture>("normalTexture");
    c.Field<&Material::textureScale>("textureScale");
    c.Field<&Material::textureOffset>("textureOffset");
}

std::shared_ptr<Material> Material::FromValue(const Value& value, ReadContext& context) {
    if (value.IsString()) return LoadAsset<Material>(context.Assets(), value.AsString());
    // Each inline value makes a separate material, even where two are written alike.
    auto material = std::make_shared<Material>();
    ReadValue(*material, value, context);
    return material;
}

std::shared_ptr<Material> Material::Load(AssetSource& source, const std::string& path) {
    auto material = std::make_shared<Material>();
    // Set before the fields are read, so that a `name` in the file takes its place.
    material->name = Assets::NameOf(path);
    MaterialFile context(source);
    ReadValue(*material, Value::Parse(AsText(source.Read(path))), context);
    return material;
}

}  // namespace Tovra
