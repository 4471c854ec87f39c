/*
 * Keeps the local pose as the stored truth and the world matrix as a cache filled on demand.
 * Setting a different value marks the object and everything below it stale. The next LocalToWorld
 * brings stale ancestors up to date first, then the object itself, and counts its version up.
 */
#include <glm/matrix.hpp>

#include <cmath>
#include <utility>

#include "engine/scene/scene_object.h"

namespace Tovra {

void SceneObject::SetLocalPosition(Vec3 value) {
    if (std::exchange(localPosition, value) != value) InvalidatePose();
}

void SceneObject::SetLocalRotation(Quat value) {
    if (std::exchange(localRotation, value) != value) InvalidatePose();
}

void SceneObject::SetLocalScale(Vec3 value) {
    if (std::exchange(localScale, value) != value) InvalidatePose();
}

Quat SceneObject::Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }

void SceneObject::SetPosition(Vec3 value) {
    SetLocalPosition(Parent() ? TransformPoint(parent->WorldToLocal(), value) : value);
}

void SceneObject::SetRotation(Quat value) {
    SetLocalRotation(glm::normalize(Parent() ? glm::conjugate(parent->Rotation()) * value : value));
}

Vec3 SceneObject::WorldScale() const {
    const Mat4& matrix = LocalToWorld();
    const Mat4 turn = Compose(Vec3(0), Rotation(), Vec3(1));
    // The dot product with the unit axis keeps the sign, which a column's length would lose: a top
    // object scaled by -2 gives -2, not 2.
    return {glm::dot(matrix[0], turn[0]), glm::dot(matrix[1], turn[1]), glm::dot(matrix[2], turn[2])};
}

const Mat4& SceneObject::LocalToWorld() const {
    if (poseStale) {
        localToWorld = Compose(localPosition, localRotation, localScale);
        if (parent) localToWorld = parent->LocalToWorld() * localToWorld;
        poseStale = false;
        if (++poseVersion == 0) poseVersion = 1;
    }
    return localToWorld;
}

Mat4 SceneObject::WorldToLocal() const {
    return std::isnormal(glm::determinant(LocalToWorld())) ? glm::inverse(localToWorld) : Mat4(0);
}

uint32_t SceneObject::PoseVersion() const {
    LocalToWorld();
    return poseVersion;
}

void SceneObject::InvalidatePose() {
    // Below a stale object everything is stale already, since LocalToWorld refreshes the parent
    // before it clears its own flag, so the walk can stop here.
    if (std::exchange(poseStale, true)) return;
    for (const auto& child : children) child->InvalidatePose();
}

}  // namespace Tovra
