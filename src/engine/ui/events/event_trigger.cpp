/*
 * Registers the trigger's events by name, looks them up by Kind, and claims drags only when
 * something listens for them.
 */
#include "engine/ui/events/event_trigger.h"

#include "engine/reflect/class.h"

namespace Tovra {

void EventTrigger::Describe(Class<EventTrigger>& c) {
    c.Field<&EventTrigger::pointerEnter>("pointerEnter");
    c.Field<&EventTrigger::pointerExit>("pointerExit");
    c.Field<&EventTrigger::pointerDown>("pointerDown");
    c.Field<&EventTrigger::pointerUp>("pointerUp");
    c.Field<&EventTrigger::pointerClick>("pointerClick");
    c.Field<&EventTrigger::beginDrag>("beginDrag");
    c.Field<&EventTrigger::drag>("drag");
    c.Field<&EventTrigger::endDrag>("endDrag");
}

SceneEvent<>& EventTrigger::On(Kind kind) {
    // Must keep the order of Kind, whose number is the index: Drag is 6 and finds drag.
    const std::array events = {&pointerEnter, &pointerExit, &pointerDown, &pointerUp,
                               &pointerClick, &beginDrag,   &drag,        &endDrag};
    // For a number outside the list, at() throws instead of reading past its end.
    return *events.at(static_cast<size_t>(kind));
}

bool EventTrigger::TakesDrags() const { return beginDrag.IsHeard() || drag.IsHeard() || endDrag.IsHeard(); }

}  // namespace Tovra
