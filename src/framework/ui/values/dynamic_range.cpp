#include "framework/ui/values/dynamic_range.h"

#include "engine/core/scoped_value.h"
#include "framework/ui/helpers.h"

namespace Halvane {

void DynamicRange::Describe(Class<DynamicRange>& c) {
    c.Field<&DynamicRange::OnValueChanged>("OnValueChanged");
    c.Field<&DynamicRange::OnValueChangedByUser>("OnValueChangedByUser");
    c.Field<&DynamicRange::minValue>("minValue");
    c.Field<&DynamicRange::maxValue>("maxValue");
    c.Method<&DynamicRange::SetValue>("SetValue");
}

void DynamicRange::OnDisable() {
    if (control) control->onValueChanged.Unsubscribe(this);
}

void DynamicRange::Listen() { control->onValueChanged.Subscribe(this, &DynamicRange::OnControlChanged); }

void DynamicRange::Show(float value) {
    const ScopedValue lock(lockEvents, true);
    control->SetValue(IsRangeEmpty() ? 0 : InverseLerp(minValue, maxValue, value));
}

void DynamicRange::OnControlChanged(float) {
    if (!lockEvents) OnValueChangedByUser.Raise(Value());
    OnValueChanged.Raise(Value());
}

void DynamicRangeScrollbar::SetValue(float value) {
    if (!FindScrollbar()) return;
    const auto complain = [&](const char* message, float limit) {
        Log::Error(message, value, limit, Type::Of(*this).Name(), Object().Path());
    };
    if (value < MinValue())
        complain("Value [{0}] truncated with min limit [{1}], object [{2}:{3}]", MinValue());
    if (std::max(value, MinValue()) > MaxValue()) {
        complain("Value [{0}] truncated with max limit [{1}], object [{2}:{3}]", MaxValue());
    }
    if (IsRangeEmpty()) {
        complain("Value [{0}] set to 0 because of near to zero dynamic range [{1}], object [{2}:{3}]",
                 MaxValue() - MinValue());
    }
    Show(value);
}

void DynamicRangeScrollbar::OnEnable() {
    if (FindScrollbar()) Listen();
}

bool DynamicRangeScrollbar::FindScrollbar() {
    control = Object().GetComponent<Scrollbar>();
    if (!control) HelpersExtensions::ReportMissing(*this, "scrollbar");
    return static_cast<bool>(control);
}

void DynamicRangeSlider::Describe(Class<DynamicRangeSlider>& c) {
    c.Field<&DynamicRangeSlider::shadowValue>("shadowValue");
}

void DynamicRangeSlider::SetValue(float value) {
    shadowValue = value;
    if (HasSlider()) Show(value);
}

void DynamicRangeSlider::OnEnable() {
    control = Object().GetComponent<Slider>();
    if (!control) return Log::Error("Unable to find slider in [{0}] object", Object().Path());
    Show(shadowValue);
    Listen();
}

bool DynamicRangeSlider::HasSlider() const {
    if (!control) Log::Error("no slider in [{0}] object, or not initialized yet", Object().Path());
    return static_cast<bool>(control);
}

}  // namespace Halvane
