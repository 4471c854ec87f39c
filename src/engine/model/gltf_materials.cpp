/*
 * Turns a glTF file's materials into the engine's, with their textures. ReadMaterials goes over
 * the materials twice: the first pass announces the textures, which starts the decoding of their
 * images on workers, and the second builds the materials, waiting for an image when it is needed.
 * The announcements also count how many textures an image will serve, so that the last one can
 * take the pixels instead of copying them. That makes the order binding: a key announced after its
 * image's last counted use would find the pixels gone.
 */
#include <map>
#include <optional>
#include <set>

#include "engine/core/workers.h"
#include "engine/model/gltf_file.h"
#include "engine/render/color_space.h"

namespace Tovra {
namespace {

/// Decodes each image that is used on a worker thread, all at once, and makes a texture of it for each way
/// that it is used.
class TextureReader {
public:
    explicit TextureReader(GltfFile& file) : file(file) {}
    TextureReader(const TextureReader&) = delete;
    TextureReader& operator=(const TextureReader&) = delete;
    /// The decoding reads the file's bytes.
    ~TextureReader() {
        // Waits instead of calling get, which would rethrow a decoding's exception out of a
        // destructor. An entry has no work to wait for when Expect threw between making it and
        // starting the worker.
        for (const auto& [index, image] : images) {
            if (image.work.valid()) image.work.wait();
        }
    }

    /// Announces a later Read, so that its image is decoded meanwhile.
    void Expect(int index, bool keepAlpha) {
        const std::optional<Key> key = KeyOf(index, keepAlpha);
        // A key counts once however many materials use it, since Read keeps one texture per key.
        // An image used by an opaque material and, with its alpha, by a blended one has two keys,
        // so its uses become 2 while it is decoded once.
        if (!key || !expected.insert(*key).second) return;
        Decoding& image = images[std::get<0>(*key)];
        ++image.uses;
        if (image.work.valid()) return;
        const std::span<const uint8_t> bytes = file.ImageBytes(std::get<0>(*key));
        image.pixels = std::make_shared<Bitmap>(Bitmap::Blank(bytes));
        image.work = RunOnWorker([pixels = image.pixels, bytes] { Bitmap::Decode(bytes, *pixels); });
    }

    /// Null for the index -1.
    std::shared_ptr<Texture> Read(int index, bool keepAlpha) {
        const std::optional<Key> key = KeyOf(index, keepAlpha);
        if (!key) return nullptr;
        std::shared_ptr<Texture>& texture = textures[*key];
        if (!texture) {
            Expect(index, keepAlpha);
            Decoding& image = images[std::get<0>(*key)];
            // Rethrows here what the decoding threw. The future is shared because each key of the
            // image calls get on it.
            image.work.get();
            // The alpha loop below writes into the bitmap, so each texture needs its own: with 2
            // uses the first takes a copy and the second, with 0 left, the original.
            Bitmap bitmap = --image.uses > 0 ? *image.pixels : std::move(*image.pixels);
            const std::span<uint8_t> bytes = bitmap.Data();
            file.Charge(bytes.size());
            for (size_t alpha = 3; !keepAlpha && alpha < bytes.size(); alpha += 4) bytes[alpha] = 255;
            texture = std::make_shared<Texture>(
                std::move(bitmap), Texture::Options{.repeat = std::get<1>(*key), .limited = true});
        }
        return texture;
    }

private:
    /// The image, whether the texture repeats, and whether it keeps its alpha.
    using Key = std::tuple<int, bool, bool>;

    struct Decoding {
        std::shared_future<void> work;
        std::shared_ptr<Bitmap> pixels;
        /// The textures that are still to be made of it.
        int uses = 0;
    };

    // Textures of the file with the same image and wrapping get the same key, and so share one
    // Texture. A missing sampler means repeating, as in glTF, and mirrored repeating counts as
    // repeating too.
    std::optional<Key> KeyOf(int index, bool keepAlpha) const {
        if (index == -1) return std::nullopt;
        const tinygltf::Texture& source = ItemAt(file->textures, index, "texture");
        if (source.source == -1) return std::nullopt;
        const bool repeat = source.sampler == -1 || ItemAt(file->samplers, source.sampler, "sampler").wrapS !=
                                                        TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
        return Key{source.source, repeat, keepAlpha};
    }

    GltfFile& file;
    std::set<Key> expected;
    std::map<Key, std::shared_ptr<Texture>> textures;
    std::map<int, Decoding> images;
};

// Numbers that the file leaves out keep their value from `linear`: an emissive factor has three,
// so its alpha stays 1.
Color ReadColor(const std::vector<double>& numbers, Vec4 linear) {
    for (size_t i = 0; i < std::min<size_t>(numbers.size(), 4); ++i) {
        linear[i] = static_cast<float>(Clamp(numbers[i], 0.0, 1.0));
    }
    return ToSrgb(linear);
}

void ReadPair(const tinygltf::Value& object, const std::string& key, Vec2& pair) {
    if (!object.Has(key) || object.Get(key).ArrayLen() != 2) return;
    pair = {object.Get(key).Get(0).GetNumberAsDouble(), object.Get(key).Get(1).GetNumberAsDouble()};
}

/// One transform serves all of a material's textures.
void ReadTransform(const tinygltf::ExtensionMap& extensions, Material& material) {
    const auto found = extensions.find("KHR_texture_transform");
    if (found == extensions.end()) return;
    ReadPair(found->second, "scale", material.textureScale);
    ReadPair(found->second, "offset", material.textureOffset);
}

bool KeepsAlpha(const tinygltf::Material& source) {
    return source.alphaMode == "BLEND" || source.alphaMode == "MASK";
}

Material ReadMaterial(const tinygltf::Material& source, TextureReader& textures) {
    const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
    Material material;
    material.name = source.name;
    material.shading = source.extensions.contains("KHR_materials_unlit") ? Shading::Unlit : Shading::Lit;
    material.blending = source.alphaMode == "BLEND"  ? Blending::Transparent
                        : source.alphaMode == "MASK" ? Blending::Cutout
                                                     : Blending::Opaque;
    material.doubleSided = source.doubleSided;
    material.color = ReadColor(surface.baseColorFactor, Vec4(1));
    // Without its texture, which is not supported, the factor would make the whole surface glow.
    if (source.emissiveTexture.index == -1)
        material.emission = ReadColor(source.emissiveFactor, {0, 0, 0, 1});
    material.metallic = Clamp01(surface.metallicFactor);
    material.roughness = Clamp01(surface.roughnessFactor);
    material.normalScale = source.normalTexture.scale;
    material.cutoff = source.alphaCutoff;
    material.texture = textures.Read(surface.baseColorTexture.index, KeepsAlpha(source));
    material.metallicRoughnessTexture = textures.Read(surface.metallicRoughnessTexture.index, false);
    material.normalTexture = textures.Read(source.normalTexture.index, false);
    // The base colour's transform is read last and wins where both give a value. A part it lacks
    // stays: the normal texture's offset survives a base colour transform that has only a scale.
    ReadTransform(source.normalTexture.extensions, material);
    ReadTransform(surface.baseColorTexture.extensions, material);
    return material;
}

}  // namespace

Materials ReadMaterials(GltfFile& file) {
    TextureReader textures(file);
    for (const tinygltf::Material& source : file->materials) {
        const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
        textures.Expect(surface.baseColorTexture.index, KeepsAlpha(source));
        textures.Expect(surface.metallicRoughnessTexture.index, false);
        textures.Expect(source.normalTexture.index, false);
    }
    Materials materials;
    for (const tinygltf::Material& source : file->materials) {
        materials.push_back(std::make_shared<Material>(ReadMaterial(source, textures)));
    }
    // ReadMesh takes the last entry for a primitive without a material. Being at the end, it
    // leaves the file's material numbers valid as indices.
    materials.push_back(std::make_shared<Material>());
    return materials;
}

}  // namespace Tovra
