/*
 * Ties toggles to what they control: a colour, a pair of objects, a background or an object's own
 * activity. ToggleObject subscribes to its toggle in code, while the others offer methods by name
 * for a scene to bind. ResetUI works in two steps, gathering the toggles of its panel in OnStart
 * and switching them off in OnReset.
 */
#include "product/widgets/toggle_widgets.h"

namespace Zarn {

void ToggleColor::Describe(Class<ToggleColor>& c) {
    c.Field<&ToggleColor::on>("on");
    c.Field<&ToggleColor::off>("off");
    c.Method<&ToggleColor::ToggleGraphicColor>("ToggleGraphicColor");
}

void ToggleColor::ToggleGraphicColor(bool toggle) {
    if (Graphic* graphic = Object().GetComponent<Graphic>()) graphic->SetColor(toggle ? on : off);
}

void ToggleObject::Describe(Class<ToggleObject>& c) {
    c.Field<&ToggleObject::objectOn>("objectOn");
    c.Field<&ToggleObject::objectOff>("objectOff");
}

void ToggleObject::OnCreate() {
    Object().RequireComponent<Toggle>().onValueChanged.Subscribe(this, &ToggleObject::Show);
}

// The event reports changes only, so the state at the start is applied by hand; otherwise both
// objects would keep the activity set in the scene until the first change.
void ToggleObject::OnStart() { Show(Object().RequireComponent<Toggle>().IsOn()); }

void ToggleObject::Show(bool isOn) {
    // Either object may be left empty, to show something in one state only.
    if (objectOn) objectOn->SetActive(isOn);
    if (objectOff) objectOff->SetActive(!isOn);
}

void ToggleSwitchBackground::Describe(Class<ToggleSwitchBackground>& c) {
    c.Field<&ToggleSwitchBackground::OnStateBackground>("OnStateBackground");
    c.Field<&ToggleSwitchBackground::OffStateBackground>("OffStateBackground");
    c.Method<&ToggleSwitchBackground::OnToggle>("OnToggle");
}

void ToggleSwitchBackground::SetActiveBackground(Ref<SceneObject> background) {
    // Without this, a repeated state would switch the same object off and on again.
    if (background == activeBackground) return;
    // Only the background remembered here is hidden. At the first call there is none, so the one
    // for the other state must already be inactive in the scene.
    if (activeBackground) activeBackground->SetActive(false);
    activeBackground = background;
    if (activeBackground) activeBackground->SetActive(true);
}

void ToggledObject::Describe(Class<ToggledObject>& c) {
    c.Method<&ToggledObject::OnToggle>("OnToggle");
    c.Method<&ToggledObject::InvertToggle>("InvertToggle");
    c.Method<&ToggledObject::InvertToggleIfInteractable>("InvertToggleIfInteractable");
}

// InvertToggle flips a toggle in any condition; this one leaves a toggle that is not interactable
// as it is.
void ToggledObject::InvertToggleIfInteractable(Toggle& toggle) {
    if (toggle.Interactable()) InvertToggle(toggle);
}

void ResetUI::Describe(Class<ResetUI>& c) {
    c.Field<&ResetUI::panel>("panel");
    c.Method<&ResetUI::OnReset>("OnReset");
}

void ResetUI::OnStart() {
    // Gathered once, so toggles added to the panel later are not reset, and a reset before this
    // has run does nothing.
    for (Toggle* toggle : panel->GetComponentsInChildren<Toggle>()) toggles.push_back(toggle);
}

void ResetUI::OnReset() {
    for (const Ref<Toggle>& toggle : toggles) {
        // A reference may have become null since the start.
        if (toggle) toggle->SetIsOn(false);
    }
}

}  // namespace Zarn
