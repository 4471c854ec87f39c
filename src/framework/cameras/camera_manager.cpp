/*
 * Keeps track of the scene's cameras, makes one of them active and relays their render events.
 * Switch builds on SetActiveCamera and can carry the old pose over to the new camera.
 */
#include "framework/cameras/camera_manager.h"

#include "engine/render/camera.h"

namespace Halvane {

Camera* CameraManager::ViewCamera() const {
    Camera* own = ActiveCamera() ? ActiveCamera()->FindComponent<Camera>() : nullptr;
    return own ? own : Camera::Main().Get();
}

void CameraManager::Switch(HalvaneCamera* camera, bool setSamePosition) {
    // Read before SetActiveCamera replaces it, or the old pose would be lost.
    const Ref<HalvaneCamera> previous = ActiveCamera();
    SetActiveCamera(camera);
    if (setSamePosition && previous && camera) camera->Teleport(previous->Position(), previous->Rotation());
}

HalvaneCamera* CameraManager::FindCameraByName(std::string_view camName) const {
    for (const Ref<HalvaneCamera>& camera : Cameras()) {
        // Skips references that have become empty; among equal names the first registered wins.
        if (camera && camera->Name() == camName) return camera.Get();
    }
    return nullptr;
}

void CameraManagerImplementation::SetActiveCamera(HalvaneCamera* camera) {
    if (camera == activeCamera.Get()) return;
    // activeCamera already holds the new camera when either SetActive runs, so a call back with
    // that camera returns at the check above.
    if (const Ref<HalvaneCamera> previous = std::exchange(activeCamera, camera)) previous->SetActive(false);
    if (camera) camera->SetActive(true);
}

void CameraManagerImplementation::RegisterCamera(HalvaneCamera& camera) {
    // A second registration would list the camera twice and subscribe to its events again.
    if (std::ranges::count(cameras, Ref<HalvaneCamera>(camera)) != 0) return;
    cameras.emplace_back(camera);
    camera.PreCull.Subscribe(this, &CameraManagerImplementation::RelayPreCull);
    camera.PreRender.Subscribe(this, &CameraManagerImplementation::RelayPreRender);
    camera.PostRender.Subscribe(this, &CameraManagerImplementation::RelayPostRender);
}

void CameraManagerImplementation::UnregisterCamera(HalvaneCamera& camera) {
    if (std::erase(cameras, Ref<HalvaneCamera>(camera)) == 0) return;
    for (auto* event : {&camera.PreCull, &camera.PreRender, &camera.PostRender}) event->Unsubscribe(this);
}

}  // namespace Halvane
