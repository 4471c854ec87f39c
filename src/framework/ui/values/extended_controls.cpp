#include "framework/ui/values/extended_controls.h"

namespace Halvane {

void ExtendedScrollbar::Describe(Class<ExtendedScrollbar>& c) {
    c.Field<&ExtendedScrollbar::PointerDown>("PointerDown");
    c.Field<&ExtendedScrollbar::PointerUp>("PointerUp");
}

void ExtendedScrollbar::OnPointerDown(PointerEvent& event) {
    Scrollbar::OnPointerDown(event);
    PointerDown.Raise();
}

void ExtendedScrollbar::OnPointerUp(PointerEvent& event) {
    Scrollbar::OnPointerUp(event);
    PointerUp.Raise();
}

void ExtraEventsButton::Describe(Class<ExtraEventsButton>& c) {
    c.Field<&ExtraEventsButton::OnDown>("OnDown");
    c.Field<&ExtraEventsButton::OnUp>("OnUp");
    c.Field<&ExtraEventsButton::OnHold>("OnHold");
}

void ExtraEventsButton::OnPointerDown(PointerEvent& event) {
    Button::OnPointerDown(event);
    if (!IsUsable()) return;
    buttonHold = true;
    OnDown.Raise();
}

void ExtraEventsButton::OnPointerUp(PointerEvent& event) {
    Button::OnPointerUp(event);
    if (!IsUsable()) return;
    buttonHold = false;
    OnUp.Raise();
}

void ExtraEventsButton::OnUpdate() {
    if (buttonHold && Interactable()) OnHold.Raise();
}

void ExtraEventsButton::OnDisable() {
    // A hidden button never hears of the release.
    buttonHold = false;
    Button::OnDisable();
}

}  // namespace Halvane
