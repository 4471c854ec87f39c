/*
 * Ties each GL name to the context that made it by keeping that context's number beside it.
 * Raising the shared counter makes the stored names stale at once, without a list of owners, and
 * the next request for a name then makes a new object.
 */
#include "engine/render/gpu_object.h"

#include <GLES3/gl3.h>

namespace Tovra {
namespace {

/// Counts the contexts of the process, whose objects outlive any one run of the engine.
unsigned currentContext = 1;

}  // namespace

bool GpuObject::Exists() const { return name != 0 && context == currentContext; }

unsigned GpuObject::Name() {
    if (Exists()) return name;
    context = currentContext;
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
        case Kind::Program: name = glCreateProgram(); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
        case Kind::Texture: glGenTextures(1, &name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name); break;
    }
    return name;
}

void GpuObject::Release() {
    // A name from an earlier context must not be deleted: in the current one the same number may
    // belong to another object.
    if (!Exists()) return;
    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
        case Kind::Program: glDeleteProgram(name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
        case Kind::Texture: glDeleteTextures(1, &name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
    }
    name = 0;
}

void GpuObject::ForgetAll() { ++currentContext; }

}  // namespace Tovra
