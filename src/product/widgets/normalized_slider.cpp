/*
 * Treats the slider's value as a fractional index into a table and raises the entry there, blended
 * between neighbours. The slider's change event leads to OnValueChanged, and SetMaxValue ends
 * there too.
 */
#include "product/widgets/normalized_slider.h"

namespace Zarn {

void NormalizedSlider::Describe(Class<NormalizedSlider>& c) {
    c.Field<&NormalizedSlider::normalizedArray>("normalizedArray");
    c.Method<&NormalizedSlider::SetMaxValue>("SetMaxValue");
}

void NormalizedSlider::OnCreate() {
    Object().RequireComponent<Slider>().onValueChanged.Subscribe(this, &NormalizedSlider::OnValueChanged);
}

void NormalizedSlider::SetMaxValue() {
    Slider& slider = Object().RequireComponent<Slider>();
    // A slider that is there already raises no event.
    if (slider.GetValue() == slider.MaxValue()) return OnValueChanged(slider.MaxValue());
    slider.SetValue(slider.MaxValue());
}

void NormalizedSlider::OnValueChanged(float place) {
    if (normalizedArray.empty()) return;
    const int last = static_cast<int>(normalizedArray.size()) - 1;
    // The default table has last = 9. A place of 2.5 lies halfway between 125 and 60, and reports
    // 92.5.
    place = Clamp<float>(place, 0, last);
    const int below = static_cast<int>(place);
    // At the last entry there is no upper neighbour, so the index is held at last.
    onValueChangedEvent.Raise(
        Lerp<float>(normalizedArray[below], normalizedArray[std::min(below + 1, last)], place - below));
}

}  // namespace Zarn
