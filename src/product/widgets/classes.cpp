/*
 * Hands the component classes of the widgets to RegisterClasses in one list.
 */
#include "product/classes.h"

#include "product/widgets/animated_widgets.h"
#include "product/widgets/clickable.h"
#include "product/widgets/multi_target_button.h"
#include "product/widgets/normalized_slider.h"
#include "product/widgets/small_widgets.h"
#include "product/widgets/text_widgets.h"
#include "product/widgets/toggle_widgets.h"

namespace Zarn {

void RegisterWidgetClasses() {
    // The list is kept by hand: a new widget needs its header above and its name here. The bases
    // Clickable and ClickableInject are listed too, since they are components in their own right
    // with their own Describe.
    RegisterClasses<ChangeTextSize, Clickable, ClickableInject, FadebleElementFadedStart, MouseWording,
                    MultiTargetButton, MultiTargetButtonOptions, NormalizedSlider, ResetDragThreshold,
                    ResetScrollOnEnable, ResetUI, ScrollAnimation, SetActiveOnActivityChange, SetMinFontSize,
                    SetMinFontSizeTarget, SignalAction, SetTopEqualsHeight, TextAutoSize, ToggleColor,
                    ToggledObject, ToggleObject, ToggleSwitchBackground, TriggerUpDownEvent>();
}

}  // namespace Zarn
