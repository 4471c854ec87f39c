#pragma once

#include "engine/graph_runtime/graph_host.h"
#include "scripts/nodes/action_nodes.h"
#include "scripts/nodes/app_state_nodes.h"
#include "scripts/nodes/mouse_nodes.h"
#include "scripts/nodes/touch_nodes.h"
#include "scripts/nodes/utility_nodes.h"

namespace Zarn {

/// Steers whichever free camera is active: a drag turns it, and two held buttons move it forward and back.
/// The object "VirtualJoystick" is shown in the fly and walk modes.
class Nodra_VirtualJoystick final : public Graph {
public:
    Nodra_VirtualJoystick();

    /// For each pixel of a 300 dpi screen.
    float Touch_Rotation_Multiplier = 0.06f;
    ObjectVariable ButtonUp{*this};
    ObjectVariable ButtonDown{*this};

private:
    void OnEnable() override { PositiveMoveCoefficient = density.Calc(1, false); }
    void OnDisable() override;

    void WireButton(ObjectVariable& button, bool& held, float direction);
    void ShowJoystick(bool shown);
    void Turn(Vec2 delta);
    /// The drag and each button hold the cursor lock once, which is what lets the camera listen.
    void SetHold(bool& hold, bool held);

    ObjectVariable joystick{*this, "VirtualJoystick"};
    float PositiveMoveCoefficient = 1;
    bool RotationProcessing = false;
    bool upHeld = false;
    bool downHeld = false;

    NodraAct_NavigationFlyState fly;
    NodraAct_NavigationWalkState walk;
    Nodra_CursorLocker cursor;
    NodraAct_GetDPIMult density;
    NodraAct_CallActionWithFloatParam action;
};

/// Only records the last touch.
struct Nodra_OrbitViewTouch final : Graph {
    Nodra_OrbitViewTouch();

    Nodra_HandleFreeTouch::Arguments lastTouch{};
};

struct Nodra_VirtualJoystick_Component final : HostOf<Nodra_VirtualJoystick> {
    static void Describe(Class<Nodra_VirtualJoystick_Component>& c);
};

struct Nodra_OrbitViewTouch_Component final : HostOf<Nodra_OrbitViewTouch> {};

}  // namespace Zarn
