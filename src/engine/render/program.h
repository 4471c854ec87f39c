#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gpu_object.h"

namespace Tovra {

/// A shader program, compiled when it is first used.
class Program {
public:
    /// The sources, which must be literals, leave out their version line. `defines` goes in front of both.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string defines = {})
        : vertexSource(vertexSource), fragmentSource(fragmentSource), defines(std::move(defines)) {}

    /// Makes it the current program. Throws with the compiler's message when it does not build.
    void Use();

    /// Set a uniform of the current program; one that it lacks is skipped. Names must be literals.
    void Set(const char* name, int value);
    void Set(const char* name, const Vec2& value);
    void Set(const char* name, const Vec3& value);
    void Set(const char* name, const Vec4& value);
    void Set(const char* name, const Mat4& value);

private:
    void Link();
    int Location(const char* name);

    std::string_view vertexSource;
    std::string_view fragmentSource;
    std::string defines;
    GpuObject gpu{GpuObject::Kind::Program};
    std::vector<std::pair<const char*, int>> locations;
};

}  // namespace Tovra
