/*
 * Lets graphs find, move and aim cameras. Nodes that need the camera manager get it by injection
 * and check for it before use, while the aiming and teleport nodes work on the object they are
 * given. Failures are logged and end in an empty result or no movement, so a graph can go on.
 */
#include "scripts/nodes/camera_nodes.h"

#include "framework/cameras/orbit_view_camera.h"
#include "scripts/nodes/node_checks.h"

namespace Zarn {
namespace {

// The manager deals in HalvaneCamera, which isn't itself a scene component, hence the cast. A
// camera that is no component yields null.
Ref<SceneObject> ObjectOf(const Ref<HalvaneCamera>& camera) {
    const Component* component = camera.As<Component>();
    return component ? &component->Object() : nullptr;
}

}  // namespace

void NodraAct_OrbitViewCameraSetTarget::SetTarget(Ref<SceneObject> camera, Vec3 target) {
    auto* orbit = Require<OrbitViewCamera>(*this, camera, "Object {0} must have component OrbitViewCamera");
    if (orbit) orbit->SetTarget(target);
}

void NodraAct_CameraTeleport::In(Ref<SceneObject> camera, Vec3 position, Quat rotation) {
    TovraCamera* component = camera ? camera->GetComponent<TovraCamera>() : nullptr;
    // Set on every call, so a failure also clears the success of an earlier one.
    success = component != nullptr;
    if (component) {
        component->Teleport(position, rotation);
    } else {
        // The message tells the two causes apart: an object without the component, or no object at
        // all.
        Log::Error(camera ? "Game object, passed to this socket must contains TovraCamera component"
                          : "Game object, that contains tovra camera must be passed to this socket");
    }
}

void CameraManagerNode::Describe(Class<CameraManagerNode>& c) {
    c.Inject<&CameraManagerNode::cameraManager>("cameraManager");
}

Ref<HalvaneCamera> CameraManagerNode::ActiveCamera() const {
    if (!HasService(*this, cameraManager)) return nullptr;
    // Just logs: the empty reference is still returned, and callers must test for it.
    if (!cameraManager->ActiveCamera()) Log::Error("No camera component found");
    return cameraManager->ActiveCamera();
}

void NodraAct_HalvaneCameraInitializer::In(Ref<SceneObject>& camera, std::string_view cameraName) {
    // A camera that is already assigned wins over the name, so the search is skipped and a wrong
    // name goes unreported. If the search fails, the variable stays empty and a later call tries
    // again.
    if (camera || !HasService(*this, cameraManager)) return;
    camera = ObjectOf(cameraManager->FindCameraByName(cameraName));
    if (!camera) {
        Log::Error("Halvane Camera Initializer: Camera with name '{0}' not registered in camera manager",
                   cameraName);
    }
}

Ref<SceneObject> NodraAct_GetActiveCamera::In() { return ObjectOf(ActiveCamera()); }

Ref<Camera> NodraAct_GetActiveCameraComponent::In() {
    const Ref<HalvaneCamera> active = ActiveCamera();
    // Null can mean that no camera is active or that the active one has no Camera component; the
    // error is logged just for the former.
    return active ? active->FindComponent<Camera>() : nullptr;
}

}  // namespace Zarn
