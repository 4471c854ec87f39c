/*
 * Answers exact ray, capsule and sphere tests for boxes, spheres and triangle meshes, with glm and
 * Bullet. Shape::Raycast takes a ray into local space, lets the shape's Cross find the crossing
 * there, and carries the result back to the world. Sweeps go the other way: the shape gives
 * SweepAgainst a Bullet shape that already has the world's scale. Shapes store no pose, so the
 * matrix comes with each query.
 */
#include "engine/physics/shape.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <btBulletCollisionCommon.h>

#include <limits>
#include <vector>

namespace Tovra {
namespace {

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

// Column lengths cannot show mirroring, so a negative determinant turns all three signs. A matrix
// that mirrors x alone gives (-1, -1, -1); dividing its columns by that leaves a half turn about
// x, a proper rotation that Bullet can use.
Vec3 ScaleOf(const Mat4& m) {
    const Vec3 scale{glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))};
    return glm::determinant(glm::mat3(m)) < 0 ? -scale : scale;
}

float LargestOf(Vec3 v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

struct FirstContact final : btCollisionWorld::ClosestConvexResultCallback {
    using ClosestConvexResultCallback::ClosestConvexResultCallback;

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const btVector3 heading = (m_convexToWorld - m_convexFromWorld).normalized();
        // The dot product is -1 for a head-on hit and 0 for a surface alongside. Passing over the
        // latter, and surfaces that face away, lets a capsule in contact slide along a wall or
        // leave it. Returning the present fraction leaves the search as it was.
        if (result.m_hitNormalLocal.dot(heading) > -1e-3f) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }
};

/// Sweeps against `scaled`, which already has the scale of `toWorld` and sits at `center` of that space.
std::optional<SurfaceHit> SweepAgainst(const btCollisionShape& scaled, const Mat4& toWorld, Vec3 center,
                                       const Capsule& capsule, Vec3 motion) {
    const Vec3 scale = ScaleOf(toWorld);
    // Needs a scale without zeros, which Collider::Solid ensures by turning away a determinant of
    // 0.
    const btMatrix3x3 axes(ToBullet(Vec3(toWorld[0]) / scale.x), ToBullet(Vec3(toWorld[1]) / scale.y),
                           ToBullet(Vec3(toWorld[2]) / scale.z));
    // The matrix was filled row by row with what are really its columns, hence the transpose.
    const btTransform pose(axes.transpose(), ToBullet(TransformPoint(toWorld, center)));
    const btTransform from(btMatrix3x3::getIdentity(), ToBullet(capsule.center));
    const btTransform to(btMatrix3x3::getIdentity(), ToBullet(capsule.center + motion));
    // Bullet counts a capsule's height between the centres of its caps, so the radius is not
    // added.
    const btCapsuleShape mover(capsule.radius, 2 * capsule.halfHeight);
    // Bullet reports a hit against a collision object, so an empty one fills that place; the shape
    // and pose are passed separately.
    btCollisionObject standIn;
    FirstContact contact(from.getOrigin(), to.getOrigin());
    btCollisionWorld::objectQuerySingle(&mover, from, to, &standIn, &scaled, pose, contact, 0);
    if (!contact.hasHit()) return std::nullopt;
    // The fraction is a share of the motion: 0.25 of a motion 2 long is a distance of 0.5.
    return SurfaceHit{FromBullet(contact.m_hitPointWorld), FromBullet(contact.m_hitNormalWorld),
                      contact.m_closestHitFraction * glm::length(motion)};
}

class BoxShape final : public Shape {
public:
    // Taking the absolute size keeps the low corner below the high one even when a size is
    // negative.
    BoxShape(Vec3 center, Vec3 size) : center(center), half(glm::abs(size) / 2.0f) {}

    std::optional<SurfaceHit> Sweep(const Mat4& toWorld, const Capsule& capsule, Vec3 motion) const override {
        btBoxShape box(ToBullet(half * glm::abs(ScaleOf(toWorld))));
        box.setMargin(0);
        return SweepAgainst(box, toWorld, center, capsule, motion);
    }

    bool TouchesSphere(const Mat4& toWorld, Vec3 point, float radius) const override {
        // The point is clamped in local space, where the box lies along the axes, but the distance
        // is measured in the world, where the radius applies. A centre inside the box clamps to
        // itself, at distance 0, and touches.
        const Vec3 nearest =
            glm::clamp(TransformPoint(glm::inverse(toWorld), point), center - half, center + half);
        return glm::distance(TransformPoint(toWorld, nearest), point) <= radius;
    }

private:
    std::optional<Crossing> Cross(Vec3 origin, Vec3 direction, float limit) const override {
        const auto crossing = BoxCrossing::Find(center - half, center + half, origin, direction);
        // A negative entry means that the ray starts inside the box or beyond it, and both count
        // as a miss.
        if (!crossing || crossing->enter < 0 || crossing->enter > limit) return std::nullopt;
        Vec3 normal{0};
        // Points against the ray on the axis of the face it entered. Its length does not matter,
        // since Shape::Raycast normalizes it.
        normal[crossing->axis] = -direction[crossing->axis];
        return Crossing{crossing->enter, normal};
    }

    Vec3 center;
    Vec3 half;
};

class SphereShape final : public Shape {
public:
    SphereShape(Vec3 center, float radius) : center(center), radius(radius) {}

    std::optional<SurfaceHit> Sweep(const Mat4& toWorld, const Capsule& capsule, Vec3 motion) const override {
        return SweepAgainst(btSphereShape(WorldRadius(toWorld)), toWorld, center, capsule, motion);
    }

    bool TouchesSphere(const Mat4& toWorld, Vec3 point, float reach) const override {
        return glm::distance(TransformPoint(toWorld, center), point) <= WorldRadius(toWorld) + reach;
    }

private:
    float WorldRadius(const Mat4& toWorld) const { return radius * LargestOf(ScaleOf(toWorld)); }

    // Finds the point of the line nearest to the centre, then steps back by half the chord. The
    // local direction need not have length 1, hence the divisions by `square`. From z = -5 with
    // direction (0, 0, 2) towards a sphere of radius 1 at the origin, `middle` is 2.5 and `along`
    // is 2, which is z = -1.
    std::optional<Crossing> Cross(Vec3 origin, Vec3 direction, float limit) const override {
        const float square = glm::dot(direction, direction);
        const float middle = glm::dot(center - origin, direction) / square;
        const Vec3 nearest = origin + direction * middle - center;
        const float inside = radius * radius - glm::dot(nearest, nearest);
        if (inside < 0) return std::nullopt;
        const float along = middle - std::sqrt(inside / square);
        // Negative when the ray starts inside the sphere or past it, so neither gives a hit.
        if (along < 0 || along > limit) return std::nullopt;
        return Crossing{along, origin + direction * along - center};
    }

    Vec3 center;
    float radius;
};

struct NearestFront final : btTriangleRaycastCallback {
    NearestFront(Vec3 from, Vec3 to)
        : btTriangleRaycastCallback(ToBullet(from), ToBullet(to), kF_FilterBackfaces) {}

    // Bullet takes the returned fraction as its new limit and reports just nearer triangles after
    // that, so the last normal stored belongs to the nearest hit.
    btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int) override {
        normal = FromBullet(hitNormal);
        return fraction;
    }

    std::optional<Vec3> normal;
};

// Tests triangles in world space, because an uneven scale would make the sphere an ellipsoid in
// local space.
struct SphereContact final : btTriangleCallback {
    SphereContact(const Mat4& toWorld, Vec3 center, float radius)
        : toWorld(toWorld), center(ToBullet(center)), radius(radius) {}

    void processTriangle(btVector3* corners, int, int) override {
        // The walk over the triangles cannot be stopped early, so the remaining ones are skipped
        // here.
        if (touches) return;
        const auto corner = [&](int i) { return ToBullet(TransformPoint(toWorld, FromBullet(corners[i]))); };
        btSubSimplexClosestResult nearest;
        solver.closestPtPointTriangle(center, corner(0), corner(1), corner(2), nearest);
        touches = nearest.m_closestPointOnSimplex.distance(center) <= radius;
    }

    const Mat4& toWorld;
    btVector3 center;
    float radius;
    btVoronoiSimplexSolver solver;
    bool touches = false;
};

class TriangleShape final : public Shape {
public:
    // Copies the mesh data because Bullet keeps pointers to it rather than a copy. There must be
    // at least one position, since the address of the first is taken.
    TriangleShape(std::span<const Vec3> points, std::span<const std::uint32_t> corners)
        : positions(points.begin(), points.end()),
          indices(corners.begin(), corners.end()),
          triangles(static_cast<int>(indices.size() / 3), indices.data(), 3 * sizeof(int),
                    static_cast<int>(positions.size()), &positions[0].x, sizeof(Vec3)),
          tree(&triangles, true) {}

    std::optional<SurfaceHit> Sweep(const Mat4& toWorld, const Capsule& capsule, Vec3 motion) const override {
        // Wraps the existing tree with a scale, so a change of scale does not need a new tree.
        const btScaledBvhTriangleMeshShape scaled(&tree, ToBullet(ScaleOf(toWorld)));
        return SweepAgainst(scaled, toWorld, Vec3{0}, capsule, motion);
    }

    bool TouchesSphere(const Mat4& toWorld, Vec3 center, float radius) const override {
        const Vec3 local = TransformPoint(glm::inverse(toWorld), center);
        // Turns the world radius into local lengths: radius 1 under a scale of (2, 1, 1) reaches
        // (0.5, 1, 1). The resulting box just picks candidates, and SphereContact decides.
        const Vec3 reach = radius / glm::abs(ScaleOf(toWorld));
        SphereContact contact(toWorld, center, radius);
        tree.processAllTriangles(&contact, ToBullet(local - reach), ToBullet(local + reach));
        return contact.touches;
    }

private:
    std::optional<Crossing> Cross(Vec3 origin, Vec3 direction, float limit) const override {
        // Only the stretch inside the bounds is traced, which keeps an endless ray precise.
        const Vec3 low = FromBullet(tree.getLocalAabbMin());
        const Vec3 high = FromBullet(tree.getLocalAabbMax());
        // Widens the bounds so that a flat mesh still leaves a stretch to trace: a floor of 10 by
        // 10 gains about 0.1 on each side.
        const float slack = LargestOf(high - low) / 100;
        const auto inside = BoxCrossing::Find(low - slack, high + slack, origin, direction);
        if (!inside) return std::nullopt;
        const float start = std::max(inside->enter, 0.0f);
        const float end = std::min(inside->leave, limit);
        // Also turns away a mesh that lies wholly behind the ray or past the limit.
        if (start >= end) return std::nullopt;

        NearestFront front(origin + direction * start, origin + direction * end);
        tree.performRaycast(&front, front.m_from, front.m_to);
        if (!front.normal) return std::nullopt;
        // The fraction covers just the traced stretch: from 3 to 7, a fraction of 0.25 is 4 along
        // the ray.
        return Crossing{start + (end - start) * front.m_hitFraction, *front.normal};
    }

    // The order of these members matters: `triangles` points into the two vectors and `tree`
    // refers to `triangles`, and members are initialised in the order they are declared.
    std::vector<Vec3> positions;
    std::vector<int> indices;
    btTriangleIndexVertexArray triangles;
    /// Bullet's queries are not const, though they change nothing.
    mutable btBvhTriangleMeshShape tree;
};

}  // namespace

std::unique_ptr<Shape> Shape::Box(Vec3 center, Vec3 size) { return std::make_unique<BoxShape>(center, size); }

std::unique_ptr<Shape> Shape::Sphere(Vec3 center, float radius) {
    return std::make_unique<SphereShape>(center, radius);
}

std::unique_ptr<Shape> Shape::Triangles(std::span<const Vec3> positions,
                                        std::span<const std::uint32_t> indices) {
    return std::make_unique<TriangleShape>(positions, indices);
}

std::optional<SurfaceHit> Shape::Raycast(const Mat4& toLocal, const Ray& ray, float maxDistance) const {
    const glm::mat3 axes(toLocal);
    // The direction is left unnormalized after the transform, so `along` and the limit mean the
    // same on the local ray as on the world ray.
    const auto crossing = Cross(TransformPoint(toLocal, ray.origin), axes * ray.direction, maxDistance);
    if (!crossing) return std::nullopt;
    // Normals go back by the transpose of the world-to-local matrix, which keeps them at right
    // angles to the surface under an uneven scale.
    return SurfaceHit{ray.At(crossing->along), glm::normalize(glm::transpose(axes) * crossing->normal),
                      crossing->along};
}

// Cuts the line by the pair of planes of each axis, keeping the latest entry and the earliest
// exit. For a box from 0 to 1, a line from (-1, 0.5, 0.5) along (1, 0.25, 0) crosses x at 1 to 2
// and y at -2 to 2, so it enters at 1 through axis 0 and leaves at 2. `enter` is negative when the
// origin is inside, and callers must decide what that means.
std::optional<BoxCrossing> BoxCrossing::Find(Vec3 low, Vec3 high, Vec3 origin, Vec3 direction) {
    constexpr float endless = std::numeric_limits<float>::infinity();
    BoxCrossing crossing{-endless, endless, 0};
    for (int axis = 0; axis < 3; ++axis) {
        // A line parallel to these planes is either between them throughout or misses; dividing by
        // 0 could not tell which. If the whole direction is zero, `enter` stays infinite and the
        // final test gives a miss.
        if (direction[axis] == 0) {
            if (origin[axis] < low[axis] || origin[axis] > high[axis]) return std::nullopt;
            continue;
        }
        const float a = (low[axis] - origin[axis]) / direction[axis];
        const float b = (high[axis] - origin[axis]) / direction[axis];
        if (std::min(a, b) > crossing.enter) {
            crossing.enter = std::min(a, b);
            crossing.axis = axis;
        }
        crossing.leave = std::min(crossing.leave, std::max(a, b));
    }
    // Written so that a line that is not a number, as under a scale of zero, misses.
    if (!(std::isfinite(crossing.enter) && crossing.enter <= crossing.leave)) return std::nullopt;
    return crossing;
}

}  // namespace Tovra
