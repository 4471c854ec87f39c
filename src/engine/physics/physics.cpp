/*
 * Puts each query to the live colliders in turn and combines their answers. Raycast and Sweep keep
 * the nearest hit, RaycastAll gathers hits in order of distance, and the sphere queries ask just
 * whether there is contact. A layer mask filters the colliders, except in Sweep, which skips those
 * of the mover instead.
 */
#include "engine/physics/physics.h"

#include <algorithm>

namespace Tovra::Physics {
namespace {

bool IsOn(const Collider* collider, LayerMask layers) {
    // The shift binds before the &: a mask of 0b100 moved down by layer 2 leaves 1, so that layer
    // passes.
    return (layers >> collider->Object().Layer() & 1) != 0;
}

}  // namespace

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    std::optional<RaycastHit> nearest;
    for (Collider* collider : Collider::Live()) {
        if (!IsOn(collider, layers)) continue;
        // The nearest hit so far becomes the limit, so a later hit is no farther away and can
        // replace it without a comparison.
        const auto hit = collider->Raycast(ray, nearest ? nearest->distance : maxDistance);
        if (hit) nearest = {*hit, collider};
    }
    return nearest;
}

void RaycastAll(const Ray& ray, std::vector<RaycastHit>& hits, float maxDistance, LayerMask layers) {
    hits.clear();
    for (Collider* collider : Collider::Live()) {
        if (!IsOn(collider, layers)) continue;
        if (const auto hit = collider->Raycast(ray, maxDistance)) {
            // Inserting at the upper bound keeps hits at equal distances in the order they were
            // found.
            hits.insert(std::ranges::upper_bound(hits, hit->distance, {}, &RaycastHit::distance),
                        {*hit, collider});
        }
    }
}

void OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& found, LayerMask layers) {
    found.clear();
    for (Collider* collider : Collider::Live()) {
        if (IsOn(collider, layers) && collider->TouchesSphere(center, radius)) found.push_back(collider);
    }
}

bool CheckSphere(Vec3 center, float radius, LayerMask layers) {
    return std::ranges::any_of(Collider::Live(), [&](Collider* collider) {
        return IsOn(collider, layers) && collider->TouchesSphere(center, radius);
    });
}

std::optional<RaycastHit> Sweep(const Capsule& capsule, Vec3 motion, const SceneObject& mover) {
    std::optional<RaycastHit> first;
    // A sweep without a direction meets nothing; FirstContact also needs a heading to compare
    // normals with.
    if (Normalized(motion) == Vec3(0)) return first;
    for (Collider* collider : Collider::Live()) {
        if (collider->Object().IsInside(mover)) continue;
        const auto hit = collider->Sweep(capsule, motion);
        if (hit && (!first || hit->distance < first->distance)) first = {*hit, collider};
    }
    return first;
}

}  // namespace Tovra::Physics
