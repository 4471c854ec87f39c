/*
 * Starts flights back to the weapon and toggles between orbit and fly camera, all through the
 * shared CameraAnchorController. A click on the weapon button either lets a running assembly
 * action set the camera or works out a pose here and passes it to SetPosition. The other classes
 * listen to the controller's start and stop events and make their controls rest in between. Both
 * the pose search and the toggle give way while a flight is under way.
 */
#include "product/camera_control/camera_buttons.h"

#include "product/assembly_game/action_starter.h"
#include "product/camera_control/walking.h"
#include "product/info_mode/info_mode_state_machine.h"
#include "product/services/analytics.h"

namespace Zarn {
namespace {

constexpr float NearestComfortable = 7;
constexpr float FarthestComfortable = 9;
constexpr int MostAdjustments = 31;

}  // namespace

void BackToWeaponMove::Describe(Class<BackToWeaponMove>& c) {
    c.Name("Zarn.Controllers.BackToWeaponMove");
    c.Inject<&BackToWeaponMove::uiSettings>("uiSettings");
    c.Method<&BackToWeaponMove::ClickButton>("ClickButton");
}

void BackToWeaponMove::OnStart() {
    if (InfoModeStateMachine::Instance) weaponObject = InfoModeStateMachine::Instance->Object().Position();
}

void BackToWeaponMove::ClickButton() {
    if (uiSettings->UiLocked()) return;
    OnClick();
    FindTarget();
    if (TaWeaponID::Instance) SendWeaponEvent("back2object");
}

// An activated assembly action frames its own step; otherwise the view keeps its direction and
// only its distance is corrected.
void BackToWeaponMove::FindTarget() {
    const Ref<ActionStarter>& game = ActionStarter::Instance;
    game && game->ActivatedAction() ? game->SetCamera() : FindDistance();
}

void BackToWeaponMove::FindDistance() {
    CameraAnchorController& flights = *CameraAnchorController::Instance;
    if (flights.isMoving()) return;
    const Ref<ActionStarter>& game = ActionStarter::Instance;
    // A walker goes back to where walks start.
    if (const Ref<WalkingStage>& stage = WalkingStage::Instance; stage && stage->Walking()) {
        const CameraView view = stage->StandingView(flights.CurrentCameraPosition());
        return flights.SetPosition(view.eye, view.look);
    }
    const Vec3 look = OrbitViewTarget().value_or(game ? game->Object().Position() : weaponObject);

    // Scaling the offset keeps the direction of view. From 20 units it goes 15, 11.25, 8.44 and
    // stops; from 2 units six steps of 1.25 reach 7.63. The cap ends the loop for an offset of
    // zero, which scaling cannot change.
    Vec3 offset = flights.CurrentCameraPosition() - look;
    for (int i = 0; i < MostAdjustments; ++i) {
        const float distance = glm::length(offset);
        if (distance >= NearestComfortable && distance <= FarthestComfortable) break;
        offset *= distance < NearestComfortable ? 1.25f : 0.75f;
    }
    flights.SetPosition(look + offset, look);
}

void OrbitFlySwitch::Describe(Class<OrbitFlySwitch>& c) { c.Method<&OrbitFlySwitch::OnClick>("OnClick"); }

void OrbitFlySwitch::OnStart() {
    Controller = CameraAnchorController::Instance;
    currentToggle = Object().GetComponent<Toggle>();
    Controller->OnStartMoving.Subscribe(this, [this] { currentToggle->SetInteractable(false); });
    Controller->OnStopMoving.Subscribe(this, [this] { currentToggle->SetInteractable(true); });
    StartRoutine(SwitchOnIfAsked());
}

Routine OrbitFlySwitch::SwitchOnIfAsked() {
    // The request is read only after two frames, so one made meanwhile still counts, and the
    // exchange clears it so that it is served once.
    co_await NextFrame{};
    co_await NextFrame{};
    if (std::exchange(Controller->ShouldSwitch, false)) currentToggle->SetIsOn(true);
}

void OrbitFlySwitch::OnClick() {
    if (!Controller->isMoving()) Controller->SwitchCameras();
}

void RestDuringFlights::Describe(Class<RestDuringFlights>&) {}

void RestDuringFlights::OnStart() {
    const Ref<CameraAnchorController>& flights = CameraAnchorController::Instance;
    if (!flights) return;
    flights->OnStartMoving.Subscribe(this, [this] { Rest(true); });
    flights->OnStopMoving.Subscribe(this, [this] { Rest(false); });
}

void RestDuringFlights::Rest(bool resting) {
    // Inactive controls are included, so that a panel opened in mid-flight is at rest too.
    for (Selectable* control : Object().GetComponentsInChildren<Selectable>(Inactive::Include)) {
        control->SetInteractable(!resting);
    }
}

}  // namespace Zarn
