/*
 * Fills the screen with one oversized triangle, whose corners the vertex shader derives from
 * `gl_VertexID` instead of a buffer.
 */
#include "engine/render/screen_pass.h"

#include <GLES3/gl3.h>

namespace Tovra {

// The corners (-1, -1), (3, -1) and (-1, 3) enclose the whole visible square.
const std::string_view ScreenPassVertexSource = R"(
out vec2 place;

void main() {
    place = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(place, 0.0, 1.0);
})";

void DrawScreenPass() {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace Tovra
