#include "framework/ui/values/key_points_editor.h"

#include <cmath>

namespace Halvane {
namespace {

Vec2 Swapped(Vec2 vector) { return {vector.y, vector.x}; }

void SwapAxes(UiRect& rect, bool keepPlace) {
    rect.SetPivot(Swapped(rect.Pivot()));
    rect.SetSizeDelta(Swapped(rect.SizeDelta()));
    if (!keepPlace) {
        rect.SetAnchors({Swapped(rect.Anchors().min), Swapped(rect.Anchors().max)});
        rect.SetAnchoredPosition(Swapped(rect.AnchoredPosition()));
    }
    for (const auto& child : rect.Object().Children()) SwapAxes(UiRect::Of(*child), false);
}

}  // namespace

void KeyPointsEditor::KeyEntry::Describe(Class<KeyEntry>& c) {
    c.Field<&KeyEntry::value>("value");
    c.Field<&KeyEntry::handle>("handle");
}

void KeyPointsEditor::Describe(Class<KeyPointsEditor>& c) {
    c.Field<&KeyPointsEditor::m_Keys>("m_Keys");
    c.Field<&KeyPointsEditor::m_Size>("m_Size");
    c.Field<&KeyPointsEditor::onValueChanged>("m_OnValueChanged");
    c.Field<&KeyPointsEditor::m_Axis>("m_Axis");
    c.Field<&KeyPointsEditor::m_NumberOfSteps>("m_NumberOfSteps");
    c.Method<&KeyPointsEditor::Set>("Set");
}

void KeyPointsEditor::SetValue(int index, float value, bool allowCallback) {
    if (!IsKey(index) || std::isnan(value)) return;
    value = Clamp01(value);
    if (allowCallback && IsKey(index + 1)) value = std::min(value, m_Keys[index + 1].value);
    if (allowCallback && IsKey(index - 1)) value = std::max(value, m_Keys[index - 1].value);
    if (std::exchange(m_Keys[index].value, value) == value) return;
    Redraw(index);
    if (allowCallback) onValueChanged.Raise(index, value);
}

float KeyPointsEditor::GetValue(int index) const {
    if (!IsKey(index)) return 0;
    if (m_NumberOfSteps < 2) return m_Keys[index].value;
    const auto intervals = static_cast<float>(m_NumberOfSteps - 1);
    return std::nearbyint(m_Keys[index].value * intervals) / intervals;
}

void KeyPointsEditor::SetAxis(Axis value) {
    if (std::exchange(m_Axis, value) != value) RedrawAll();
}

void KeyPointsEditor::SetAxis(Axis value, bool includeRectLayouts) {
    if (includeRectLayouts && value != m_Axis) SwapAxes(Rectangle(), true);
}

void KeyPointsEditor::SetSize(float value) {
    m_Size = Clamp01(value);
    RedrawAll();
}

Selectable* KeyPointsEditor::FindNeighbour(MoveDirection direction) const {
    if (navigation == Navigation::Automatic && AxisOf(direction) == AxisIndex()) return nullptr;
    return Selectable::FindNeighbour(direction);
}

void KeyPointsEditor::OnPointerDown(PointerEvent& event) {
    if (!Accepts(event)) return;
    Selectable::OnPointerDown(event);
    processingKeyIndex = -1;
    for (int index = 0; IsKey(index) && processingKeyIndex < 0; ++index) {
        const Ref<UiRect>& handle = m_Keys[index].handle;
        if (!handle || !handle->ContainsScreenPoint(event.position)) continue;
        processingKeyIndex = index;
        m_Offset = *handle->ScreenToLocal(event.position) - handle->LocalRect().Center();
    }
}

void KeyPointsEditor::OnDrag(PointerEvent& event) {
    if (!IsKey(processingKeyIndex) || !Accepts(event)) return;
    const Ref<UiRect>& handle = m_Keys[processingKeyIndex].handle;
    const UiRect* track = handle ? handle->Parent() : nullptr;
    const std::optional<Vec2> point = track ? track->ScreenToLocal(event.position) : std::nullopt;
    if (!point) return;

    const Rect rect = track->LocalRect();
    if (rect.size[AxisIndex()] <= 0 || FreeShare() <= 0) return;
    const Vec2 leadingEdge = *point - m_Offset - rect.min - (handle->Size() - handle->SizeDelta()) / 2.0f;
    const float share = leadingEdge[AxisIndex()] / rect.size[AxisIndex()];
    Set(processingKeyIndex, (share - m_Size * static_cast<float>(processingKeyIndex)) / FreeShare());
}

void KeyPointsEditor::OnMove(MoveDirection direction) {
    if (!IsKey(processingKeyIndex)) return;
    if (IsUsable() && AxisOf(direction) == AxisIndex() && !FindNeighbour(direction)) {
        Set(processingKeyIndex, m_Keys[processingKeyIndex].value + SignOf(direction) * stepSize());
    } else {
        Selectable::OnMove(direction);
    }
}

void KeyPointsEditor::OnEnable() {
    Selectable::OnEnable();
    for (KeyEntry& key : m_Keys) key.value = Clamp01(key.value);
    SetSize(m_Size);
}

void KeyPointsEditor::Redraw(int index) {
    const KeyEntry& key = m_Keys[index];
    if (!key.handle || !key.handle->Parent()) return;
    Anchor anchors{Vec2(0), Vec2(1)};
    anchors.min[AxisIndex()] = m_Size * static_cast<float>(index) + key.value * FreeShare();
    anchors.max[AxisIndex()] = anchors.min[AxisIndex()] + m_Size;
    key.handle->SetAnchors(anchors);
}

void KeyPointsEditor::RedrawAll() {
    for (int index = 0; IsKey(index); ++index) Redraw(index);
}

}  // namespace Halvane
