/*
 * Forwards each pointer callback to a SceneEvent without arguments, so what is bound doesn't
 * receive the position or button. Handlers are attached through the public events or through On,
 * which picks one by its Kind.
 */
#pragma once

#include "engine/scene/scene_event.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/ui_rect.h"

namespace Tovra {

/// Offers the pointer events of its object as events that a scene can bind.
class EventTrigger final : public UiBehaviour,
                           public HoverListener,
                           public PressListener,
                           public DragListener {
public:
    // The order is also the index into the array in On, so a new kind needs its event at the same
    // place there.
    enum class Kind {
        PointerEnter,
        PointerExit,
        PointerDown,
        PointerUp,
        PointerClick,
        BeginDrag,
        Drag,
        EndDrag
    };

    static void Describe(Class<EventTrigger>& c);

    SceneEvent<>& On(Kind kind);

    SceneEvent<> pointerEnter, pointerExit, pointerDown, pointerUp, pointerClick, beginDrag, drag, endDrag;

private:
    void OnPointerEnter(PointerEvent&) override { pointerEnter.Raise(); }
    void OnPointerExit(PointerEvent&) override { pointerExit.Raise(); }
    void OnPointerDown(PointerEvent&) override { pointerDown.Raise(); }
    void OnPointerUp(PointerEvent&) override { pointerUp.Raise(); }
    void OnPointerClick(PointerEvent&) override { pointerClick.Raise(); }
    // While no drag event is heard, the search for a drag target passes this component by, and a
    // parent such as a list can take the drag.
    bool TakesDrags() const override;
    void OnBeginDrag(PointerEvent&) override { beginDrag.Raise(); }
    void OnDrag(PointerEvent&) override { drag.Raise(); }
    void OnEndDrag(PointerEvent&) override { endDrag.Raise(); }
};

}  // namespace Tovra
