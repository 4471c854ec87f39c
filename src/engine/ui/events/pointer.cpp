/*
 * Follows one finger or mouse button and turns its movement into hover, press, click and drag
 * calls. MoveTo updates the position and the hovered object, Press fixes the targets of the press
 * and the drag, and Release tells both and forgets them. The same event object goes to the
 * listeners throughout and carries the state between calls.
 */
#include "engine/ui/events/pointer.h"

#include <algorithm>

#include "engine/ui/events/listeners.h"
#include "engine/ui/events/raycast.h"

namespace Tovra {
namespace {

// Unlike FindListening, this asks TakesDrags, so a text field that isn't being edited leaves the
// drag to a parent.
SceneObject* FindDraggable(SceneObject* start) {
    for (; start; start = start->Parent()) {
        for (const auto& component : start->Components()) {
            const auto* listener = dynamic_cast<DragListener*>(component.get());
            if (listener && component->IsLive() && listener->TakesDrags()) return start;
        }
    }
    return nullptr;
}

}  // namespace

void Pointer::MoveTo(Vec2 position, float dragThreshold) {
    // Needs the old position, so it comes before the assignment.
    event.delta = down ? position - event.position : Vec2(0);
    event.position = position;
    Hover(UiRaycast::First(position));
    if (!dragged || event.delta == Vec2(0)) return;

    const bool farEnough = glm::distance(position, event.pressPosition) >= dragThreshold;
    // With a threshold of 10, a move by (6, 8) is exactly far enough. Once begun, the drag goes on
    // even if the pointer returns, and the move that begins it also sends OnDrag.
    if (!event.dragging && (farEnough || !event.useDragThreshold)) BeginDrag();
    if (event.dragging) Notify<DragListener>(dragged, [this](auto& listener) { listener.OnDrag(event); });
}

void Pointer::Press() {
    down = true;
    event.pressPosition = event.position;
    event.useDragThreshold = true;
    // Both targets are found before any listener runs, since OnPointerDown may change the objects.
    pressed = FindListening<PressListener>(Hovered());
    dragged = FindDraggable(Hovered());
    Notify<PressListener>(pressed, [this](auto& listener) { listener.OnPointerDown(event); });
    Notify<DragListener>(dragged, [this](auto& listener) { listener.OnPotentialDrag(event); });
}

void Pointer::Release(bool mayClick) {
    down = false;
    const Ref<SceneObject> target = std::exchange(pressed, nullptr);
    // Decided before OnPointerUp, whose listeners may change what lies under the pointer.
    const bool clicks = mayClick && FindListening<PressListener>(Hovered()) == target.Get();
    Notify<PressListener>(target, [this](auto& listener) { listener.OnPointerUp(event); });
    if (clicks) Notify<PressListener>(target, [this](auto& listener) { listener.OnPointerClick(event); });
    if (event.dragging) Notify<DragListener>(dragged, [this](auto& listener) { listener.OnEndDrag(event); });
    event.dragging = false;
    dragged = nullptr;
}

void Pointer::Hover(SceneObject* object) {
    // A null Hovered() can also mean that the object was destroyed. Its parents are then still in
    // entered and must hear the exit.
    if (object == Hovered() && (object || entered.empty())) return;
    event.hovered = object;
    if (!event.IsPrimary()) return;

    const std::vector<Ref<SceneObject>> before = std::exchange(entered, {});
    for (; object; object = object->Parent()) entered.emplace_back(object);
    for (const Ref<SceneObject>& left : before) {
        // Parents shared by the old and new object hear nothing, so moving between two children
        // never leaves their parent.
        if (std::ranges::count(entered, left) > 0) continue;
        Notify<HoverListener>(left, [this](auto& listener) { listener.OnPointerExit(event); });
    }
    // Walks a copy, because a listener that leads back into Hover would replace entered.
    for (const Ref<SceneObject>& reached : std::vector(entered)) {
        if (std::ranges::count(before, reached) > 0) continue;
        Notify<HoverListener>(reached, [this](auto& listener) { listener.OnPointerEnter(event); });
    }
}

void Pointer::BeginDrag() {
    event.dragging = true;
    Notify<DragListener>(dragged, [this](auto& listener) { listener.OnBeginDrag(event); });
    // Dragging a list by one of its buttons must not click that button.
    if (pressed != dragged) {
        // Clearing pressed here means that Release finds no target, and so sends neither a second
        // OnPointerUp nor a click.
        Notify<PressListener>(std::exchange(pressed, nullptr),
                              [this](auto& listener) { listener.OnPointerUp(event); });
    }
}

}  // namespace Tovra
