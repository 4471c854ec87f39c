/*
 * Switches a model between its normal and its x-ray look by swapping shared materials, toggling
 * the movement objects and recolouring camera backgrounds. InfoModeXRaysToggle gives each renderer
 * below it an XRaysHelper and drives these from Show(), while XRaysPrefabHelper follows the
 * InfoModeStateMachine event by itself. Both helpers save the original materials in OnCreate, so
 * that has to run before the first switch, and XRaysMaterial::Instance has to be set before the
 * x-ray look is asked for.
 */
#include "product/info_mode/x_rays.h"

#include "product/info_mode/info_mode_state_machine.h"
#include "product/info_mode/objects_finder.h"

namespace Zarn {

void XRaysMaterial::Describe(Class<XRaysMaterial>& c) {
    c.Field<&XRaysMaterial::XRayInnerMaterial>("XRayInnerMaterial");
    c.Field<&XRaysMaterial::XRayOuterMaterial>("XRayOuterMaterial");
}

void XRaysHelper::OnCreate() {
    // Used without a null test, because InfoModeXRaysToggle adds this component to objects that
    // have a Renderer.
    rend = Object().GetComponent<Renderer>();
    oldMaterial = rend->SharedMaterials();
}

void XRaysHelper::SetXRay() {
    // An object with neither tag keeps the materials it has.
    if (Object().Tag() == InnerXrayTagName)
        rend->SetSharedMaterials(XRaysMaterial::Instance->XRayInnerMaterial);
    if (Object().Tag() == OuterXrayTagName)
        rend->SetSharedMaterials(XRaysMaterial::Instance->XRayOuterMaterial);
}

void XRaysHelper::SetNormal() { rend->SetSharedMaterials(oldMaterial); }

void XRaysPrefabHelper::OnCreate() {
    rend = Object().GetComponent<Renderer>();
    if (rend) oldMaterial = rend->SharedMaterials();
    InfoModeStateMachine::OnXRayToggled.Subscribe(this, &XRaysPrefabHelper::OnXRayToggled);
}

void XRaysPrefabHelper::OnXRayToggled(bool isOn) {
    if (rend) rend->SetSharedMaterials(isOn ? XRaysMaterial::Instance->XRayOuterMaterial : oldMaterial);
}

void InfoModeXRaysToggle::Describe(Class<InfoModeXRaysToggle>& c) {
    c.Field<&InfoModeXRaysToggle::OrbitViewCameraObject>("OrbitViewCameraObject");
    c.Field<&InfoModeXRaysToggle::FlyCameraObject>("FlyCameraObject");
    c.Field<&InfoModeXRaysToggle::NormalMovement>("NormalMovement");
    c.Field<&InfoModeXRaysToggle::XRaysMovement>("XRaysMovement");
    c.Field<&InfoModeXRaysToggle::ColorToSet>("ColorToSet");
    c.Field<&InfoModeXRaysToggle::DayColorToSet>("DayColorToSet");
}

void InfoModeXRaysToggle::OnCreate() {
    if (!OrbitViewCameraObject) OrbitViewCameraObject = ObjectsFinder::FindOrbitViewCameraObject();
    if (!FlyCameraObject) FlyCameraObject = ObjectsFinder::FindFlyCameraObject();
    if (!NormalMovement) NormalMovement = ObjectsFinder::FindMovementCamera();
    if (!XRaysMovement) XRaysMovement = ObjectsFinder::FindXrayMovementObject();
    for (const Renderer* renderer : Object().GetComponentsInChildren<Renderer>()) {
        helpers.emplace_back(renderer->Object().AddComponent<XRaysHelper>());
    }
    // The fly camera's colour becomes the normal background of the orbit camera too. Without a fly
    // camera, normalColor stays at Camera::DefaultBackground.
    if (const Camera* camera = FlyCameraObject ? FlyCameraObject->GetComponent<Camera>() : nullptr) {
        normalColor = camera->backgroundColor;
    }
    SetNormal();
}

void InfoModeXRaysToggle::SetDaylight(bool day) {
    daylight = day;
    // This camera is coloured here because Show() recolours just the orbit and fly cameras;
    // calling Show(true) again brings those up to date when the x-ray view is on.
    if (Camera* camera = XRaysMovement ? XRaysMovement->GetComponent<Camera>() : nullptr)
        camera->backgroundColor = Background();
    if (shown) Show(true);
}

void InfoModeXRaysToggle::Show(bool xRay) {
    shown = xRay;
    for (const Ref<XRaysHelper>& helper : helpers) {
        if (helper) xRay ? helper->SetXRay() : helper->SetNormal();
    }
    if (NormalMovement) NormalMovement->SetActive(!xRay);
    if (XRaysMovement) XRaysMovement->SetActive(xRay);
    for (const Ref<SceneObject>& object : {OrbitViewCameraObject, FlyCameraObject}) {
        if (!object) continue;
        if (SceneObject* plane = object->Find("Plane")) plane->SetActive(!xRay);
        if (auto* camera = object->GetComponent<Camera>())
            camera->backgroundColor = xRay ? Background() : normalColor;
    }
}

}  // namespace Zarn
