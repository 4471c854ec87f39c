/*
 * Takes a collider's bounds and triangles from the mesh that its object's renderer gives. Collider
 * keeps the shape once made, so a skinned mesh stays in its old pose until Refresh calls Reshape.
 * CollisionMeshRefresher passes that on at once or, after a request, in its next late update.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/render/renderer.h"

namespace Tovra {

void MeshCollider::Refresh() {
    if (Object().GetComponent<SkinnedMeshRenderer>()) Reshape();
}

const Mesh* MeshCollider::PosedMesh() const {
    Renderer* renderer = Object().GetComponent<Renderer>();
    return renderer ? renderer->PosedMesh() : nullptr;
}

Bounds MeshCollider::LocalBounds() {
    const Mesh* mesh = PosedMesh();
    return mesh ? mesh->LocalBounds() : Bounds();
}

std::unique_ptr<Shape> MeshCollider::MakeShape() {
    const Mesh* mesh = PosedMesh();
    return mesh && mesh->Indices().size() >= 3 ? Shape::Triangles(mesh->Positions(), mesh->Indices())
                                               : nullptr;
}

void CollisionMeshRefresher::Refresh() {
    if (auto* collider = Object().GetComponent<MeshCollider>()) collider->Refresh();
}

void CollisionMeshRefresher::OnLateUpdate() {
    // Clearing the flag here makes several requests in one frame cost a single refresh.
    if (std::exchange(requested, false)) Refresh();
}

}  // namespace Tovra
