/*
 * Ends a camera chain at the scene objects: position goes to the root object, rotation to the
 * camera object. Init must run first, since the pose methods use both. The helpers get their
 * angles from the rotated forward vector.
 */
#include "framework/cameras/transform_controller.h"

#include "engine/render/camera.h"

namespace Halvane {

void RootTransformController::Describe(Class<RootTransformController>& c) {
    c.InjectMethod<&RootTransformController::Init>("Init", {ControlledTransformTag});
}

void RootTransformController::Init(Ref<SceneObject> root) {
    const Camera* camera = root->GetComponentInChildren<Camera>(Inactive::Include);
    rootTransform = root;
    cameraTransform = camera ? camera->Object() : *root;
    const Quat rotation = cameraTransform->Rotation();
    // Turning the root also turns a camera below it, so the world rotation is read before this and
    // put back after.
    rootTransform->SetRotation(Quat(1, 0, 0, 0));
    cameraTransform->SetRotation(rotation);
}

void TransformControllerImpl::InstantTransform(Vec3 position, Quat rotation) {
    // With the root at height 0 and the camera at 2, a target of 5 puts the root at 3.
    rootTransform->SetPosition(position - CameraOffset());
    cameraTransform->SetRotation(rotation);
}

void CharacterControllerFilter::Describe(Class<CharacterControllerFilter>& c) {
    c.Inject<&CharacterControllerFilter::characterController>("characterController");
}

// Arc tangents, unlike arc sines and cosines, have no argument that rounding could push out of range.

float CameraHelpers::Yaw(Quat rotation) {
    // Below this length the horizontal part is mostly rounding noise, with no meaningful angle.
    constexpr float Epsilon = 0.00001f;
    const Vec3 forward = rotation * Axes::Forward;
    return std::hypot(forward.x, forward.z) > Epsilon ? Degrees(std::atan2(forward.x, forward.z)) : 0;
}

float CameraHelpers::Pitch(Quat rotation) { return Elevation(rotation * Axes::Forward); }

float CameraHelpers::Elevation(Vec3 direction) {
    return Degrees(std::atan2(direction.y, std::hypot(direction.x, direction.z)));
}

}  // namespace Halvane
