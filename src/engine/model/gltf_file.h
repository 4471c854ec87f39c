#pragma once

#include <tiny_gltf.h>

#include "engine/core/exception.h"
#include "engine/core/format.h"
#include "engine/model/model.h"

// For the importer's own files only.
namespace Tovra {

/// A parsed glTF file, whose indices and ranges are all checked as they are followed.
class GltfFile {
public:
    GltfFile(std::span<const uint8_t> bytes, const Model::FileReader& readFile);

    const tinygltf::Model* operator->() const { return &document; }

    /// An accessor's elements, each widened to four numbers; a missing fourth is `w`. It must have at least
    /// `components`. A matrix gives four, its columns.
    std::vector<Vec4> Vectors(int accessor, int components, float w = 0);
    std::vector<uint32_t> Integers(int accessor);
    std::span<const uint8_t> ImageBytes(int image) const;

    /// Counts memory that the model is about to take, and throws once the total is absurd. A small file can
    /// ask for any amount, by referring to the same data over and over.
    void Charge(size_t bytes);

private:
    /// The accessor's numbers in a row, sparse replacements included.
    template <class Number>
    std::vector<Number> Numbers(const tinygltf::Accessor& accessor);
    /// What lies from `offset` on in a buffer view, which must hold `size` bytes there.
    std::span<const uint8_t> View(int view, size_t offset, size_t size) const;

    tinygltf::Model document;
    size_t charged = 0;
};

template <class Item>
const Item& ItemAt(const std::vector<Item>& items, int index, const char* kind) {
    if (index < 0 || static_cast<size_t>(index) >= items.size()) {
        throw FormatException(Format("there is no {0} number {1}", kind, index));
    }
    return items[index];
}

inline Vec3 MirroredPoint(Vec3 point) { return {point.x, point.y, -point.z}; }
inline Vec4 MirroredRotation(Vec4 xyzw) { return {-xyzw.x, -xyzw.y, xyzw.z, xyzw.w}; }
inline Mat4 MirroredMatrix(const Mat4& matrix) {
    Mat4 mirror(1);
    mirror[2].z = -1;
    return mirror * matrix * mirror;
}

/// The file's materials in order, followed by the default one.
Materials ReadMaterials(GltfFile& file);

struct GltfMesh {
    std::shared_ptr<Mesh> mesh;  ///< Null when it has no triangles.
    Materials materials;
};
GltfMesh ReadMesh(GltfFile& file, const tinygltf::Mesh& source, const Materials& materials);

}  // namespace Tovra
