// The floor: the application's window and context, one triangle, and nothing else. Nothing that draws on
// this machine can show its first picture sooner. `one_triangle` prints a line once that picture is read.
#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdio>
#include <initializer_list>
#include <utility>

namespace {

constexpr int Width = 1280;
constexpr int Height = 720;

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
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return std::fprintf(stderr, "one_triangle: %s\n", SDL_GetError()), 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow("Floor", 0, 0, Width, Height, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window))
        return std::fprintf(stderr, "one_triangle: %s\n", SDL_GetError()), 1;

    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, VertexSource}, std::pair{GL_FRAGMENT_SHADER, FragmentSource}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    glUseProgram(program);
    GLuint vertices = 0;
    glGenVertexArrays(1, &vertices);
    glBindVertexArray(vertices);

    glClear(GL_COLOR_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Off screen a swap does nothing; reading a pixel waits for the finished picture.
    unsigned char pixel[4]{};
    glReadPixels(Width / 2, Height / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    SDL_GL_SwapWindow(window);
    if (glGetError() != GL_NO_ERROR || pixel[0] != 255 || pixel[1] < 64) {
        std::fprintf(stderr, "one_triangle: the triangle was not drawn\n");
        return 1;
    }
    std::printf("0\n");
}
