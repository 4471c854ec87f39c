#include "framework/ui/layout/scroll_rect_extended.h"

#include "engine/core/scoped_value.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "framework/ui/helpers.h"

namespace Halvane {

void ScrollRectExtended::Describe(Class<ScrollRectExtended>& c) {
    using Self = ScrollRectExtended;
    c.Field<&Self::content>("m_Content");
    c.Field<&Self::horizontal>("m_Horizontal");
    c.Field<&Self::vertical>("m_Vertical");
    c.Field<&Self::movementType>("m_MovementType");
    c.Field<&Self::elasticity>("m_Elasticity");
    c.Field<&Self::intertia>("m_Inertia");
    c.Field<&Self::decelerationRate>("m_DecelerationRate");
    c.Field<&Self::m_HorizontalScrollbar>("m_HorizontalScrollbar");
    c.Field<&Self::m_VerticalScrollbar>("m_VerticalScrollbar");
    c.Method<&Self::StopMovement>("StopMovement");
}

void ScrollRectExtended::SetNormalizedPosition(Vec2 value) {
    for (int axis : {0, 1}) ScrollTo(axis, value[axis]);
}

void ScrollRectExtended::OnBeginDrag(PointerEvent& event) {
    if (!content) return;
    m_PointerStartLocalCursor = Rectangle().ScreenToLocal(event.position).value_or(Vec2(0));
    m_ContentStartDragPosition = content->AnchoredPosition();
    StopMovement();
    m_Dragging = true;
    UpdateBounds();
}

void ScrollRectExtended::OnDrag(PointerEvent& event) {
    const std::optional<Vec2> cursor = Rectangle().ScreenToLocal(event.position);
    if (!content || !cursor) return;
    UpdateBounds();
    Vec2 position = m_ContentStartDragPosition + *cursor - m_PointerStartLocalCursor;
    const Vec2 offset = CalculateOffset(position - content->AnchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        for (int axis : {0, 1}) position[axis] -= RubberDelta(offset[axis], m_ViewBounds.size[axis]);
    }
    MoveContent(position);
}

void ScrollRectExtended::OnEnable() {
    if (!content) return HelpersExtensions::ReportMissing(*this, "content");
    m_ContentStartPosition = m_LastPosition = content->AnchoredPosition();
    for (int axis : {0, 1}) SetScrollbar(axis, BarOf(axis).Get());
    Canvas::UpdateAll();
    Canvas::afterLayout.Subscribe(this, &ScrollRectExtended::OnLayoutDone);
}

void ScrollRectExtended::OnDisable() {
    for (int axis : {0, 1}) {
        if (BarOf(axis)) BarOf(axis)->onValueChanged.Unsubscribe(this);
    }
    Canvas::afterLayout.Unsubscribe(this);
    // A hidden view never hears of the release.
    m_Dragging = false;
    if (m_VerticalScrollbar && content) content->SetAnchoredPosition(m_ContentStartPosition);
}

void ScrollRectExtended::OnLateUpdate() {
    if (!content) return;
    const float seconds = Time::RealDelta();
    if (m_Dragging && intertia && seconds > 0) {
        m_Velocity = Lerp(m_Velocity, (content->AnchoredPosition() - m_LastPosition) / seconds, 10 * seconds);
    }
    m_LastPosition = content->AnchoredPosition();
    const Vec2 offset = CalculateOffset(Vec2(0));
    if (!m_Dragging && (offset != Vec2(0) || m_Velocity != Vec2(0))) Coast(offset);
    UpdateBounds();
    UpdateScrollbars(offset);
}

float ScrollRectExtended::NormalizedOn(int axis) const {
    if (ExcessOn(axis) <= 0) return 0;
    return Clamp01((m_ViewBounds.min - m_ContentBounds.min)[axis] / ExcessOn(axis));
}

void ScrollRectExtended::ScrollTo(int axis, float value) {
    if (!content) return;
    UpdateBounds();
    Vec2 position = content->AnchoredPosition();
    position[axis] += (m_ViewBounds.min - m_ContentBounds.min)[axis] - ExcessOn(axis) * value;
    content->SetAnchoredPosition(position);
}

void ScrollRectExtended::SetScrollbar(int axis, Scrollbar* value) {
    if (const Ref<Scrollbar> former = std::exchange(BarOf(axis), value))
        former->onValueChanged.Unsubscribe(this);
    if (!value) return;
    value->onValueChanged.Subscribe(this, [this, axis](float position) {
        // Its own echo would snap a stretched content back to the end.
        if (!updatingScrollbars) ScrollTo(axis, position);
    });
}

void ScrollRectExtended::UpdateBounds() {
    const Rect own = content->LocalRect();
    const Mat4 toView = Object().WorldToLocal() * content->Object().LocalToWorld();
    const Bounds box = Bounds{{own.min, 0}, {own.Max(), 0}}.Transformed(toView);
    m_ContentBounds = {Vec2(box.min), Vec2(box.Size())};
    m_ViewBounds = Rectangle().LocalRect();

    for (int axis : {0, 1}) {
        // The margin keeps rounding from switching a content of just the view's size back and forth.
        const bool allowed = movementType == MovementType::Unrestricted || ExcessOn(axis) > 0.01f;
        if (std::exchange(m_Allowed[axis], allowed) == allowed) continue;
        Vec2 position = content->AnchoredPosition();
        position[axis] = m_ContentStartPosition[axis];
        content->SetAnchoredPosition(position);
    }
}

Vec2 ScrollRectExtended::CalculateOffset(Vec2 delta) const {
    Vec2 offset(0);
    if (movementType == MovementType::Unrestricted) return offset;
    const Vec2 toLowEnd = m_ViewBounds.min - (m_ContentBounds.min + delta);
    const Vec2 toHighEnd = m_ViewBounds.Max() - (m_ContentBounds.Max() + delta);
    for (int axis : {0, 1}) {
        if (!IsSwitchedOn(axis)) continue;
        const float toRest = axis == 0 ? toLowEnd.x : toHighEnd.y;
        offset[axis] = m_Allowed[axis] ? Clamp(0.0f, toHighEnd[axis], toLowEnd[axis]) : toRest;
    }
    return offset;
}

void ScrollRectExtended::Coast(Vec2 offset) {
    const float seconds = Time::RealDelta();
    Vec2 position = content->AnchoredPosition();
    for (int axis : {0, 1}) {
        float& speed = m_Velocity[axis];
        if (movementType == MovementType::Elastic && offset[axis] != 0) {
            position[axis] =
                SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, Time::Delta());
        } else {
            speed *= intertia ? std::pow(Clamp01(decelerationRate), seconds) : 0;
            position[axis] += speed * seconds;
        }
    }
    if (m_Velocity == Vec2(0)) return;
    if (movementType == MovementType::Clamped)
        position += CalculateOffset(position - content->AnchoredPosition());
    MoveContent(position);
}

void ScrollRectExtended::MoveContent(Vec2 position) {
    for (int axis : {0, 1}) {
        if (!IsSwitchedOn(axis) || !m_Allowed[axis]) position[axis] = content->AnchoredPosition()[axis];
    }
    content->SetAnchoredPosition(position);
}

void ScrollRectExtended::UpdateScrollbars(Vec2 offset) {
    const ScopedValue updating(updatingScrollbars, true);
    for (int axis : {0, 1}) {
        Scrollbar* bar = BarOf(axis).Get();
        if (!bar) continue;
        const float length = m_ContentBounds.size[axis];
        bar->SetSize(length > 0 ? (m_ViewBounds.size[axis] - std::abs(offset[axis])) / length : 1);
        bar->SetValue(NormalizedOn(axis));
    }
}

void ScrollRectExtended::OnLayoutDone() {
    Canvas::afterLayout.Unsubscribe(this);
    if (!content) return;
    UpdateBounds();
    UpdateScrollbars(Vec2(0));
}

void MoveElement::OnDrag(PointerEvent& event) {
    const std::optional<Vec3> point = PointOf(event);
    if (!point || !lastMousePos) return;
    Object().SetPosition(Object().Position() + *point - *lastMousePos);
    lastMousePos = point;
}

std::optional<Vec3> MoveElement::PointOf(const PointerEvent& event) const {
    const UiRect* parent = Rectangle().Parent();
    return parent ? parent->ScreenToWorld(event.position) : std::nullopt;
}

}  // namespace Halvane
