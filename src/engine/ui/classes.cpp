/*
 * Registers the interface's component classes in three groups: basic parts and events, layout, and
 * controls. The lists are written by hand, so a new component class has to be added to one of
 * them.
 */
#include "engine/classes.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/text_input.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/event_trigger.h"
#include "engine/ui/layout/layout_group.h"

namespace Tovra {

void RegisterUiClasses() {
    RegisterClasses<Canvas, UiRect, Image, Mask, Text, EventSystem, EventTrigger>();
    RegisterClasses<ContentSizeFitter, GridLayout, HorizontalLayout, LayoutElement, VerticalLayout>();
    RegisterClasses<Button, Scrollbar, ScrollView, Selectable, Slider, TextInput, Toggle, ToggleGroup>();
}

}  // namespace Tovra
