#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"

namespace Tovra {

/// Draws a mesh at its object while it is enabled.
class Renderer : public Component {
public:
    static void Describe(Class<Renderer>& c);

    /// In the order in which they were enabled.
    static const std::vector<Renderer*>& AllLive();

    const std::shared_ptr<Mesh>& SharedMesh() const { return mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> value) { mesh = std::move(value); }
    /// The mesh as it is drawn now, in the object's space; null without a mesh.
    virtual const Mesh* PosedMesh() { return mesh.get(); }
    Bounds WorldBounds();
    /// What to draw, given the way from the object's space into a camera's.
    virtual const Mesh* MeshSeenThrough(const Mat4& /*modelView*/) { return PosedMesh(); }

    /// A section whose slot is empty is not drawn; sections beyond the last slot take the last material.
    const Materials& SharedMaterials() const { return materials; }
    void SetSharedMaterials(Materials value) { materials = std::move(value); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Mesh> mesh;
    Materials materials;
};

class MeshRenderer final : public Renderer {};

/// Points, in the world, of the meshes that the live renderers of the object and of those below it draw now:
/// each mesh's every vertex, or an even share of them when it has more than `mostPerMesh`.
std::vector<Vec3> DrawnPoints(const SceneObject& object, size_t mostPerMesh = 256);

/// Draws a mesh that follows a set of bones.
class SkinnedMeshRenderer final : public Renderer {
public:
    static void Describe(Class<SkinnedMeshRenderer>& c);

    /// `bindPoses` take the mesh into the space of each bone.
    void SetSkeleton(std::vector<Ref<SceneObject>> bones, std::vector<Mat4> bindPoses);
    const Mesh* PosedMesh() override;

private:
    std::vector<Ref<SceneObject>> bones;
    std::vector<Mat4> bindPoses;

    std::shared_ptr<Mesh> rest;  ///< What `posed` is a copy of.
    std::unique_ptr<Mesh> posed;
    std::vector<Mat4> boneMatrices;
};

}  // namespace Tovra
