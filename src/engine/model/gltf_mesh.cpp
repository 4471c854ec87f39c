/*
 * Joins the triangles of one glTF mesh into a single engine mesh, with one section for each
 * primitive that has any. ReadMesh hands the primitives in turn to MeshReader, which appends their
 * vertices to shared arrays, and collects a material for each section in the same order. Positions
 * and normals are mirrored in z on the way, and the triangles' corners reordered to match. Finish
 * must come last, since it evens out the arrays' lengths and gives the data away.
 */
#include <numeric>

#include "engine/model/gltf_file.h"

namespace Tovra {
namespace {

/// The primitive's triangles, turned clockwise; none for points and lines.
std::vector<uint32_t> ReadTriangles(GltfFile& file, const tinygltf::Primitive& primitive,
                                    size_t vertexCount) {
    std::vector<uint32_t> order(vertexCount);
    std::iota(order.begin(), order.end(), 0);
    if (primitive.indices != -1) order = file.Integers(primitive.indices);
    for (const uint32_t index : order) {
        if (index >= vertexCount) {
            throw FormatException(
                Format("the index {0} is beyond a mesh's {1} vertices", index, vertexCount));
        }
    }

    std::vector<uint32_t> triangles;
    const auto add = [&](size_t a, size_t b, size_t c) {
        triangles.insert(triangles.end(), {order[a], order[c], order[b]});
    };
    // Written as i + 2 so that fewer than three indices give no triangle instead of wrapping below
    // zero. One or two left over at the end of a triangle list are dropped.
    for (size_t i = 0; i + 2 < order.size(); ++i) {
        if (primitive.mode == TINYGLTF_MODE_TRIANGLES && i % 3 == 0) add(i, i + 1, i + 2);
        // Odd triangles swap two corners to keep the strip's winding: i = 0 gives 0, 1, 2 and i =
        // 1 gives 1, 3, 2.
        if (primitive.mode == TINYGLTF_MODE_TRIANGLE_STRIP) add(i, i + 1 + i % 2, i + 2 - i % 2);
        if (primitive.mode == TINYGLTF_MODE_TRIANGLE_FAN) add(i + 1, i + 2, 0);
    }
    return triangles;
}

/// Appends the primitives of one mesh to a single set of arrays.
class MeshReader {
public:
    explicit MeshReader(GltfFile& file) : file(file) {}

    /// False when the primitive has no triangles.
    bool Add(const tinygltf::Primitive& primitive) {
        const auto position = primitive.attributes.find("POSITION");
        if (position == primitive.attributes.end()) return false;
        const std::vector<Vec4> positions = file.Vectors(position->second, 3);
        std::vector<uint32_t> triangles = ReadTriangles(file, primitive, positions.size());
        if (triangles.empty()) return false;

        // Without normals the faces are flat, so no two of them can share a vertex.
        const bool flat = !primitive.attributes.contains("NORMAL");
        sourceCount = positions.size();
        sources = triangles;
        if (!flat) sources.resize(sourceCount);
        // When flat, every corner becomes a vertex of its own, copied from its source, and the
        // triangles simply count up. Otherwise the vertices keep their order and the triangles
        // their indices. A quad of 4 vertices and 6 indices gives 6 vertices when flat, else 4.
        std::vector<uint32_t>& ascending = flat ? triangles : sources;
        std::iota(ascending.begin(), ascending.end(), 0);
        file.Charge(sources.size() * BytesPerVertex);

        first = data.positions.size();
        for (const uint32_t source : sources) data.positions.push_back(MirroredPoint(positions[source]));
        // Works on the positions just added, already mirrored. With or without a NORMAL attribute
        // the normals gain one for each vertex, which is why Finish need not pad them.
        if (flat) AddFlatNormals();
        Append(primitive, "NORMAL", 3, data.normals, [](Vec4 normal) { return MirroredPoint(normal); });
        Append(primitive, "TEXCOORD_0", 2, data.uvs, [](Vec4 uv) { return Vec2(uv); });
        Append(primitive, "COLOR_0", 3, data.colors, std::identity(), Vec4(1));
        AddInfluences(primitive);

        data.sections.push_back(
            {static_cast<uint32_t>(data.indices.size()), static_cast<uint32_t>(triangles.size())});
        for (const uint32_t index : triangles) data.indices.push_back(static_cast<uint32_t>(first + index));
        return true;
    }

    // Append pads an array only up to the start of a primitive that has the attribute, so later
    // ones without it leave it short. With primitives of 4, 6 and 3 vertices and uvs only in the
    // second, uvs grows to 4, to 10 and here to 13. An array that no primitive filled stays empty.
    MeshData Finish() {
        const size_t count = data.positions.size();
        if (!data.uvs.empty()) data.uvs.resize(count, Vec2(0));
        if (!data.colors.empty()) data.colors.resize(count, Vec4(1));
        if (!data.influences.empty()) data.influences.resize(count);
        return std::move(data);
    }

private:
    static constexpr size_t BytesPerVertex = 80;

    /// Empty when the primitive lacks the attribute.
    std::vector<Vec4> Attribute(const tinygltf::Primitive& primitive, const std::string& name,
                                int components) {
        const auto found = primitive.attributes.find(name);
        if (found == primitive.attributes.end()) return {};
        std::vector<Vec4> values = file.Vectors(found->second, components, 1);
        if (values.size() < sourceCount) throw FormatException(Format("a mesh has too few {0} values", name));
        return values;
    }

    template <class T>
    void Append(const tinygltf::Primitive& primitive, const std::string& name, int components,
                std::vector<T>& target, auto convert, T absent = T(0)) {
        const std::vector<Vec4> values = Attribute(primitive, name, components);
        if (values.empty()) return;
        target.resize(first, absent);
        for (const uint32_t source : sources) target.push_back(convert(values[source]));
    }

    void AddFlatNormals() {
        for (size_t i = first; i < data.positions.size(); i += 3) {
            const Vec3* corner = &data.positions[i];
            // Unit edges keep small triangles from vanishing: with edges of 1e-12 the plain cross
            // product is about 1e-24, whose square is below a float's range.
            const Vec3 normal =
                glm::cross(Normalized(corner[1] - corner[0]), Normalized(corner[2] - corner[0]));
            data.normals.insert(data.normals.end(), 3, Normalized(normal));
        }
    }

    void AddInfluences(const tinygltf::Primitive& primitive) {
        const std::vector<Vec4> bones = Attribute(primitive, "JOINTS_0", 4);
        const std::vector<Vec4> weights = Attribute(primitive, "WEIGHTS_0", 4);
        if (bones.empty() || weights.empty()) return;
        data.influences.resize(first);
        for (const uint32_t source : sources) {
            // Converting a float outside the range of uint16_t is undefined, hence the clamp.
            // Whether the bone exists is checked in ModelReader::ReadSkin, where the skin is
            // known.
            const glm::vec<4, uint16_t> bone(glm::clamp(bones[source], 0.0f, 65535.0f));
            data.influences.push_back({{bone.x, bone.y, bone.z, bone.w}, weights[source]});
        }
    }

    GltfFile& file;
    MeshData data;
    /// Of the primitive in hand: where its vertices start in `data`, and which of its own each one is.
    size_t first = 0;
    std::vector<uint32_t> sources;
    size_t sourceCount = 0;
};

}  // namespace

GltfMesh ReadMesh(GltfFile& file, const tinygltf::Mesh& source, const Materials& materials) {
    GltfMesh result;
    MeshReader reader(file);
    for (const tinygltf::Primitive& primitive : source.primitives) {
        if (!reader.Add(primitive)) continue;
        // Checked against the file's materials, because `materials` has the default one at its
        // end, which a number one too high would otherwise pick.
        if (primitive.material != -1) ItemAt(file->materials, primitive.material, "material");
        result.materials.push_back(primitive.material == -1 ? materials.back()
                                                            : materials[primitive.material]);
    }
    if (!result.materials.empty()) result.mesh = std::make_shared<Mesh>(reader.Finish());
    return result;
}

}  // namespace Tovra
