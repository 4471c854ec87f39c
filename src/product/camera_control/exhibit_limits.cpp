/*
 * Decides where a camera may be and what it may look at, measured against the triangles of the
 * exhibit as it stands. ForTriangles is the base: it walks the world-space triangles near a box,
 * and the distance, ray and crossing queries hand it their own tests. Allows judges a single step
 * by those queries, while Place and Aim correct a wanted eye or look point. Without a live exhibit
 * there are no limits, and wanted points come back unchanged.
 */
#include "product/camera_control/exhibit_limits.h"

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "product/camera_control/exhibit_framing.h"

namespace Zarn {
namespace {

// The signs of the dot products tell which corner, edge or face of the triangle is nearest to p.
// The corners and edges have to be ruled out first, since the last formula holds only for points
// above the face.
Vec3 ClosestOnTriangle(Vec3 p, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = b - a;
    const Vec3 ac = c - a;
    const Vec3 ap = p - a;
    const float d1 = glm::dot(ab, ap);
    const float d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const Vec3 bp = p - b;
    const float d3 = glm::dot(ab, bp);
    const float d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    // The difference d1 - d3 is the squared length of ab, so the quotient is the share of the way
    // from a to b: d1 = 3 and d3 = -1 give 0.75.
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const Vec3 cp = p - c;
    const float d5 = glm::dot(ab, cp);
    const float d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // Holds the reciprocal of the sum, so the weights below are multiplied by it.
    const float denominator = 1 / (va + vb + vc);
    return a + ab * (vb * denominator) + ac * (vc * denominator);
}

/// How far along the ray the triangle lies, either side facing; infinity when the ray misses it.
float RayMeetsTriangle(const Ray& ray, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = b - a;
    const Vec3 ac = c - a;
    const Vec3 p = glm::cross(ray.direction, ac);
    const float det = glm::dot(ab, p);
    // The ray runs parallel to the triangle's plane, or the triangle has no area.
    if (std::abs(det) < 1e-12f) return INFINITY;
    const float inverse = 1 / det;
    const Vec3 s = ray.origin - a;
    const float u = glm::dot(s, p) * inverse;
    // u and v are the shares along ab and ac; a hit needs both at 0 or more and their sum at most
    // 1.
    if (u < 0 || u > 1) return INFINITY;
    const Vec3 q = glm::cross(s, ab);
    const float v = glm::dot(ray.direction, q) * inverse;
    if (v < 0 || u + v > 1) return INFINITY;
    const float t = glm::dot(ac, q) * inverse;
    return t >= 0 ? t : INFINITY;
}

// Boxes that only touch count as overlapping. This matters for rays and steps along an axis, whose
// box has no thickness.
bool Overlap(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

Bounds Around(Vec3 a, Vec3 b, float margin) {
    return {glm::min(a, b) - Vec3(margin), glm::max(a, b) + Vec3(margin)};
}

}  // namespace

void ExhibitLimits::Describe(Class<ExhibitLimits>& c) {
    c.Field<&ExhibitLimits::exhibit>("exhibit");
    c.Field<&ExhibitLimits::clearance>("clearance");
    c.Field<&ExhibitLimits::farthest>("farthest");
    c.Field<&ExhibitLimits::aimReach>("aimReach");
}

std::optional<Bounds> ExhibitLimits::Box() const { return exhibit ? MeshBounds(*exhibit) : std::nullopt; }

// Calls `each` with corners in world space until it returns true. Whole renderers are dropped by
// their boxes before single triangles are. A box that overlaps proves no contact, so `each` still
// has to make the exact test.
void ExhibitLimits::ForTriangles(const Bounds& near,
                                 const std::function<bool(Vec3, Vec3, Vec3)>& each) const {
    if (!exhibit) return;
    for (Renderer* renderer : Renderer::AllLive()) {
        if (!renderer->SharedMesh() || !renderer->Object().IsInside(*exhibit)) continue;
        if (!Overlap(renderer->WorldBounds(), near)) continue;
        const Mesh* mesh = renderer->PosedMesh();
        if (!mesh) continue;
        const Mat4& toWorld = renderer->Object().LocalToWorld();
        const std::span<const Vec3> positions = mesh->Positions();
        const std::span<const uint32_t> indices = mesh->Indices();
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vec3 a(toWorld * Vec4(positions[indices[i]], 1));
            const Vec3 b(toWorld * Vec4(positions[indices[i + 1]], 1));
            const Vec3 c(toWorld * Vec4(positions[indices[i + 2]], 1));
            if (!Overlap({glm::min(glm::min(a, b), c), glm::max(glm::max(a, b), c)}, near)) continue;
            if (each(a, b, c)) return;
        }
    }
}

// The result never exceeds `within`, which therefore means that nothing is nearer. A small value
// keeps the search small.
float ExhibitLimits::Nearness(Vec3 point, float within) const {
    float nearest = within;
    ForTriangles(Around(point, point, within), [&](Vec3 a, Vec3 b, Vec3 c) {
        nearest = std::min(nearest, glm::distance(point, ClosestOnTriangle(point, a, b, c)));
        return false;
    });
    return nearest;
}

float ExhibitLimits::DistanceAlong(const Ray& ray) const {
    const std::optional<Bounds> box = Box();
    if (!box) return INFINITY;
    // As far as the far side of the exhibit's box, whichever way the ray goes.
    const float reach = glm::distance(ray.origin, box->Center()) + glm::length(box->Size());
    float nearest = INFINITY;
    ForTriangles(Around(ray.origin, ray.At(reach), 0), [&](Vec3 a, Vec3 b, Vec3 c) {
        nearest = std::min(nearest, RayMeetsTriangle(ray, a, b, c));
        return false;
    });
    return nearest;
}

bool ExhibitLimits::Crosses(Vec3 from, Vec3 to) const {
    const float length = glm::distance(from, to);
    if (length <= 0) return false;
    // The direction has length 1, so the distance that the ray test gives can be compared with the
    // length of the step.
    const Ray ray{from, (to - from) / length};
    bool crosses = false;
    ForTriangles(Around(from, to, 0),
                 [&](Vec3 a, Vec3 b, Vec3 c) { return crosses = RayMeetsTriangle(ray, a, b, c) <= length; });
    return crosses;
}

bool ExhibitLimits::InView(Vec3 eye, Quat rotation) const {
    const std::optional<Bounds> box = Box();
    const Ref<Camera> lens = Camera::Main();
    // With no exhibit or no main camera there is nothing to lose from view.
    if (!box || !lens) return true;
    const auto onScreen = [&](Vec3 point) {
        const Vec3 seen = lens->WorldToScreenPoint(point, eye, rotation);
        return seen.z > 0 && seen.x >= 0 && seen.y >= 0 && seen.x <= Screen::Width() &&
               seen.y <= Screen::Height();
    };
    if (std::ranges::any_of(DrawnPoints(*exhibit, 64), onScreen)) return true;
    // So near that the exhibit fills the screen, with none of its points on it.
    const float slope = std::tan(Radians(lens->fieldOfView) / 2);
    const float aspect =
        static_cast<float>(Screen::Width()) / static_cast<float>(std::max(Screen::Height(), 1));
    for (int row = -2; row <= 2; ++row) {
        for (int column = -2; column <= 2; ++column) {
            // Five by five rays, at 0, 0.4 and 0.8 of the way from the middle of the screen to its
            // edges.
            const Vec3 along(column / 2.5f * slope * aspect, row / 2.5f * slope, 1);
            if (DistanceAlong({eye, rotation * glm::normalize(along)}) < INFINITY) return true;
        }
    }
    return false;
}

// Checks the far limit, then the clearance, then the view. Each one lets a camera that already
// breaks it move towards a better place, so that it cannot get stuck.
bool ExhibitLimits::Allows(Vec3 from, Vec3 to, Quat rotation) const {
    const std::optional<Bounds> box = Box();
    if (!box || from == to) return true;
    const float farNow = glm::distance(from, box->ClosestPoint(from));
    const float farThen = glm::distance(to, box->ClosestPoint(to));
    // With a limit of 10, a step from 12 to 11 passes and one from 12 to 13 is refused. Inside the
    // box both distances are 0.
    if (farThen > farthest && farThen > farNow) return false;
    const float nearThen = Nearness(to, clearance);
    if (nearThen < clearance) {
        // Too near already, it may only draw away.
        if (nearThen < Nearness(from, clearance) || Crosses(from, to)) return false;
    } else if (Nearness(from, clearance) >= clearance && Crosses(from, to)) {
        // Both ends are clear, but the way between them leads through the exhibit.
        return false;
    }
    // Losing sight of the exhibit is refused only when it was in view before the step.
    return InView(to, rotation) || !InView(from, rotation);
}

Vec3 ExhibitLimits::Place(Vec3 wanted) const {
    const std::optional<Bounds> box = Box();
    if (!box) return wanted;
    const Vec3 middle = box->Center();
    Vec3 out = wanted - middle;
    float reach = glm::length(out);
    // A point at the very middle has no direction of its own, so it leaves upwards.
    out = reach > 1e-5f ? out / reach : Axes::Up;
    // Out along the line from the middle, a little at a time, until it is clear of the exhibit.
    const float most = glm::length(box->Size()) + 2 * clearance;
    while (reach < most && Nearness(middle + out * reach, clearance) < clearance) reach += clearance / 2;
    const Vec3 placed = middle + out * reach;
    const Vec3 nearest = box->ClosestPoint(placed);
    const float away = glm::distance(placed, nearest);
    // Pulls the place back towards the nearest point of the box: at 25 units with a limit of 10 it
    // keeps 0.4 of the way.
    return away > farthest ? nearest + (placed - nearest) * (farthest / away) : placed;
}

Vec3 ExhibitLimits::Aim(Vec3 wanted) const {
    const std::optional<Bounds> box = Box();
    if (!box) return wanted;
    // Near what the exhibit shows, so that a camera looking at it from anywhere sees some of the exhibit
    // round the middle of its view, and not the empty corners of its box.
    const Vec3 inside = box->ClosestPoint(wanted);
    // The box's diagonal, which is enough to reach any triangle from a point in the box.
    const float within = glm::length(box->Size());
    float nearest = within;
    Vec3 surface = inside;
    ForTriangles(Around(inside, inside, within), [&](Vec3 a, Vec3 b, Vec3 c) {
        const Vec3 point = ClosestOnTriangle(inside, a, b, c);
        if (const float distance = glm::distance(inside, point); distance < nearest) {
            nearest = distance;
            surface = point;
        }
        return false;
    });
    // With a reach of 1 and the surface 4 away, the aim moves to 1 unit from the surface. If no
    // triangle was found, surface and inside are the same point and either branch gives it.
    return nearest > aimReach ? surface + (inside - surface) * (aimReach / nearest) : inside;
}

}  // namespace Zarn
