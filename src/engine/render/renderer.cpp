/*
 * Keeps the list of enabled renderers and provides the mesh that each one shows. `WorldBounds` and
 * `DrawnPoints` both ask the virtual `PosedMesh`, so a skinned mesh is measured in its present
 * pose. `SkinnedMeshRenderer` poses a copy of its own, which leaves the shared mesh unchanged for
 * others.
 */
#include "engine/render/renderer.h"

#include <algorithm>

namespace Tovra {
namespace {

std::vector<Renderer*> liveRenderers;

}  // namespace

void Renderer::Describe(Class<Renderer>& c) {
    c.Field<&Renderer::mesh>("mesh");
    c.Field<&Renderer::materials>("materials");
}

const std::vector<Renderer*>& Renderer::AllLive() { return liveRenderers; }

void Renderer::OnEnable() { liveRenderers.push_back(this); }

void Renderer::OnDisable() { std::erase(liveRenderers, this); }

Bounds Renderer::WorldBounds() {
    const Mesh* shape = PosedMesh();
    return (shape ? shape->LocalBounds() : Bounds()).Transformed(Object().LocalToWorld());
}

std::vector<Vec3> DrawnPoints(const SceneObject& object, size_t mostPerMesh) {
    std::vector<Vec3> points;
    for (Renderer* renderer : object.GetComponentsInChildren<Renderer>()) {
        const Mesh* mesh = renderer->IsLive() ? renderer->PosedMesh() : nullptr;
        if (!mesh || mesh->Positions().empty()) continue;
        const Mat4 toWorld = renderer->Object().LocalToWorld();
        const std::span<const Vec3> positions = mesh->Positions();
        // Rounded up so that the limit holds: 1000 vertices with a limit of 256 give a stride of
        // 4, and so 250 points.
        const size_t stride = (positions.size() + mostPerMesh - 1) / std::max<size_t>(mostPerMesh, 1);
        for (size_t i = 0; i < positions.size(); i += stride)
            points.push_back(Vec3(toWorld * Vec4(positions[i], 1)));
    }
    return points;
}

void SkinnedMeshRenderer::Describe(Class<SkinnedMeshRenderer>& c) {
    c.Field<&SkinnedMeshRenderer::bones>("bones");
    c.Field<&SkinnedMeshRenderer::bindPoses>("bindPoses");
}

void SkinnedMeshRenderer::SetSkeleton(std::vector<Ref<SceneObject>> newBones,
                                      std::vector<Mat4> newBindPoses) {
    bones = std::move(newBones);
    bindPoses = std::move(newBindPoses);
}

const Mesh* SkinnedMeshRenderer::PosedMesh() {
    if (!SharedMesh()) return nullptr;
    // A different shared mesh needs a new copy, and forgetting the matrices makes the loop below
    // see every bone as moved.
    if (rest != SharedMesh()) {
        rest = SharedMesh();
        posed = std::make_unique<Mesh>(rest->Data());
        boneMatrices.clear();
    }

    const Mat4 toLocal = Object().WorldToLocal();
    bool moved = false;
    // New entries start at zero, which no bone's matrix equals, so they count as moved on first
    // sight.
    boneMatrices.resize(std::min(bones.size(), bindPoses.size()), Mat4(0));
    for (size_t i = 0; i < boneMatrices.size(); ++i) {
        // Read from right to left: from the mesh into the bone's space, out to the world, and back
        // into this object's space. A missing bone gives the identity.
        const Mat4 matrix = bones[i] ? toLocal * bones[i]->LocalToWorld() * bindPoses[i] : Mat4(1);
        moved |= std::exchange(boneMatrices[i], matrix) != matrix;
    }
    if (moved) posed->Pose(*rest, boneMatrices);
    return posed.get();
}

}  // namespace Tovra
