/*
 * Adapts the exhibit to the active content state: its light, which objects are seen, the
 * magazine's load and the distance of the camera. Each component gets the new index in its own
 * OnStateChanged and compares it with the one it cares about. HallLight and MagazineInState read
 * the original values at their first change, before they overwrite them, so that they can go back.
 * FitInView also watches each frame until it has a first view to measure the visitor's zoom
 * against.
 */
#include "product/info_mode/scene_states.h"

#include "engine/device/screen.h"
#include "engine/render/backdrop.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "framework/info_markers/info_marker.h"
#include "product/camera_control/camera_anchor_controller.h"
#include "product/camera_control/exhibit_framing.h"
#include "product/info_mode/info_mode_state_machine.h"
#include "product/info_mode/x_rays.h"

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
    // Only 1 means day; 0, -1 and -2 all give the night light.
    if (cameras) Apply(index == 1);
}

void HallLight::Apply(bool day) {
    const auto allCameras = cameras->GetComponentsInChildren<Camera>(Inactive::Include);
    const auto backdrops = cameras->GetComponentsInChildren<Backdrop>(Inactive::Include);
    // Runs once, before the loops below write anything; on a later call the night values could
    // already be the day's. The first camera and the first backdrop stand for all, so at night
    // every one gets their values.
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
    // The x-ray view hides the backdrops behind a background of its own.
    for (InfoModeXRaysToggle* xRays : Scenes::FindComponents<InfoModeXRaysToggle>(Inactive::Include))
        xRays->SetDaylight(day);
}

void HideInState::Describe(Class<HideInState>& c) {
    c.Field<&HideInState::state>("state");
    c.Field<&HideInState::hidden>("hidden");
    c.Field<&HideInState::meshes>("meshes");
    c.Method<&HideInState::OnStateChanged>("OnStateChanged");
}

void HideInState::OnStateChanged(int index) {
    // The negative indices never equal a state of 0 or more, so everything is shown while no state
    // is active. With state 1, index 1 hides and 0, -1 or -2 shows.
    for (const Ref<SceneObject>& object : hidden) {
        if (object) object->SetActive(index != state);
    }
    for (const Ref<SceneObject>& object : meshes) {
        if (!object) continue;
        // Switching off the renderer instead of the object keeps the children in view.
        if (Renderer* renderer = object->GetComponent<Renderer>()) renderer->SetEnabled(index != state);
        // What is not seen is not labelled.
        for (InfoMarkerPimoBehImpl* marker : object->GetComponents<InfoMarkerPimoBehImpl>())
            marker->SetEnabled(index != state);
    }
}

void MagazineInState::Describe(Class<MagazineInState>& c) {
    c.Field<&MagazineInState::machine>("machine");
    c.Field<&MagazineInState::state>("state");
    c.Field<&MagazineInState::rounds>("rounds");
    c.Field<&MagazineInState::cartridges>("cartridges");
    c.Method<&MagazineInState::OnStateChanged>("OnStateChanged");
}

void MagazineInState::OnStateChanged(int index) {
    if (!machine) return;
    // Must be read before the first FitMagazine, or it would give back the size fitted here
    // instead of the weapon's own. Zero means that it is not kept yet.
    if (!own) own = machine->MagazineSize();
    index == state ? machine->FitMagazine(rounds, cartridges.Get()) : machine->FitMagazine(own);
}

void FitInView::Describe(Class<FitInView>& c) {
    c.Field<&FitInView::exhibit>("exhibit");
    c.Field<&FitInView::fill>("fill");
    c.Method<&FitInView::OnStateChanged>("OnStateChanged");
}

void FitInView::OnLateUpdate() {
    // Once the scene runs and its camera is placed: how far the view it starts with is from the exhibit.
    const Ref<CameraAnchorController>& flights = CameraAnchorController::Instance;
    // Measures once, and not during a flight, when the distance would be that of a point on the
    // way. If OnStateChanged has framed a view first, there is nothing left to do here.
    if (framed || !exhibit || !flights || flights->isMoving()) return;
    // Without bounds `framed` stays empty, and the next frame tries again.
    if (const std::optional<Bounds> shown = MeshBounds(*exhibit)) {
        framed = {shown->Center(), glm::distance(flights->CurrentCameraPosition(), shown->Center())};
    }
}

// A negative index is passed over without using up `started`; the first real index only sets it,
// and flights begin with the second. A change is also dropped if the orbit view is not active or
// the camera is already flying.
void FitInView::OnStateChanged(int index) {
    if (index < 0 || !std::exchange(started, true)) return;
    const Ref<CameraAnchorController>& flights = CameraAnchorController::Instance;
    const Ref<Camera> camera = Camera::Main();
    const std::optional<Bounds> shown = exhibit ? MeshBounds(*exhibit) : std::nullopt;
    if (!flights || !flights->IsOrbitActive() || flights->isMoving() || !camera || !shown) return;

    const Vec3 look = shown->Center();
    const Vec3 eye = flights->CurrentCameraPosition();
    Vec3 back = eye - look;
    // A vector of no length cannot be normalized, so an eye exactly at the centre backs away along
    // a fixed axis instead.
    back = glm::length(back) > 0 ? glm::normalize(back) : -Axes::Forward;
    // The distance at which the exhibit fills the screen as asked, seen along the present
    // direction. It is then scaled by the zoom, taken from the old centre: framed at 4 and now at
    // 6 is a factor of 1.5, so a fitting distance of 2 becomes 3.
    float distance = FittingDistance(*camera, *shown, LookRotation(-back), fill);
    // The visitor's zoom stays: as much nearer or farther than the framed view as it was.
    if (framed && framed->distance > 0) distance *= glm::distance(eye, framed->look) / framed->distance;
    framed = {look, distance};
    flights->SetPosition(look + back * distance, look);
}

}  // namespace Zarn
