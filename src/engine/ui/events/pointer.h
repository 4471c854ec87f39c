#pragma once

#include <vector>

#include "engine/ui/events/pointer_event.h"

namespace Tovra {

/// Turns the moves, presses and releases of one finger or mouse button into UI events.
class Pointer {
public:
    explicit Pointer(MouseButton button = MouseButton::Left) { event.button = button; }

    bool IsDown() const { return down; }
    SceneObject* Hovered() const { return event.hovered.Get(); }

    /// Finds what is under the pointer and goes on with its drag, which begins `dragThreshold` pixels from
    /// the press. Only the left button tells hover listeners.
    void MoveTo(Vec2 position, float dragThreshold);
    void Press();
    void Release(bool mayClick);
    /// The pointer is over nothing any more, as when a finger is lifted.
    void Leave() { Hover(nullptr); }

private:
    void Hover(SceneObject* object);
    void BeginDrag();

    PointerEvent event;
    bool down = false;
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;
    /// The hovered object and its ancestors.
    std::vector<Ref<SceneObject>> entered;
};

}  // namespace Tovra
