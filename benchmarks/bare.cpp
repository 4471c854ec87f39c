// The yardstick: the application's window, context and multisampling, one lit mesh, and none of our code.
// `bare FRAMES` prints a line once its first frame is drawn, and then the seconds that each further one took.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "bare_gl.h"

namespace {

using Bare::Height;
using Bare::Width;

constexpr int Samples = 4;
constexpr int Rings = 125;
constexpr int Segments = 200;
// Each of the 125 rings has 200 quads of two triangles, which makes 50,000. Those that shrink to
// nothing at the poles count too.
constexpr int Triangles = Rings * Segments * 2;
static_assert(Triangles == 50'000);

// The mesh is a unit sphere, so a turned position is also its normal. The scales make it round on
// a wide window: 0.45 x 640 and 0.8 x 360 are both 288 pixels.
constexpr const char* VertexSource = R"(#version 300 es
layout(location = 0) in vec3 position;
uniform float angle;
out vec3 normal;

void main() {
    normal = vec3(mat2(cos(angle), sin(angle), -sin(angle), cos(angle)) * position.xz, position.y).xzy;
    gl_Position = vec4(normal * vec3(0.45, 0.8, 0.5), 1.0);
})";

constexpr const char* FragmentSource = R"(#version 300 es
precision highp float;
in vec3 normal;
out vec4 result;

void main() {
    float light = max(dot(normalize(normal), vec3(-0.42, 0.76, -0.5)), 0.0);
    result = vec4(vec3(0.6, 0.5, 0.4) * (0.1 + light) + pow(light, 40.0), 1.0);
})";

// Leaves the new buffer bound, which the attribute setup and the draw call rely on. Its name is
// not kept, so it lives as long as the context.
template <class T>
void Upload(GLenum target, const std::vector<T>& data) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
    glBufferData(target, data.size() * sizeof(T), data.data(), GL_STATIC_DRAW);
}

void UseSphere() {
    std::vector<float> positions;
    std::vector<GLuint> indices;
    for (GLuint ring = 0, corner = 0; ring <= Rings; ++ring) {
        for (GLuint segment = 0; segment <= Segments; ++segment, ++corner) {
            const float down = std::numbers::pi_v<float> * ring / Rings;
            const float around = std::numbers::pi_v<float> * 2 * segment / Segments;
            const float radius = std::sin(down);
            positions.insert(positions.end(),
                             {radius * std::cos(around), std::cos(down), radius * std::sin(around)});
            // The last row and column only close the mesh and start no quad. A row has 201
            // corners, so corner 0 gives the triangles 0, 201, 1 and 1, 201, 202.
            if (ring == Rings || segment == Segments) continue;
            const GLuint below = corner + Segments + 1;
            indices.insert(indices.end(), {corner, below, corner + 1, corner + 1, below, below + 1});
        }
    }
    Upload(GL_ARRAY_BUFFER, positions);
    Upload(GL_ELEMENT_ARRAY_BUFFER, indices);
    // Reads from the array buffer bound at this moment, so the positions must be uploaded first.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(0);
}

}  // namespace

int main(int argc, char** argv) {
    SDL_Window* window = Bare::OpenWindow(24, Samples);
    if (!window) {
        std::fprintf(stderr, "bare: %s\n", SDL_GetError());
        return 1;
    }
    const GLint angle = glGetUniformLocation(Bare::UseProgram(VertexSource, FragmentSource), "angle");
    UseSphere();
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);

    // Frame 0 is the first picture and comes on top of the number asked for. Without an argument
    // it is the only one.
    for (int frame = 0, frames = argc > 1 ? std::atoi(argv[1]) : 0; frame <= frames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glUniform1f(angle, 0.01f * frame);
        glDrawElements(GL_TRIANGLES, Triangles * 3, GL_UNSIGNED_INT, nullptr);
        // Off screen a swap does nothing; reading a pixel waits for the finished picture.
        unsigned char pixel[4]{};
        glReadPixels(Width / 2, Height / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        SDL_GL_SwapWindow(window);
        // The cleared background is black. At the middle the sphere faces the viewer, where light
        // is about 0.5 and red 0.6 x 0.6 = 0.36, or 92 of 255, well above 64.
        if (glGetError() != GL_NO_ERROR || pixel[0] < 64) {
            std::fprintf(stderr, "bare: the lit mesh was not drawn\n");
            return 1;
        }
        std::printf("%f\n", std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        // Output to a pipe is buffered in blocks, so without the flush the reader would see the
        // first line only at the end.
        std::fflush(stdout);
    }
}
