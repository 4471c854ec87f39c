#pragma once

#include <map>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/program.h"

namespace Tovra {

class Camera;

/// Gathers the surfaces that a camera sees and draws them in a good order: the solid ones near to far, so
/// that hidden pixels are not shaded, then the see-through ones far to near.
class SurfacePainter {
public:
    /// False when nothing is in view.
    bool Gather(const Camera& camera);
    /// The part of the screen, in pixels from the bottom left, that holds all that was gathered.
    Rect Area() const;
    void Draw();
    /// Draws a speck of each usual kind of surface in the corner of the screen, so that the driver has their
    /// shaders ready before a frame shows them: lit, plain, textured, and textured with a normal map. The
    /// caller clears it away.
    void WarmUp();

private:
    struct Surface {
        const Mesh* mesh;
        size_t section;
        const Material* material;
        Mat4 modelView;
        bool blended;
        float distance;
    };

    /// Adds a box to the area; false when it is out of view.
    bool Cover(const Bounds& box, const Mat4& toClipSpace);
    Program& ProgramFor(const Surface& surface);
    void Draw(const Surface& surface);

    Mat4 projection{1};
    /// The camera's exposure and ambient.
    Vec2 light{1};
    std::vector<Surface> surfaces;
    /// From -1 to 1 across the screen.
    Vec2 areaMin{0};
    Vec2 areaMax{0};
    /// By the set of features that each has.
    std::map<unsigned, Program> programs;
};

}  // namespace Tovra
