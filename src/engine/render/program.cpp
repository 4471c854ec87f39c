/*
 * Compiles and links a GLSL program on demand and sets its uniforms. `Use` links if there is no
 * program yet, and each `Set` finds its uniform through `Location`, which remembers the driver's
 * answers. OpenGL applies uniforms to the current program, so `Use` has to come before `Set`.
 */
#include "engine/render/program.h"

#include <GLES3/gl3.h>

#include <array>

#include "engine/core/exception.h"
#include "engine/core/format.h"

namespace Tovra {
namespace {

/// Returns the compiler's complaints.
std::string AttachShader(GLuint program, GLenum stage, const std::string& defines, std::string_view body) {
    // GLSL wants the version line ahead of everything else, so `defines` can only follow it.
    const std::string source = "#version 300 es\nprecision highp float;\n" + defines + std::string(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    std::array<char, 1024> message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    // An attached shader is only marked here; the driver frees it once the program lets go of it.
    glDeleteShader(shader);
    return message.data();
}

}  // namespace

void Program::Use() {
    if (!gpu.Exists()) Link();
    glUseProgram(gpu.Name());
}

void Program::Link() {
    // Locations hold for one linked program, so those of an earlier one are dropped.
    locations.clear();
    const GLuint program = gpu.Name();
    const std::string complaints = AttachShader(program, GL_VERTEX_SHADER, defines, vertexSource) +
                                   AttachShader(program, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 1024> message{};
        glGetProgramInfoLog(program, message.size(), nullptr, message.data());
        // The log has to be read before this, as it goes with the program.
        gpu.Release();
        throw Exception(Format("Can't build a shader: {0}{1}", complaints, message.data()));
    }
}

int Program::Location(const char* name) {
    // Compares addresses, not letters, which is why names must be literals: a reused buffer would
    // find the location of its former text. A missing uniform is remembered as -1, which OpenGL
    // ignores.
    for (const auto& [known, location] : locations) {
        if (known == name) return location;
    }
    return locations.emplace_back(name, glGetUniformLocation(gpu.Name(), name)).second;
}

void Program::Set(const char* name, int value) { glUniform1i(Location(name), value); }

void Program::Set(const char* name, const Vec2& value) { glUniform2fv(Location(name), 1, &value.x); }

void Program::Set(const char* name, const Vec3& value) { glUniform3fv(Location(name), 1, &value.x); }

void Program::Set(const char* name, const Vec4& value) { glUniform4fv(Location(name), 1, &value.x); }

void Program::Set(const char* name, const Mat4& value) {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
}

}  // namespace Tovra
