#pragma once

#include "engine/physics/collider.h"

namespace Tovra {

class Mesh;

/// Collides with the mesh of its object's renderer. A skinned mesh counts in the pose that it had when a
/// query first reached it, until Refresh() drops that pose.
class MeshCollider final : public Collider {
public:
    void Refresh();

private:
    Bounds LocalBounds() override;
    std::unique_ptr<Shape> MakeShape() override;

    const Mesh* PosedMesh() const;
};

/// Brings its object's MeshCollider up to the current pose of a skinned mesh.
class CollisionMeshRefresher final : public Behaviour {
public:
    void Refresh();
    /// Refreshes late in the next frame in which it is live, once the clips have been applied.
    void RequestRefresh() { requested = true; }

private:
    void OnLateUpdate() override;

    bool requested = false;
};

}  // namespace Tovra
