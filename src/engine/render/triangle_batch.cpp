/*
 * Sorts shapes into runs as they are added, so that few draw calls give the same picture as
 * drawing them one by one. AddRect builds a quad for AddQuads, which writes indices and leaves the
 * vertices, bounds and choice of run to AddShape. Draw hands the runs to Submit, which groups the
 * indices by run and uploads everything once, and then empties the batch. Run numbers are
 * positions in the runs vector and also the drawing order, so runs are only ever appended until
 * the batch is cleared.
 */
#include "engine/render/triangle_batch.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "engine/core/run_local.h"
#include "engine/device/screen.h"
#include "engine/render/graphics.h"
#include "engine/render/program.h"
#include "engine/render/texture.h"

namespace Tovra {
namespace {

// Vertex colours arrive with straight alpha and are premultiplied here to match the texels: (1, 0,
// 0, 0.5) becomes (0.5, 0, 0, 0.5).
constexpr std::string_view VertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 matrix;
out vec2 texCoord;
out vec4 tint;

void main() {
    texCoord = uv;
    tint = vec4(color.rgb * color.a, color.a);
    gl_Position = matrix * vec4(position, 1.0);
})";

// The bias picks the larger of two mipmaps sooner, which keeps icons sharp.
constexpr std::string_view FragmentSource = R"(
uniform sampler2D image;
in vec2 texCoord;
in vec4 tint;
out vec4 result;

void main() {
    result = tint * texture(image, texCoord, -0.4);
})";

struct Resources {
    Resources() { white.EditPixels().Fill({1, 1, 1, 1}); }

    Program program{VertexSource, FragmentSource};
    // Stands in for a missing texture: multiplying by white changes nothing, so plain shapes use
    // the same program.
    Texture white{Bitmap(1, 1)};
};

RunLocal<Resources> resources;

// The offset counts bytes into the buffer bound to GL_ARRAY_BUFFER, which must be bound before
// this call.
void SetAttribute(GLuint location, GLint floats, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(TriangleBatch::Vertex),
                          reinterpret_cast<const void*>(offset));
}

void SetScissor(const std::optional<Rect>& clip) {
    if (!clip) {
        // The run before may have left the test on.
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const glm::ivec2 min(glm::round(glm::clamp(clip->min, Vec2(0), Screen::Size())));
    // Clamping to min keeps the size from going negative, which glScissor rejects. On a screen
    // 1000 wide, a clip from 1100 to 1200 becomes 1000 to 1000: width 0, so nothing is drawn.
    const glm::ivec2 max(glm::round(glm::clamp(clip->Max(), Vec2(min), Screen::Size())));
    glEnable(GL_SCISSOR_TEST);
    glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
}

}  // namespace

Mat4 TriangleBatch::ScreenMatrix() {
    Mat4 matrix(1);
    // With the shift of -1 below, a screen 1920 wide maps x = 0 to -1, 960 to 0 and 1920 to 1.
    matrix[0].x = 2 / Screen::Size().x;
    matrix[1].y = 2 / Screen::Size().y;
    // Flattens depth, so no z value is cut off by the near or far plane.
    matrix[2].z = 0;
    matrix[3] = {-1, -1, 0, 1};
    return matrix;
}

void TriangleBatch::AddQuads(const Texture* texture, std::span<const Vertex> corners) {
    const size_t firstIndex = indices.size();
    // Corners left over after the last full four get no indices: six corners make one quad.
    for (size_t quad = 0; quad + 4 <= corners.size(); quad += 4) {
        for (const size_t corner : {0, 1, 2, 0, 2, 3}) {
            // Counts from the vertices already stored, so AddShape must append the new ones only
            // afterwards. With 8 stored, corner 2 of the second quad is 8 + 4 + 2 = 14.
            indices.push_back(static_cast<uint32_t>(vertices.size() + quad + corner));
        }
    }
    AddShape(texture, corners, firstIndex);
}

void TriangleBatch::AddRect(const Texture* texture, Rect rect, Color color) {
    const Vec2 min = rect.min;
    const Vec2 max = rect.Max();
    // The lower edge gets v = 1, because v runs down from the top of the image while y runs up.
    const std::array<Vertex, 4> corners{{{{min.x, min.y, 0}, {0, 1}, color},
                                         {{min.x, max.y, 0}, {0, 0}, color},
                                         {{max.x, max.y, 0}, {1, 0}, color},
                                         {{max.x, min.y, 0}, {1, 1}, color}}};
    AddQuads(texture, corners);
}

void TriangleBatch::AddShape(const Texture* texture, std::span<const Vertex> corners, size_t firstIndex) {
    // Fewer than four corners gave no indices; leaving here also keeps corners[0] from being read
    // in an empty span.
    if (firstIndex == indices.size()) return;
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    Shape shape{Vec2(corners[0].position), Vec2(corners[0].position), 0, firstIndex,
                indices.size() - firstIndex};
    for (const Vertex& corner : corners) {
        shape.min = glm::min(shape.min, Vec2(corner.position));
        shape.max = glm::max(shape.max, Vec2(corner.position));
    }

    // The shape may join any run that is drawn no earlier than the last shape under it.
    for (const Shape& other : shapes) {
        // The comparisons are strict, so shapes that merely share an edge do not hold each other
        // back.
        if (other.run > shape.run && shape.min.x < other.max.x && other.min.x < shape.max.x &&
            shape.min.y < other.max.y && other.min.y < shape.max.y) {
            shape.run = other.run;
        }
    }
    // Say run 0 has texture A and run 1 texture B. A new A shape clear of the B shapes joins run
    // 0. One that overlaps a B shape starts at run 1, finds no match, and opens run 2.
    while (shape.run < runs.size() && (runs[shape.run].texture != texture || runs[shape.run].clip != clip)) {
        ++shape.run;
    }
    if (shape.run == runs.size()) runs.push_back({texture, clip});
    runs[shape.run].indexCount += shape.indexCount;
    shapes.push_back(shape);
}

int TriangleBatch::Draw(const Mat4& matrix) {
    // Counted before Clear empties the runs.
    const int calls = static_cast<int>(runs.size());
    if (calls > 0 && Graphics::IsDrawing()) Submit(matrix);
    Clear();
    return calls;
}

void TriangleBatch::Clear() {
    vertices.clear();
    indices.clear();
    shapes.clear();
    runs.clear();
    // The clip goes too, so each batch starts uncut.
    clip.reset();
}

void TriangleBatch::Submit(const Mat4& matrix) {
    indicesByRun.clear();
    for (size_t run = 0; run < runs.size(); ++run) {
        for (const Shape& shape : shapes) {
            // Shapes within a run keep the order in which they were added, which blending needs
            // where they overlap.
            if (shape.run == run) {
                const auto own = std::span(indices).subspan(shape.firstIndex, shape.indexCount);
                indicesByRun.insert(indicesByRun.end(), own.begin(), own.end());
            }
        }
    }

    // The vertex array records the index buffer and attributes, so it is bound before they are
    // set.
    glBindVertexArray(layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
    glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indicesByRun).size_bytes(), indicesByRun.data(),
                 GL_STREAM_DRAW);
    SetAttribute(0, 3, offsetof(Vertex, position));
    SetAttribute(1, 2, offsetof(Vertex, uv));
    SetAttribute(2, 4, offsetof(Vertex, color));

    resources->program.Use();
    resources->program.Set("matrix", matrix);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    size_t first = 0;
    for (const Run& run : runs) {
        (run.texture ? *run.texture : resources->white).Bind(0);
        SetScissor(run.clip);
        // The start is a byte offset: after a first run of 6 indices, the second begins at 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(first * sizeof(uint32_t)));
        first += run.indexCount;
    }
    // Otherwise the last clip would also cut whatever is drawn next.
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace Tovra
