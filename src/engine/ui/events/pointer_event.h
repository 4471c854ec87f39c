#pragma once

#include "engine/core/ref.h"
#include "engine/input/input.h"

namespace Tovra {

class SceneObject;

/// The state of one finger or mouse button. Positions are screen pixels from the bottom left.
struct PointerEvent {
    /// Fingers count as the left button.
    MouseButton button = MouseButton::Left;
    Vec2 position{0};
    /// The movement since the previous frame.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// Notches of the wheel; y is positive away from the user.
    Vec2 scroll{0};
    /// The topmost object under the pointer.
    Ref<SceneObject> hovered;
    bool dragging = false;
    /// Clear it in `OnPotentialDrag` to have the drag begin with the first movement.
    bool useDragThreshold = true;

    bool IsPrimary() const { return button == MouseButton::Left; }
};

enum class MoveDirection { Left, Up, Right, Down };

/// 0 is horizontal and 1 vertical.
constexpr int AxisOf(MoveDirection direction) { return static_cast<int>(direction) % 2; }
/// Right and up are positive.
constexpr float SignOf(MoveDirection direction) {
    return direction == MoveDirection::Right || direction == MoveDirection::Up ? 1 : -1;
}

// A behaviour takes part in UI events by implementing these interfaces. An event goes to the object that was
// hit or, failing that, to its nearest ancestor with an enabled listener, and there to all its listeners.

/// Unlike the others, it is told on every ancestor of the hovered object.
class HoverListener : public virtual Entity {
public:
    virtual void OnPointerEnter(PointerEvent&) {}
    virtual void OnPointerExit(PointerEvent&) {}
};

class PressListener : public virtual Entity {
public:
    virtual void OnPointerDown(PointerEvent&) {}
    /// Follows every press, wherever the pointer is by then, and comes early when another object's drag
    /// begins.
    virtual void OnPointerUp(PointerEvent&) {}
    /// After a release over the pressed object.
    virtual void OnPointerClick(PointerEvent&) {}
};

class DragListener : public virtual Entity {
public:
    /// With false, drags pass on to the ancestors.
    virtual bool TakesDrags() const { return true; }
    virtual void OnPotentialDrag(PointerEvent&) {}
    virtual void OnBeginDrag(PointerEvent&) {}
    virtual void OnDrag(PointerEvent&) {}
    virtual void OnEndDrag(PointerEvent&) {}
};

class ScrollListener : public virtual Entity {
public:
    virtual void OnScroll(PointerEvent& event) = 0;
};

/// Goes to the selected object only.
class FocusListener : public virtual Entity {
public:
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    /// In every frame. True keeps the keys from moving the focus and from submitting.
    virtual bool ReadKeys() { return false; }
    virtual void OnMove(MoveDirection) {}
    virtual void OnSubmit() {}
};

/// Can make its object, and all below it, transparent to the pointer.
class RaycastFilter : public virtual Entity {
public:
    virtual bool IsRaycastLocationValid(Vec2 screenPoint) const = 0;
};

}  // namespace Tovra
