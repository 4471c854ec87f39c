#include "product/info_mode/scene_states.h"

#include "engine/render/backdrop.h"
#include "engine/render/camera.h"

namespace Zarn {

void HallLight::Describe(Class<HallLight>& c) {
    c.Field<&HallLight::cameras>("cameras");
    c.Field<&HallLight::dayExposure>("dayExposure");
    c.Field<&HallLight::dayAmbient>("dayAmbient");
    c.Field<&HallLight::dayCenter>("dayCenter");
    c.Field<&HallLight::dayEdge>("dayEdge");
    c.Method<&HallLight::OnStateChanged>("OnStateChanged");
}

void HallLight::OnStateChanged(int index) {
    if (cameras) Apply(index == 1);
}

void HallLight::Apply(bool day) {
    const auto allCameras = cameras->GetComponentsInChildren<Camera>(Inactive::Include);
    const auto backdrops = cameras->GetComponentsInChildren<Backdrop>(Inactive::Include);
    if (!std::exchange(kept, true)) {
        if (!allCameras.empty()) {
            nightExposure = allCameras.front()->exposure;
            nightAmbient = allCameras.front()->ambient;
        }
        if (!backdrops.empty()) {
            nightCenter = backdrops.front()->centerColor;
            nightEdge = backdrops.front()->edgeColor;
        }
    }
    for (Camera* camera : allCameras) {
        camera->exposure = day ? dayExposure : nightExposure;
        camera->ambient = day ? dayAmbient : nightAmbient;
    }
    for (Backdrop* backdrop : backdrops) {
        backdrop->centerColor = day ? dayCenter : nightCenter;
        backdrop->edgeColor = day ? dayEdge : nightEdge;
    }
}

void HideInState::Describe(Class<HideInState>& c) {
    c.Field<&HideInState::state>("state");
    c.Field<&HideInState::hidden>("hidden");
    c.Method<&HideInState::OnStateChanged>("OnStateChanged");
}

void HideInState::OnStateChanged(int index) {
    for (const Ref<SceneObject>& object : hidden) {
        if (object) object->SetActive(index != state);
    }
}

}  // namespace Zarn
