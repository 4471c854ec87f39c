/*
 * Raises onClick for an accepted click, or for a submit while the button is usable and uncovered.
 */
#include "engine/ui/controls/button.h"

#include "engine/reflect/class.h"

namespace Tovra {

void Button::Describe(Class<Button>& c) { c.Field<&Button::onClick>("onClick"); }

void Button::OnPointerClick(PointerEvent& event) {
    if (Accepts(event)) onClick.Raise();
}

void Button::OnSubmit() {
    if (IsUsable() && IsUncovered()) onClick.Raise();
}

}  // namespace Tovra
