/*
 * Keeps geometry in main memory and copies it to the GPU when it is drawn after a change.
 * Construction, Pose and Edit end in Refresh, which renews the bounds, drops the cached surface
 * samples and marks the buffers stale. DrawSection then uploads first, and SurfaceSamples fills
 * its cache on demand. Both are const but write to mutable members.
 */
#include "engine/render/mesh.h"

#include <GLES3/gl3.h>

#include <cmath>

namespace Tovra {

Mesh::Mesh(MeshData source) : data(std::move(source)) {
    if (data.sections.empty()) data.sections.push_back({0, static_cast<uint32_t>(data.indices.size())});
    Refresh();
}

void Mesh::Refresh() {
    // Starts at the first vertex, because starting at the origin would stretch the bounds of a
    // mesh that lies away from it.
    bounds = data.positions.empty() ? Bounds() : Bounds{data.positions[0], data.positions[0]};
    for (const Vec3& position : data.positions) bounds.Include(position);
    samples.clear();
    stale = true;
}

// Works from the rest shape and not from its own, so that repeated poses don't add up. This mesh
// needs a position and a normal for each influence of `rest`.
void Mesh::Pose(const Mesh& rest, std::span<const Mat4> bones) {
    for (size_t vertex = 0; vertex < rest.data.influences.size(); ++vertex) {
        const MeshData::Influence& influence = rest.data.influences[vertex];
        Mat4 matrix(0);
        float total = 0;
        for (int i = 0; i < 4; ++i) {
            if (influence.weights[i] <= 0 || influence.bones[i] >= bones.size()) continue;
            matrix += bones[influence.bones[i]] * influence.weights[i];
            total += influence.weights[i];
        }
        // A vertex without a usable bone stays where it is, which also avoids a division by zero.
        if (total == 0) continue;
        // The division makes up for weights that don't add up to 1: with 0.5 and 0.25 left, the
        // bones count for two thirds and one third.
        data.positions[vertex] = TransformPoint(matrix, rest.data.positions[vertex]) / total;
        data.normals[vertex] = matrix * Vec4(rest.data.normals[vertex], 0);
    }
    Refresh();
}

// The span points into the cache, so it holds only until the geometry changes.
std::span<const Vec4> Mesh::SurfaceSamples() const {
    if (!samples.empty()) return samples;
    const auto corner = [&](size_t index) { return data.positions[data.indices[index]]; };
    const auto area = [&](size_t i) {
        return glm::length(glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i))) / 2;
    };
    constexpr size_t Count = 64;
    float share = 0;
    for (size_t i = 0; i + 2 < data.indices.size(); i += 3) share += area(i) / Count;
    if (!(share > 0)) return {};

    // Each triangle adds its area to what is owed, and each full share pays for one sample. With a
    // share of 1, a triangle of 2.3 brings the first 0.5 to 2.8: two samples, and 0.8 carried on,
    // so that small triangles earn one together.
    float owed = share / 2;
    for (size_t i = 0; i + 2 < data.indices.size(); i += 3) {
        for (owed += area(i); owed >= share && samples.size() < Count; owed -= share) {
            // A low-discrepancy sequence, folded into the triangle.
            Vec2 at = glm::fract(Vec2(0.7549f, 0.5698f) * static_cast<float>(samples.size() + 1));
            if (at.x + at.y > 1) at = 1.0f - at;
            samples.emplace_back(corner(i) * (1 - at.x - at.y) + corner(i + 1) * at.x + corner(i + 2) * at.y,
                                 share);
        }
    }
    return samples;
}

void Mesh::DrawSection(size_t index) const {
    // Has to be asked before Name(), which makes the vertex array and would hide that it is new.
    const bool current = layout.Exists() && !stale;
    // Bound before the upload, because the vertex array records the attribute pointers and the
    // index buffer set there.
    glBindVertexArray(layout.Name());
    if (!current) Upload();
    const MeshData::Section& section = data.sections[index];
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(section.count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(section.first * sizeof(uint32_t)));
}

void Mesh::Upload() const {
    // In the order of the shader's attribute locations.
    const std::array<std::span<const std::byte>, 4> attributes{
        std::as_bytes(std::span(data.positions)), std::as_bytes(std::span(data.normals)),
        std::as_bytes(std::span(data.uvs)), std::as_bytes(std::span(data.colors))};
    constexpr std::array<GLint, 4> Widths{3, 3, 2, 4};
    size_t size = 0;
    for (const auto& bytes : attributes) size += bytes.size();

    // A buffer that exists already is being filled again, so the driver is told to expect further
    // changes.
    const GLenum usage = vertexBuffer.Exists() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
    // Reserves room for the arrays one after another. For 100 vertices with only positions and
    // normals that is 2400 bytes, the normals starting at 1200.
    glBufferData(GL_ARRAY_BUFFER, size, nullptr, usage);
    size_t offset = 0;
    for (GLuint location = 0; location < attributes.size(); ++location) {
        const auto& bytes = attributes[location];
        if (bytes.empty()) {
            // A vertex array remembers enabled attributes, so one that has become empty must be
            // switched off or it would read old offsets.
            glDisableVertexAttribArray(location);
            continue;
        }
        glBufferSubData(GL_ARRAY_BUFFER, offset, bytes.size(), bytes.data());
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, Widths[location], GL_FLOAT, GL_FALSE, 0,
                              reinterpret_cast<void*>(offset));
        offset += bytes.size();
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, Indices().size_bytes(), data.indices.data(), usage);
    stale = false;
}

}  // namespace Tovra
