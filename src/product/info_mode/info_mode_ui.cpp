/*
 * Links the on-screen controls with the weapon in both directions. Presses go through
 * InfoModeStateMachine::Instance and are partly reported to analytics, while the machine calls
 * InfoModeUI to show the count and the mode. Two further components follow the weapon by
 * themselves, one waiting for it to rest and one turning it. Instance must be set before any of
 * them is used.
 */
#include "product/info_mode/info_mode_ui.h"

#include "product/info_mode/info_mode_state_machine.h"
#include "product/services/analytics.h"

namespace Zarn {

void InfoModeUI::Describe(Class<InfoModeUI>& c) {
    c.Field<&InfoModeUI::SingleShotButton>("SingleShotButton");
    c.Field<&InfoModeUI::MultyShotButton>("MultyShotButton");
    c.Field<&InfoModeUI::ReloadButton>("ReloadButton");
    c.Field<&InfoModeUI::BulletsText>("BulletsText");
}

void InfoModeUI::Init(InfoModeStateMachine& machine) {
    Machine = machine;
    // Without automatic fire there is no mode to choose, so both buttons go. ShowMode makes the
    // same test and never brings them back.
    if (machine.HasAutomaticFire()) return;
    SingleShotButton->SetActive(false);
    MultyShotButton->SetActive(false);
}

void InfoModeUI::SetBullets(float currentBullets, float maxBullets) {
    BulletsText->SetText(Format("{0}/{1}", currentBullets, maxBullets));
}

void InfoModeUI::ShowMode(bool automatic) {
    if (!Machine->HasAutomaticFire()) return;
    // The button on show is the one for the other mode: in automatic mode, the visitor sees the
    // single-shot button.
    SingleShotButton->SetActive(automatic);
    MultyShotButton->SetActive(!automatic);
}

void InfoModeUIHelper::Describe(Class<InfoModeUIHelper>& c) {
    c.Method<&InfoModeUIHelper::ShootClick>("ShootClick");
    c.Method<&InfoModeUIHelper::ShootHold>("ShootHold");
    c.Method<&InfoModeUIHelper::ShootRelease>("ShootRelease");
    c.Method<&InfoModeUIHelper::Reload>("Reload");
    c.Method<&InfoModeUIHelper::ToggleXRays>("ToggleXRays");
    c.Method<&InfoModeUIHelper::SetSingleShot>("SetSingleShot");
    c.Method<&InfoModeUIHelper::SetMultyShot>("SetMultyShot");
}

void InfoModeUIHelper::ShootClick() {
    InfoModeStateMachine::Instance->ShootClick();
    // Sent whether or not the machine accepted the command, so it counts presses and not shots.
    SendWeaponEvent("fire");
}

void InfoModeUIHelper::ShootHold() { InfoModeStateMachine::Instance->ShootHold(); }

void InfoModeUIHelper::ShootRelease() { InfoModeStateMachine::Instance->ShootRelease(); }

void InfoModeUIHelper::Reload() {
    InfoModeStateMachine::Instance->Reload();
    SendWeaponEvent("reload");
}

void InfoModeUIHelper::ToggleXRays() {
    InfoModeStateMachine::Instance->ToggleXRays();
    SendWeaponEvent("x-ray");
}

void InfoModeUIHelper::SetSingleShot() { InfoModeStateMachine::Instance->SetSingleShot(); }

void InfoModeUIHelper::SetMultyShot() {
    InfoModeStateMachine::Instance->SetMultyShot();
    SendWeaponEvent("autoFireMode");
}

void ShowWhenWeaponRests::Describe(Class<ShowWhenWeaponRests>& c) {
    c.Field<&ShowWhenWeaponRests::panel>("panel");
}

// Asks at each update, and makes the swap at the first one that finds no shot, burst or reload
// under way.
void ShowWhenWeaponRests::OnUpdate() {
    if (InfoModeStateMachine::Instance->IsActing()) return;
    panel->SetActive(true);
    Object().SetActive(false);
}

void WeaponAutoRotation::Describe(Class<WeaponAutoRotation>& c) {
    c.Field<&WeaponAutoRotation::RotationSpeed>("RotationSpeed");
    c.Method<&WeaponAutoRotation::OnClick>("OnClick");
}

// The machine sets Instance in its OnCreate. The object is kept, so a machine created later does
// not change what turns.
void WeaponAutoRotation::OnStart() { toRotate = InfoModeStateMachine::Instance->Object(); }

void WeaponAutoRotation::OnClick() {
    isRotating = !isRotating;
    // Only switching the rotation on is reported.
    if (isRotating) SendWeaponEvent("autoRotation");
}

void WeaponAutoRotation::OnUpdate() {
    if (!isRotating) return;
    // Scaling by the frame time keeps the pace the same at any frame rate: a speed of 20 over 0.05
    // seconds turns by 1. The axis is this object's up, not the weapon's.
    const Quat turn = AngleAxis(RotationSpeed * Time::Delta(), Object().Up());
    // Normalizing keeps rounding errors from building up in the quaternion over many frames.
    toRotate->SetRotation(glm::normalize(turn * toRotate->Rotation()));
}

}  // namespace Zarn
