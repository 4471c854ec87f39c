/*
 * Tints several graphics from one button. The button passes its state change to the options
 * component on the same object, which picks two colours for the state, one from the button's
 * colour block and one of its own, and cross-fades the graphics it has gathered. That list is kept
 * between transitions.
 */
#include "product/widgets/multi_target_button.h"

namespace Zarn {
namespace {

using SelectionState = MultiTargetButtonOptions::SelectionState;

// A state without a case of its own is shown as Normal.
SelectionState ConvertEnum(Selectable::State state) {
    switch (state) {
        case Selectable::State::Highlighted: return SelectionState::Highlighted;
        case Selectable::State::Pressed: return SelectionState::Pressed;
        case Selectable::State::Disabled: return SelectionState::Disabled;
        default: return SelectionState::Normal;
    }
}

}  // namespace

void MultiTargetButtonOptions::Describe(Class<MultiTargetButtonOptions>& c) {
    c.Field<&MultiTargetButtonOptions::AltNormal>("AltNormal");
    c.Field<&MultiTargetButtonOptions::AltHigh>("AltHigh");
    c.Field<&MultiTargetButtonOptions::AltPressed>("AltPressed");
    c.Field<&MultiTargetButtonOptions::AltDisabled>("AltDisabled");
}

void MultiTargetButtonOptions::DoStateTransition(SelectionState state, bool instant,
                                                 const Selectable& button) {
    if (!Object().ActiveInHierarchy()) return;
    if (button.transition != Selectable::Transition::ColorTint) return Log::Info("bad transition");
    if (!button.TargetGraphic()) return;
    // Gathered only while the list is empty, so graphics added under the object later are not
    // picked up as long as it has entries.
    if (graphics.empty()) {
        for (Graphic* graphic : Object().GetComponentsInChildren<Graphic>()) graphics.push_back(graphic);
    }
    // References that have become null must go before the loop dereferences them.
    std::erase(graphics, nullptr);

    const ColorBlock& colors = button.colors;
    const auto index = static_cast<size_t>(state);
    // Both arrays must keep the order of SelectionState: Pressed has the value 2, and so picks
    // colors.pressed here and AltPressed below.
    const Color own = std::array{colors.normal, colors.highlighted, colors.pressed, colors.disabled}[index];
    const Color other = std::array{AltNormal, AltHigh, AltPressed, AltDisabled}[index];
    for (const Ref<Graphic>& graphic : graphics) {
        // The multiplier applies to the button's own graphic alone; the other colours are used as
        // they were set. An instant change is a fade of zero length.
        graphic->CrossFadeColor(&graphic->Object() == &Object() ? own * colors.multiplier : other,
                                instant ? 0 : colors.fadeDuration);
    }
}

void MultiTargetButton::DoStateTransition(State state, bool instant) {
    auto* options = Object().GetComponent<MultiTargetButtonOptions>();
    if (!options) return Log::Error("Forgot to add options for multibuttons");
    options->DoStateTransition(ConvertEnum(state), instant, *this);
}

}  // namespace Zarn
