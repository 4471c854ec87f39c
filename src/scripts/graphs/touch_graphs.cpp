/*
 * Turns touch input into camera actions that are looked up by name, so the joystick doesn't need
 * to know which camera is active. Drags become rotation and held buttons become movement. While
 * any of them is held, a cursor lock is held with it, and SetHold keeps locks and flags in step.
 * Leaving a mode or disabling the host gives the locks back.
 */
#include "scripts/graphs/touch_graphs.h"

#include "scripts/nodes/control_events.h"

namespace Zarn {
namespace {

constexpr std::string_view Mechanic = "Halvane.Cameras.InteractiveCameraMechanic";

using FreeTouch = Nodra_HandleFreeTouch;

}  // namespace

Nodra_VirtualJoystick::Nodra_VirtualJoystick() {
    Nodes({&fly, &walk, &cursor, &density, &action});

    for (Event<>* entered : {&fly.OnActivate, &walk.OnActivate})
        entered->Subscribe(this, [this] { ShowJoystick(true); });
    for (Event<>* left : {&fly.OnDeactivate, &walk.OnDeactivate})
        left->Subscribe(this, [this] { ShowJoystick(false); });

    owner.On(&FreeTouch::OnTouchBegin, [this](FreeTouch::Arguments) { SetHold(RotationProcessing, true); });
    owner.On(&FreeTouch::OnTouchMove, [this](FreeTouch::Arguments touch) { Turn(touch.Delta); });
    owner.On(&FreeTouch::OnTouchEnd, [this](FreeTouch::Arguments) { SetHold(RotationProcessing, false); });

    WireButton(ButtonUp, upHeld, 1);
    WireButton(ButtonDown, downHeld, -1);
}

// The handlers keep a reference to held, so it must be a member that lives as long as the graph.
// The direction is passed on as the action's value: 1 for up, -1 for down.
void Nodra_VirtualJoystick::WireButton(ObjectVariable& button, bool& held, float direction) {
    using Events = Nodra_QuilTouchButtonEvents;
    button.On(&Events::ClickDown, [this, &held] { SetHold(held, true); });
    button.On(&Events::ClickHold, [this, direction] { action.Call(Mechanic, "MoveForwardBack", direction); });
    button.On(&Events::ClickUp, [this, &held] { SetHold(held, false); });
}

void Nodra_VirtualJoystick::ShowJoystick(bool shown) {
    joystick.SetActive(shown);
    if (shown) return;
    // A button that is hidden never reports its release.
    SetHold(upHeld, false);
    SetHold(downHeld, false);
}

void Nodra_VirtualJoystick::Turn(Vec2 delta) {
    // Moves count only between a begin and an end. If the host was disabled during a drag, the
    // flag is cleared and the rest of that drag turns nothing.
    if (!RotationProcessing) return;
    // With the default multiplier of 0.06 and a density coefficient of 1, a drag of 100 pixels to
    // the side gives a turn of 6.
    const Vec2 turn = delta * Touch_Rotation_Multiplier * PositiveMoveCoefficient;
    action.Call(Mechanic, "RotateLeftRight", turn.x);
    // If the first action wasn't found, the second isn't tried, which spares the log a possible
    // second error for the same move.
    if (action.Out()) action.Call(Mechanic, "RotateUpDown", turn.y);
}

void Nodra_VirtualJoystick::OnDisable() {
    // No end or release may arrive once the host is disabled, so all three holds are dropped here.
    for (bool* hold : {&RotationProcessing, &upHeld, &downHeld}) SetHold(*hold, false);
}

void Nodra_VirtualJoystick::SetHold(bool& hold, bool held) {
    // The lock is touched only when the flag changes: a repeated press takes no second lock, and
    // dropping a hold that isn't held releases nothing. With both buttons down, two locks are
    // taken, and letting go of one leaves the other.
    if (std::exchange(hold, held) != held) held ? cursor.Lock() : cursor.Unlock();
}

Nodra_OrbitViewTouch::Nodra_OrbitViewTouch() {
    for (const auto event : {&FreeTouch::OnTouchBegin, &FreeTouch::OnTouchMove, &FreeTouch::OnTouchEnd}) {
        owner.On(event, [this](FreeTouch::Arguments touch) { lastTouch = touch; });
    }
}

void Nodra_VirtualJoystick_Component::Describe(Class<Nodra_VirtualJoystick_Component>& c) {
    Expose<&Nodra_VirtualJoystick::Touch_Rotation_Multiplier>(c, "Touch_Rotation_Multiplier");
    Expose<&Nodra_VirtualJoystick::ButtonUp>(c, "ButtonUp");
    Expose<&Nodra_VirtualJoystick::ButtonDown>(c, "ButtonDown");
}

}  // namespace Zarn
