#pragma once

#include "engine/ui/controls/toggle.h"
#include "product/camera_control/camera_anchor_controller.h"
#include "product/shell/ui_settings.h"
#include "product/widgets/clickable.h"

namespace Zarn {

/// Brings the view back to the weapon, or to the step that is selected in the assembly game.
class BackToWeaponMove final : public ClickableInject {
public:
    static void Describe(Class<BackToWeaponMove>& c);

    /// Gives the point that the orbit-view graph aims at, and nothing while there is no such graph.
    static inline Delegate<std::optional<Vec3>()> OrbitViewTarget;

    void ClickButton();
    void FindTarget();
    /// Flies along the line to the weapon until it is 7 to 9 units away.
    void FindDistance();

private:
    void OnStart() override;

    std::shared_ptr<UISettings> uiSettings;
    Vec3 weaponObject{0};
};

/// The toggle between orbit and fly camera. It rests during flights.
class OrbitFlySwitch final : public Behaviour {
public:
    static void Describe(Class<OrbitFlySwitch>& c);

    void OnClick();

private:
    void OnStart() override;

    Routine SwitchOnIfAsked();

    Ref<CameraAnchorController> Controller;
    Ref<Toggle> currentToggle;
};

/// Makes every control below its object rest during flights, which would otherwise hand the view back to a
/// camera of another mode.
class RestDuringFlights final : public Behaviour {
public:
    static void Describe(Class<RestDuringFlights>& c);

private:
    void OnStart() override;
    void Rest(bool resting);
};

}  // namespace Zarn
