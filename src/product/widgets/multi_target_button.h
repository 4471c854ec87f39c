#pragma once

#include "engine/ui/controls/button.h"
#include "product/prelude.h"

namespace Zarn {

/// Tints the graphic of its own object with the button's colours, and those below it with colours of its own.
class MultiTargetButtonOptions final : public Behaviour {
public:
    enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

    static void Describe(Class<MultiTargetButtonOptions>& c);

    void DoStateTransition(SelectionState state, bool instant, const Selectable& button);

private:
    Color AltNormal, AltHigh, AltPressed, AltDisabled;
    std::vector<Ref<Graphic>> graphics;  ///< Those that were active at the first transition.
};

/// A button that leaves its tinting to the options on its object.
class MultiTargetButton final : public Button {
private:
    void DoStateTransition(State state, bool instant) override;
};

}  // namespace Zarn
