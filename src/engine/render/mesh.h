#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gpu_object.h"

namespace Tovra {

class ReadContext;
class Value;

/// The triangles of a mesh, clockwise as seen from outside.
struct MeshData {
    /// The run of indices that one material slot draws.
    struct Section {
        uint32_t first = 0;
        uint32_t count = 0;
    };

    /// The bones that move one vertex.
    struct Influence {
        std::array<uint16_t, 4> bones{};
        Vec4 weights{0};
    };

    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    /// These three are empty, or as long as `positions`. Colours are linear.
    std::vector<Vec2> uvs;
    std::vector<Vec4> colors;
    std::vector<Influence> influences;

    std::vector<uint32_t> indices;
    /// Empty stands for one section of all the indices.
    std::vector<Section> sections;
};

/// Geometry that can be drawn. It reaches the GPU when it is first drawn, and stays readable.
///
/// A scene file gives one of "quad" (1 by 1, facing -z), "cube" and "sphere" (1 across).
class Mesh {
public:
    explicit Mesh(MeshData data);

    static std::shared_ptr<Mesh> FromValue(const Value& name, ReadContext& context);
    static std::shared_ptr<Mesh> Quad();
    static std::shared_ptr<Mesh> Cube();
    static std::shared_ptr<Mesh> Sphere();

    const MeshData& Data() const { return data; }
    std::span<const Vec3> Positions() const { return data.positions; }
    std::span<const uint32_t> Indices() const { return data.indices; }
    const Bounds& LocalBounds() const { return bounds; }

    /// Takes the shape that `rest`, of which this mesh is a copy, has under the given bone matrices.
    void Pose(const Mesh& rest, std::span<const Mat4> bones);

    /// Changes the geometry in place, keeping its memory.
    void Edit(auto&& change) {
        change(data);
        Refresh();
    }

    /// Points spread evenly over the surface, each with the area that it stands for in `w`.
    std::span<const Vec4> SurfaceSamples() const;

    /// For the drawing code.
    void DrawSection(size_t section) const;

private:
    void Refresh();
    void Upload() const;

    MeshData data;
    Bounds bounds;
    mutable std::vector<Vec4> samples;
    mutable GpuObject layout{GpuObject::Kind::VertexArray};
    mutable GpuObject vertexBuffer{GpuObject::Kind::Buffer};
    mutable GpuObject indexBuffer{GpuObject::Kind::Buffer};
    mutable bool stale = true;
};

}  // namespace Tovra
