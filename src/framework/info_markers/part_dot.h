#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/physics/shape.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace Halvane {

/// Where a label's dot may stand on the screen, in pixels from the bottom left.
struct DotRoom {
    Vec2 screen{0};
    /// The controls, which no dot lies under.
    std::vector<Rect> controls;
    /// The dots placed so far this frame.
    std::vector<Vec2> dots;
    /// The dot's radius: this far from a control and from the screen's edge.
    float radius = 8;
    /// Between the middles of two dots: for round dots 16 across, 24 keeps even their squares apart.
    float spacing = 24;

    bool Free(Vec2 point) const;
};

/// What the camera sees, by rays against the meshes that are drawn now, colliders or none. A part is what
/// its object draws: only its own mesh when it has one (the parts below it are parts of their own), else
/// what those below it draw. Keeps a copy of each mesh that it has met, for the queries to come.
class SurfaceSight {
public:
    struct Seen {
        const SceneObject* object;
        Vec3 point;
    };
    /// The first surface along the ray, of a live renderer that is enabled.
    std::optional<Seen> First(const Ray& ray);

    /// Where the camera's ray through the screen point meets the part, if it meets the part first.
    std::optional<Vec3> SeenOn(const Camera& camera, Vec2 point, const SceneObject& part);

    /// A point of the part, in world space, that the camera sees first along its ray and whose place on the
    /// screen `room` leaves free: the one most inside what is seen of the part, then nearest its middle.
    /// Nothing when there is none, as when the part is covered or off the screen.
    std::optional<Vec3> FindDot(const Camera& camera, const SceneObject& part, const DotRoom& room);

    /// Whether the part, or something below it, draws a mesh.
    static bool HasSurface(const SceneObject& part);

private:
    struct Copy {
        Ref<Renderer> renderer;
        const Mesh* mesh = nullptr;
        size_t vertices = 0;
        std::unique_ptr<Shape> shape;
    };
    const Shape* ShapeOf(Renderer& renderer);

    std::unordered_map<const Renderer*, Copy> copies;
};

}  // namespace Halvane
