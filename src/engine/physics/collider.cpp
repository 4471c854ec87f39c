/*
 * Keeps the list of enabled colliders and answers ray, capsule and sphere queries in two stages. A
 * query first tests the world bounds and goes on to the exact shape only if it meets them, and
 * Solid makes that shape on first need. WorldBounds renews the bounds and `toLocal` when the
 * object's pose version has changed; Reshape drops both the shape and the bounds.
 */
#include "engine/physics/collider.h"

namespace Tovra {
namespace {

std::vector<Collider*> liveColliders;

}  // namespace

// A view into the vector itself, so enabling or disabling a collider while walking over it can
// leave the view stale.
std::span<Collider* const> Collider::Live() { return liveColliders; }

void Collider::OnEnable() { liveColliders.push_back(this); }

void Collider::OnDisable() { std::erase(liveColliders, this); }

void Collider::Reshape() {
    shape = nullptr;
    poseVersion = 0;
}

const Bounds& Collider::WorldBounds() {
    if (const uint32_t version = Object().PoseVersion(); std::exchange(poseVersion, version) != version) {
        worldBounds = LocalBounds().Transformed(Object().LocalToWorld());
        toLocal = Object().WorldToLocal();
    }
    return worldBounds;
}

bool Collider::Overlaps(const Bounds& other) {
    const Bounds& own = WorldBounds();
    return glm::all(glm::lessThanEqual(own.min, other.max)) &&
           glm::all(glm::lessThanEqual(other.min, own.max));
}

// When MakeShape gives null, nothing is remembered, so the next query that gets this far calls it
// again.
const Shape* Collider::Solid() {
    // Clips hide a part by scaling it to nothing.
    if (glm::determinant(glm::mat3(Object().LocalToWorld())) == 0) return nullptr;
    if (!shape) shape = MakeShape();
    return shape.get();
}

std::optional<SurfaceHit> Collider::Raycast(const Ray& ray, float maxDistance) {
    const Bounds& bounds = WorldBounds();
    const auto crossing = BoxCrossing::Find(bounds.min, bounds.max, ray.origin, ray.direction);
    // Solid comes last, so a ray that misses the bounds builds no shape. `toLocal` is current by
    // then, because WorldBounds has just run.
    if (!crossing || crossing->leave < 0 || crossing->enter > maxDistance || !Solid()) return std::nullopt;
    return shape->Raycast(toLocal, ray, maxDistance);
}

std::optional<SurfaceHit> Collider::Sweep(const Capsule& capsule, Vec3 motion) {
    const Vec3 reach = Vec3(capsule.radius) + Axes::Up * capsule.halfHeight;
    const Vec3 end = capsule.center + motion;
    // Encloses the capsule at both ends of its way, and so everything between them.
    const Bounds path{glm::min(capsule.center, end) - reach, glm::max(capsule.center, end) + reach};
    if (!Overlaps(path) || !Solid()) return std::nullopt;
    return shape->Sweep(Object().LocalToWorld(), capsule, motion);
}

bool Collider::TouchesSphere(Vec3 center, float radius) {
    return Overlaps({center - radius, center + radius}) && Solid() &&
           shape->TouchesSphere(Object().LocalToWorld(), center, radius);
}

void BoxCollider::Describe(Class<BoxCollider>& c) {
    c.Field<&BoxCollider::center>("center");
    c.Field<&BoxCollider::size>("size");
}

void SphereCollider::Describe(Class<SphereCollider>& c) {
    c.Field<&SphereCollider::center>("center");
    c.Field<&SphereCollider::radius>("radius");
}

Capsule SphereCollider::InWorld() const {
    const Vec3 scale = glm::abs(Object().WorldScale());
    // The largest scale counts, as in SphereShape: radius 0.5 under a scale of (1, 2, 3) gives
    // 1.5.
    return {TransformPoint(Object().LocalToWorld(), center), radius * std::max({scale.x, scale.y, scale.z})};
}

}  // namespace Tovra
