#pragma once

#include <limits>

#include "engine/physics/collider.h"

namespace Tovra {

/// One bit for each layer of scene objects.
using LayerMask = uint32_t;
inline constexpr LayerMask AllLayers = ~LayerMask(0);

/// Good until the end of the frame.
struct RaycastHit : SurfaceHit {
    Collider* collider = nullptr;
};

/// Queries against every live collider.
namespace Physics {

inline constexpr float Endless = std::numeric_limits<float>::infinity();

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Endless, LayerMask layers = AllLayers);
/// Replaces `hits` with one for each collider on the ray, the nearest first.
void RaycastAll(const Ray& ray, std::vector<RaycastHit>& hits, float maxDistance = Endless,
                LayerMask layers = AllLayers);

/// Replaces `found` with the colliders that the sphere touches.
void OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& found, LayerMask layers = AllLayers);
bool CheckSphere(Vec3 center, float radius, LayerMask layers = AllLayers);

/// The first thing that a moving capsule meets, apart from the colliders on `mover` and below it.
std::optional<RaycastHit> Sweep(const Capsule& capsule, Vec3 motion, const SceneObject& mover);

}  // namespace Physics
}  // namespace Tovra
