#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gpu_object.h"

namespace Tovra {

class Texture;

/// Collects alpha-blended, textured triangles and draws them over the screen, without a depth test.
///
/// The picture is as if they were drawn in the order added, but shapes with the same texture and clip share
/// a draw call whenever nothing that overlaps them (in x and y) lies between. Keep one as a member: it holds
/// on to its memory from frame to frame.
class TriangleBatch {
public:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        /// sRGB with straight alpha; multiplies the texture.
        Color color;
    };

    /// Maps screen pixels, counted from the bottom left, to clip space.
    static Mat4 ScreenMatrix();

    /// Cuts what is added from now on to a rectangle in screen pixels from the bottom left.
    void SetClip(std::optional<Rect> screenRect) { clip = screenRect; }

    /// Adds quads of four vertices each, given in order around the edge. Without a texture they are plain.
    /// The texture must live until `Draw`.
    void AddQuads(const Texture* texture, std::span<const Vertex> corners);
    /// Adds the whole texture, upright, over a rectangle whose y axis points up.
    void AddRect(const Texture* texture, Rect rect, Color color);

    /// Draws what was added, through `matrix`, and empties the batch. Returns the number of draw calls,
    /// which is counted even in a frame that is not drawn.
    int Draw(const Mat4& matrix);
    void Clear();

private:
    /// What one draw call has in common.
    struct Run {
        const Texture* texture;
        std::optional<Rect> clip;
        size_t indexCount = 0;
    };

    struct Shape {
        Vec2 min;
        Vec2 max;
        size_t run;
        size_t firstIndex;
        size_t indexCount;
    };

    void AddShape(const Texture* texture, std::span<const Vertex> corners, size_t firstIndex);
    void Submit(const Mat4& matrix);

    std::optional<Rect> clip;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<uint32_t> indicesByRun;
    std::vector<Shape> shapes;
    std::vector<Run> runs;
    GpuObject layout{GpuObject::Kind::VertexArray};
    GpuObject vertexBuffer{GpuObject::Kind::Buffer};
    GpuObject indexBuffer{GpuObject::Kind::Buffer};
};

}  // namespace Tovra
