/*
 * Turns presses, drags and arrow keys into a value within range, and draws that value by moving
 * anchors. Input ends in SetValue, which raises the event around SetValueWithoutNotify; that one
 * passes the value through the subclass's Limit and then calls its ShowValue. The base class
 * measures the track in shares from 0 to 1, and ValueAt maps a share to a value.
 */
#include "engine/ui/controls/slider.h"

#include <cmath>

#include "engine/reflect/class.h"

namespace Tovra {

void TrackControl::Describe(Class<TrackControl>& c) {
    c.Field<&TrackControl::value>("value");
    c.Field<&TrackControl::handleRect>("handleRect");
    c.Field<&TrackControl::direction>("direction");
    c.Field<&TrackControl::onValueChanged>("onValueChanged");
    c.Method<&TrackControl::SetValue>("SetValue");
}

void TrackControl::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    // Compares after limiting, so pushing against an end raises nothing.
    if (value != before) onValueChanged.Raise(value);
}

void TrackControl::SetValueWithoutNotify(float newValue) {
    if (std::isnan(newValue)) return;
    value = Limit(newValue);
    ShowValue();
}

void TrackControl::OnPointerDown(PointerEvent& event) {
    if (!Accepts(event)) return;
    Selectable::OnPointerDown(event);
    const bool onHandle = handleRect && handleRect->ContainsScreenPoint(event.position);
    // Keeping the distance to the middle stops a handle that is grabbed off centre from jumping to
    // the pointer. A press elsewhere clears it and moves the handle at once.
    grabOffset = onHandle ? handleRect->ScreenRect().Center() - event.position : Vec2(0);
    if (!onHandle) OnDrag(event);
}

void TrackControl::OnDrag(PointerEvent& event) {
    const UiRect* track = handleRect ? handleRect->Parent() : &Rectangle();
    if (!Accepts(event) || !track) return;
    const std::optional<Vec2> point = track->ScreenToLocal(event.position + grabOffset);
    const Rect rect = track->LocalRect();
    const float handleLength = rect.size[Axis()] * HandleShare();
    const float travel = rect.size[Axis()] - handleLength;
    if (!point || travel <= 0) return;

    // The handle's middle can't reach the track's ends. On a track 200 long with a handle share of
    // 0.2, travel is 160, and a point 100 from the start gives (100 - 20) / 160 = 0.5.
    const float share = ((*point - rect.min)[Axis()] - handleLength / 2) / travel;
    SetValue(ValueAt(IsReversed() ? 1 - share : share));
}

void TrackControl::OnMove(MoveDirection move) {
    if (IsUsable() && AxisOf(move) == Axis() && IsUncovered()) {
        SetValue(value + SignOf(move) * (IsReversed() ? -Step() : Step()));
    } else {
        Selectable::OnMove(move);
    }
}

void TrackControl::OnEnable() {
    Selectable::OnEnable();
    SetValueWithoutNotify(value);
}

void TrackControl::Span(UiRect& rect, float from, float to) const {
    Anchor anchors = rect.Anchors();
    // Mirroring also swaps the ends, so min stays below max: 0.2 to 0.5 becomes 0.5 to 0.8.
    anchors.min[Axis()] = IsReversed() ? 1 - to : from;
    anchors.max[Axis()] = IsReversed() ? 1 - from : to;
    rect.SetAnchors(anchors);
}

void Slider::Describe(Class<Slider>& c) {
    c.Field<&Slider::minValue>("minValue");
    c.Field<&Slider::maxValue>("maxValue");
    c.Field<&Slider::wholeNumbers>("wholeNumbers");
    c.Field<&Slider::fillRect>("fillRect");
}

float Slider::Limit(float wanted) const {
    return Clamp(wholeNumbers ? std::round(wanted) : wanted, minValue, maxValue);
}

void Slider::ShowValue() {
    if (fillRect) Span(*fillRect, 0, NormalizedValue());
    if (handleRect) Span(*handleRect, NormalizedValue(), NormalizedValue());
}

void Scrollbar::Describe(Class<Scrollbar>& c) { c.Field<&Scrollbar::size>("size"); }

void Scrollbar::SetSize(float share) {
    // NaN fails the comparison and becomes 0.
    size = share > 0 ? Clamp01(share) : 0;
    ShowValue();
}

void Scrollbar::ShowValue() {
    // With size 0.2 and value 0.5, the handle spans 0.4 to 0.6.
    const float start = value * (1 - size);
    if (handleRect) Span(*handleRect, start, start + size);
}

}  // namespace Tovra
