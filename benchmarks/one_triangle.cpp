// The floor: the application's window and context, one triangle, and nothing else. Nothing that draws on
// this machine can show its first picture sooner. `one_triangle` prints a line once that picture is read.
#include <cstdio>

#include "bare_gl.h"

namespace {

constexpr const char* VertexSource = R"(#version 300 es
void main() {
    gl_Position = vec4(vec2[3](vec2(-1, -1), vec2(3, -1), vec2(-1, 3))[gl_VertexID], 0, 1);
})";

constexpr const char* FragmentSource = R"(#version 300 es
precision mediump float;
out vec4 result;

void main() { result = vec4(1.0, 0.5, 0.25, 1.0); })";

}  // namespace

int main() {
    SDL_Window* window = Bare::OpenWindow(0, 0);
    if (!window) {
        std::fprintf(stderr, "one_triangle: %s\n", SDL_GetError());
        return 1;
    }
    Bare::UseProgram(VertexSource, FragmentSource);
    GLuint vertices = 0;
    glGenVertexArrays(1, &vertices);
    glBindVertexArray(vertices);

    glClear(GL_COLOR_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Off screen a swap does nothing; reading a pixel waits for the finished picture.
    unsigned char pixel[4]{};
    glReadPixels(Bare::Width / 2, Bare::Height / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    SDL_GL_SwapWindow(window);
    if (glGetError() != GL_NO_ERROR || pixel[0] != 255 || pixel[1] < 64) {
        std::fprintf(stderr, "one_triangle: the triangle was not drawn\n");
        return 1;
    }
    std::printf("0\n");
}
