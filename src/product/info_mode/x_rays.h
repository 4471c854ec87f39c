#pragma once

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "product/prelude.h"

namespace Zarn {

/// The scene's x-ray materials.
class XRaysMaterial final : public Component {
public:
    static void Describe(Class<XRaysMaterial>& c);

    static inline Ref<XRaysMaterial> Instance;

    Materials XRayInnerMaterial;
    Materials XRayOuterMaterial;

private:
    void OnCreate() override { Instance = this; }
};

/// Gives its object's renderer the x-ray materials that the object's tag asks for, and its own back.
class XRaysHelper final : public Component {
public:
    static constexpr std::string_view InnerXrayTagName = "InnerXRay1";
    static constexpr std::string_view OuterXrayTagName = "OuterXRay";

    void SetXRay();
    void SetNormal();

private:
    void OnCreate() override;

    Ref<Renderer> rend;
    Materials oldMaterial;
};

/// Turns an object that is not a part of the weapon to glass with each switch to the x-ray view.
class XRaysPrefabHelper final : public Component {
private:
    void OnCreate() override;
    void OnXRayToggled(bool isOn);

    Ref<Renderer> rend;
    Materials oldMaterial;
};

/// Switches the renderers below it, the cameras and their backgrounds between the two views.
class InfoModeXRaysToggle final : public Component {
public:
    static void Describe(Class<InfoModeXRaysToggle>& c);

    void SetXRay() { Show(true); }
    void SetNormal() { Show(false); }
    /// By day the x-ray view's background is lighter too, as the hall is, whether it is shown now or later.
    void SetDaylight(bool day);

private:
    void OnCreate() override;
    void Show(bool xRay);
    Color Background() const { return daylight ? DayColorToSet : ColorToSet; }

    /// Those that the scene leaves out are looked up, which finds them only while they are active.
    Ref<SceneObject> OrbitViewCameraObject;
    Ref<SceneObject> FlyCameraObject;
    Ref<SceneObject> NormalMovement;
    Ref<SceneObject> XRaysMovement;
    Color ColorToSet{0, 0, 0, 1};
    Color DayColorToSet{0.2f, 0.27f, 0.36f, 1};
    bool daylight = false;
    bool shown = false;

    std::vector<Ref<XRaysHelper>> helpers;
    Color normalColor = Camera::DefaultBackground;
};

}  // namespace Zarn
