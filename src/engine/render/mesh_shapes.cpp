/*
 * Builds the quad, cube and sphere in code, centred on the origin, and picks one by name. Quad and
 * cube are made of turned copies of one square face, the sphere of a grid of rows and columns.
 * Each call makes a new mesh, so a caller that wants to share one has to keep it.
 */
#include "engine/core/exception.h"
#include "engine/core/format.h"
#include "engine/core/value.h"
#include "engine/render/mesh.h"

namespace Tovra {
namespace {

/// A unit square that faces -z, moved `depth` that way and then turned.
void AddFace(MeshData& data, Quat turn, float depth) {
    // Indices count from the vertices already there: the cube's second face starts at 4 and uses
    // 4, 5, 6 and 4, 6, 7.
    const auto first = static_cast<uint32_t>(data.positions.size());
    for (const Vec2& uv : {Vec2(0, 1), Vec2(0, 0), Vec2(1, 0), Vec2(1, 1)}) {
        // Texture coordinates run downwards, so (0, 0) belongs to the upper left corner at (-0.5,
        // 0.5).
        data.positions.push_back(turn * Vec3(uv.x - 0.5f, 0.5f - uv.y, -depth));
        data.normals.push_back(turn * -Axes::Forward);
        data.uvs.push_back(uv);
    }
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) data.indices.push_back(first + corner);
}

}  // namespace

std::shared_ptr<Mesh> Mesh::FromValue(const Value& name, ReadContext&) {
    if (name == "quad") return Quad();
    if (name == "cube") return Cube();
    if (name == "sphere") return Sphere();
    throw FormatException(Format("there is no mesh \"{0}\"", name.AsString()));
}

std::shared_ptr<Mesh> Mesh::Quad() {
    MeshData data;
    AddFace(data, FromEuler(Vec3(0)), 0);
    return std::make_shared<Mesh>(std::move(data));
}

std::shared_ptr<Mesh> Mesh::Cube() {
    MeshData data;
    // The faces share no vertices, 24 in all, so each keeps its own flat normal and the edges stay
    // sharp.
    for (const float yaw : {0, 90, 180, 270}) AddFace(data, AngleAxis(yaw, Axes::Up), 0.5f);
    for (const float pitch : {90, -90}) AddFace(data, AngleAxis(pitch, Axes::Right), 0.5f);
    return std::make_shared<Mesh>(std::move(data));
}

std::shared_ptr<Mesh> Mesh::Sphere() {
    constexpr uint32_t Rows = 16;
    constexpr uint32_t Columns = 32;
    MeshData data;
    for (uint32_t row = 0; row <= Rows; ++row) {
        // One column more than there are steps: the last lies on the first but has u = 1 instead
        // of 0, so the texture closes without running backwards.
        for (uint32_t column = 0; column <= Columns; ++column) {
            const Vec2 uv = Vec2(column, row) / Vec2(Columns, Rows);
            const Vec3 normal = FromEuler({180 * uv.y - 90, -360 * uv.x, 0}) * Axes::Forward;
            const auto here = static_cast<uint32_t>(data.positions.size());
            data.positions.push_back(normal / 2.0f);
            data.normals.push_back(normal);
            data.uvs.push_back(uv);
            // The last row and column only complete the cells before them.
            if (row == Rows || column == Columns) continue;
            const uint32_t below = here + Columns + 1;
            data.indices.insert(data.indices.end(), {below, here, here + 1, below, here + 1, below + 1});
        }
    }
    return std::make_shared<Mesh>(std::move(data));
}

}  // namespace Tovra
