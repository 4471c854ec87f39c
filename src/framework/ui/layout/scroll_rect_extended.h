#pragma once

#include "engine/ui/controls/slider.h"
#include "framework/prelude.h"

namespace Halvane {

/// A scroll view whose own rectangle is the view. An axis scrolls only while the content is the larger on it;
/// a smaller content is held at the left or top. Any pointer button drags, and a fling never quite stops.
class ScrollRectExtended : public UiBehaviour, public DragListener {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    static void Describe(Class<ScrollRectExtended>& c);

    Scrollbar* HorizontalScrollbar() const { return m_HorizontalScrollbar.Get(); }
    void SetHorizontalScrollbar(Scrollbar* value) { SetScrollbar(0, value); }
    Scrollbar* VerticalScrollbar() const { return m_VerticalScrollbar.Get(); }
    void SetVerticalScrollbar(Scrollbar* value) { SetScrollbar(1, value); }

    /// From 0, at the left or the bottom, to 1; 0 on an axis that cannot scroll. As of the last frame.
    float HorizontalNormalizedPosition() const { return NormalizedOn(0); }
    void SetHorizontalNormalizedPosition(float value) { ScrollTo(0, value); }
    float VerticalNormalizedPosition() const { return NormalizedOn(1); }
    void SetVerticalNormalizedPosition(float value) { ScrollTo(1, value); }
    Vec2 NormalizedPosition() const { return {NormalizedOn(0), NormalizedOn(1)}; }
    void SetNormalizedPosition(Vec2 value);

    void StopMovement() { m_Velocity = Vec2(0); }

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent&) override { m_Dragging = false; }

    Ref<UiRect> content;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// The smoothing time of the spring back, in seconds.
    float elasticity = 0.1f;
    bool intertia = true;
    /// The fraction of the velocity that is left after a second.
    float decelerationRate = 0.135f;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    Ref<Scrollbar>& BarOf(int axis) { return axis == 0 ? m_HorizontalScrollbar : m_VerticalScrollbar; }
    bool IsSwitchedOn(int axis) const { return axis == 0 ? horizontal : vertical; }
    float ExcessOn(int axis) const { return m_ContentBounds.size[axis] - m_ViewBounds.size[axis]; }
    float NormalizedOn(int axis) const;
    void ScrollTo(int axis, float value);
    void SetScrollbar(int axis, Scrollbar* value);

    void UpdateBounds();
    /// What would bring the content back within its limits after it has moved by `delta`.
    Vec2 CalculateOffset(Vec2 delta) const;
    void Coast(Vec2 offset);
    void MoveContent(Vec2 position);
    void UpdateScrollbars(Vec2 offset);
    void OnLayoutDone();

    Ref<Scrollbar> m_HorizontalScrollbar;
    Ref<Scrollbar> m_VerticalScrollbar;
    Vec2 m_PointerStartLocalCursor{0};
    Vec2 m_ContentStartDragPosition{0};
    Vec2 m_LastPosition{0};
    /// Where the content stood when the view was enabled.
    Vec2 m_ContentStartPosition{0};
    /// Both in the view's own space.
    Rect m_ContentBounds;
    Rect m_ViewBounds;
    glm::bvec2 m_Allowed{false};
    Vec2 m_Velocity{0};
    bool m_Dragging = false;
    bool updatingScrollbars = false;
};

/// Moves its own object with the pointer that drags it.
class MoveElement final : public UiBehaviour, public DragListener {
private:
    void OnBeginDrag(PointerEvent& event) override { lastMousePos = PointOf(event); }
    void OnDrag(PointerEvent& event) override;
    std::optional<Vec3> PointOf(const PointerEvent& event) const;

    std::optional<Vec3> lastMousePos;
};

}  // namespace Halvane
