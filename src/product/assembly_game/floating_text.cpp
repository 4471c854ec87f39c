/*
 * Puts text labels on a world-space canvas and keeps each one by its part. The manager looks up
 * the canvas and creates an optional set of markers, hides both, and later toggles them together.
 * FloatingDetailText copies the label template onto that canvas and hands the followed object to a
 * DetailsPositionHelper, which places the label anew in each update.
 */
#include "product/assembly_game/floating_text.h"

#include "engine/scene/scene_file.h"
#include "engine/ui/graphics/text.h"
#include "framework/cameras/camera_manager.h"
#include "product/assembly_game/ui_helper.h"
#include "product/info_mode/objects_finder.h"
#include "product/services/analytics.h"

namespace Zarn {

void FloatingTextManager::Describe(Class<FloatingTextManager>& c) {
    c.Field<&FloatingTextManager::FloatingTextPrefab>("FloatingTextPrefab");
    c.Field<&FloatingTextManager::SceneInfoMarkersPrefab>("SceneInfoMarkersPrefab");
    c.Method<&FloatingTextManager::SwitchText>("SwitchText");
}

void FloatingTextManager::OnCreate() {
    Instance = this;
    worldCanvas = ObjectsFinder::FindWorldSpaceCanvas();
    if (worldCanvas) worldCanvas->SetActive(false);
    // An empty path means no markers: the instance stays null and SwitchText passes over it.
    if (SceneInfoMarkersPrefab.empty()) return;
    SceneInfoMarkersInstance = Instantiate(SceneInfoMarkersPrefab);
    SceneInfoMarkersInstance->SetActive(false);
}

void FloatingTextManager::SwitchText() {
    for (const Ref<SceneObject>& labels : {worldCanvas, SceneInfoMarkersInstance}) {
        // Each is flipped from its own state; they stay in step because both were hidden in
        // OnCreate.
        if (labels) labels->SetActive(!labels->ActiveSelf());
    }
    SendWeaponEvent("labels");
}

void FloatingDetailText::Init(SceneObject& reference, const std::string& text) {
    // The manager's OnCreate must have run before this, since it sets Instance and finds the
    // canvas.
    const FloatingTextManager& manager = *FloatingTextManager::Instance;
    SpawnedObject = Instantiate(manager.FloatingTextPrefab, manager.WorldCanvas());
    SpawnedObject->SetName("Detail " + text);
    SpawnedObject->SetPosition(reference.Position());
    // A helper that the template already carries is reused, with its own offset and side labels;
    // only the source differs from label to label.
    SpawnedObject->GetOrAddComponent<DetailsPositionHelper>().Source = reference;
    for (const char* side : {"LeftText", "RightText"}) {
        // Both sides get the same text, because the helper shows just one of them at a time. A
        // side that the template lacks is skipped.
        if (SceneObject* label = SpawnedObject->Find(side)) label->GetOrAddComponent<Text>().SetText(text);
    }
}

void FloatingDetailText::DestroyMe() {
    // Removes the spawned label only; this component and its object stay.
    if (SpawnedObject) SpawnedObject->Destroy();
}

void DetailsPositionHelper::Describe(Class<DetailsPositionHelper>& c) {
    c.Inject<&DetailsPositionHelper::cameraManager>("cameraManager");
    c.Field<&DetailsPositionHelper::Source>("Source");
    c.Field<&DetailsPositionHelper::DeltaPos>("DeltaPos");
    c.Field<&DetailsPositionHelper::LeftText>("LeftText");
    c.Field<&DetailsPositionHelper::RightText>("RightText");
}

void DetailsPositionHelper::OnUpdate() {
    HalvaneCamera* active = cameraManager->ActiveCamera();
    if (!active) return;
    const Camera* view = active->FindComponent<Camera>();
    // If the active camera has no live Camera component, the movement camera gives the view
    // direction instead.
    if ((!view || !view->IsLive()) && UIHelper::Instance) view = UIHelper::Instance->MovementCamera();
    // Without a source there is nothing to keep to, and adding the offset in each frame would carry it off.
    if (view && Source)
        Object().SetPosition(Source->Position() + LookRotation(view->Object().Forward()) * DeltaPos);

    // Compares world x, whatever way the camera faces: a camera at x = 3 and a label at x = 1 show
    // the left text, and equal values show the right one.
    const bool left = active->Position().x > Object().Position().x;
    LeftText->SetActive(left);
    RightText->SetActive(!left);
}

}  // namespace Zarn
