/*
 * Finds a point of a part that the camera sees and where a dot has room. FindDot bounds the part
 * on the screen, lays a grid over that rectangle, casts a ray through the middle of each cell and
 * scores the cells whose ray meets the part first. The rays go against all drawn meshes, so
 * whatever stands in front covers the part. Triangle shapes are costly to build and are kept
 * between calls, keyed by renderer and rebuilt when its mesh or vertex count differs.
 */
#include "framework/info_markers/part_dot.h"

#include <algorithm>

namespace Halvane {
namespace {

// Used both for the search area and for the rays, so that the two agree on what is there.
bool Drawn(const Renderer& renderer) {
    return renderer.IsLive() && renderer.Enabled() && renderer.Object().ActiveInHierarchy();
}

std::vector<Renderer*> SurfacesOf(const SceneObject& part) {
    std::vector<Renderer*> own = part.GetComponents<Renderer>();
    return own.empty() ? part.GetComponentsInChildren<Renderer>() : own;
}

// Mirrors SurfacesOf: a part with a renderer of its own is met only on itself, one without on
// anything inside it. Change the two together, or the area searched and the hits accepted drift
// apart.
bool Belongs(const SceneObject& seen, const SceneObject& part) {
    return part.GetComponent<Renderer>() ? &seen == &part : seen.IsInside(part);
}

/// The screen rectangle around what the part draws, clipped to the screen.
std::optional<Rect> AreaOf(const Camera& camera, const SceneObject& part, Vec2 screen) {
    // Starts inside out, so the first corner sets both ends, and a part that draws nothing fails
    // the size check below.
    Vec2 low(INFINITY);
    Vec2 high(-INFINITY);
    for (Renderer* renderer : SurfacesOf(part)) {
        if (!Drawn(*renderer) || !renderer->PosedMesh()) continue;
        const Bounds box = renderer->WorldBounds();
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of the corner number choose between min and max on each axis: corner
            // 5 takes the max of x and z and the min of y.
            const Vec3 seen = camera.WorldToScreenPoint(
                glm::mix(box.min, box.max, glm::bvec3(corner & 1, corner & 2, corner & 4)));
            // A box that reaches behind the camera may show anywhere.
            low = glm::min(low, seen.z > 0 ? Vec2(seen) : Vec2(0));
            high = glm::max(high, seen.z > 0 ? Vec2(seen) : screen);
        }
    }
    low = glm::max(low, Vec2(0));
    high = glm::min(high, screen);
    // A box wholly off the screen ends up inside out: from x 2000 to 2100 on a screen 1920 wide,
    // low is 2000 and high 1920. Written as a negation, the test turns away NaN as well.
    if (!(low.x < high.x && low.y < high.y)) return std::nullopt;
    return Rect{low, high - low};
}

}  // namespace

bool DotRoom::Free(Vec2 point) const {
    if (point.x < radius || point.y < radius || point.x > screen.x - radius || point.y > screen.y - radius)
        return false;
    for (const Rect& control : controls) {
        // The control is grown by the radius on each side. For one from x 100 to 200 and a radius
        // of 8, places between 92 and 208 are refused, while 92 itself is free.
        if (point.x > control.min.x - radius && point.x < control.Max().x + radius &&
            point.y > control.min.y - radius && point.y < control.Max().y + radius)
            return false;
    }
    return std::ranges::none_of(dots, [&](Vec2 dot) { return glm::distance(dot, point) < spacing; });
}

bool SurfaceSight::HasSurface(const SceneObject& part) { return !SurfacesOf(part).empty(); }

// Null when there is not even one triangle. The shape belongs to the cache, so the pointer is good
// only until the entry is rebuilt or erased.
const Shape* SurfaceSight::ShapeOf(Renderer& renderer) {
    const Mesh* mesh = renderer.PosedMesh();
    if (!mesh || mesh->Indices().size() < 3) return nullptr;
    Copy& copy = copies[&renderer];
    // A renderer that died may leave its address to another.
    if (copy.renderer.Get() != &renderer || copy.mesh != mesh || copy.vertices != mesh->Positions().size()) {
        copy.renderer = renderer;
        copy.mesh = mesh;
        copy.vertices = mesh->Positions().size();
        copy.shape = Shape::Triangles(mesh->Positions(), mesh->Indices());
    }
    return copy.shape.get();
}

std::optional<SurfaceSight::Seen> SurfaceSight::First(const Ray& ray) {
    std::optional<Seen> first;
    float nearest = INFINITY;
    for (Renderer* renderer : Renderer::AllLive()) {
        if (!Drawn(*renderer)) continue;
        const Bounds box = renderer->WorldBounds();
        const std::optional<BoxCrossing> crossing =
            BoxCrossing::Find(box.min, box.max, ray.origin, ray.direction);
        // Skips a box that lies wholly behind the ray's origin or begins beyond the nearest hit so
        // far, before any shape is built for it.
        if (!crossing || crossing->leave < 0 || crossing->enter > nearest) continue;
        const Shape* shape = ShapeOf(*renderer);
        if (!shape) continue;
        const std::optional<SurfaceHit> hit = shape->Raycast(renderer->Object().WorldToLocal(), ray, nearest);
        if (hit && hit->distance < nearest) {
            nearest = hit->distance;
            first = Seen{&renderer->Object(), hit->point};
        }
    }
    // Entries of dead renderers are swept out only when the cache has far outgrown the live ones:
    // with 100 live renderers, above 464 entries. It happens after the loop, when no shape is in
    // use.
    if (copies.size() > 4 * Renderer::AllLive().size() + 64)
        std::erase_if(copies, [](const auto& entry) { return !entry.second.renderer; });
    return first;
}

std::optional<Vec3> SurfaceSight::SeenOn(const Camera& camera, Vec2 point, const SceneObject& part) {
    const std::optional<Seen> seen = First(camera.ScreenPointToRay(point));
    if (!seen || !Belongs(*seen->object, part)) return std::nullopt;
    return seen->point;
}

std::optional<Vec3> SurfaceSight::FindDot(const Camera& camera, const SceneObject& part,
                                          const DotRoom& room) {
    const std::optional<Rect> area = AreaOf(camera, part, room.screen);
    if (!area) return std::nullopt;
    // Finer grids only for a part that the coarse one misses, as a small or a mostly covered one.
    for (const int side : {9, 21}) {
        // The middle of a cell, not its corner: across an area 90 wide, 9 cells give points at 5,
        // 15 and so on up to 85.
        const auto pointAt = [&](int x, int y) {
            return area->min + area->size * (Vec2(x, y) + 0.5f) / float(side);
        };
        std::vector<std::optional<Vec3>> seen(side * side);
        bool any = false;
        for (int i = 0; i < side * side; ++i) {
            seen[i] = SeenOn(camera, pointAt(i % side, i / side), part);
            any = any || seen[i];
        }
        if (!any) continue;
        // Cells outside the grid count as unseen, which draws the choice away from the rim of the
        // area.
        const auto at = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < side && y < side && seen[y * side + x].has_value();
        };
        std::optional<Vec3> best;
        float bestScore = 0;
        for (int i = 0; i < side * side; ++i) {
            const int x = i % side;
            const int y = i / side;
            if (!seen[i] || !room.Free(pointAt(x, y))) continue;
            // The distance term is at most a half, while each seen cell among the nine around and
            // including this one adds a whole point. Being well inside the visible surface thus
            // decides, and closeness to the middle only breaks ties.
            float score = 1 / (2 + glm::distance(pointAt(x, y), area->Center()));
            for (int near = 0; near < 9; ++near) score += at(x + near % 3 - 1, y + near / 3 - 1);
            // The cell itself is seen and scores at least one, so the first free cell beats the
            // initial zero.
            if (score > bestScore) {
                bestScore = score;
                best = seen[i];
            }
        }
        // When the part was seen but no seen cell was free, the finer grid gets a try too.
        if (best) return best;
    }
    return std::nullopt;
}

}  // namespace Halvane
