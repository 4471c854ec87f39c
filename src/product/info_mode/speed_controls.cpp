/*
 * Turns what the visitor does with a button, a slider or a toggle into a speed for the state
 * machine. The button and the plain slider go through ChooseSpeed, which also reports the choice
 * to analytics; the toggled slider sets the speed itself and reports nothing. All of them need
 * InfoModeStateMachine::Instance to exist by then.
 */
#include "product/info_mode/speed_controls.h"

#include "product/info_mode/info_mode_state_machine.h"
#include "product/services/analytics.h"

namespace Zarn {
namespace {

// Slow speeds read as fractions: 0.25 gives "1/4", while 1 gives "1" and 2 gives "2".
std::string SpeedText(float speed) { return speed < 1 ? Format("1/{0}", 1 / speed) : Format("{0}", speed); }

void ChooseSpeed(float speed) {
    InfoModeStateMachine::Instance->SetSpeed(speed);
    TaSendEvent::SendEvent("WeaponTimeScaleEvent", {{TaWeaponID::CurrentId(), SpeedText(speed)}});
}

}  // namespace

void AnimationSpeedSet::Describe(Class<AnimationSpeedSet>& c) {
    c.Field<&AnimationSpeedSet::SpeedValues>("SpeedValues");
    c.Field<&AnimationSpeedSet::currentValueId>("currentValueId");
    c.Field<&AnimationSpeedSet::text>("text");
    c.Method<&AnimationSpeedSet::OnClick>("OnClick");
}

void AnimationSpeedSet::OnClick() {
    // Steps before it reads, so with three speeds and a start at 0 the clicks choose 1, 2, 0. The
    // list must not be empty, or `at` throws.
    if (++currentValueId >= std::ssize(SpeedValues)) currentValueId = 0;
    const float speed = SpeedValues.at(currentValueId);
    text->SetText(SpeedText(speed));
    ChooseSpeed(speed);
}

void AnimationSpeedSlider::Describe(Class<AnimationSpeedSlider>& c) {
    c.Field<&AnimationSpeedSlider::SpeedSlider>("SpeedSlider");
    c.Method<&AnimationSpeedSlider::OnValueChanged>("OnValueChanged");
}

void AnimationSpeedSlider::OnValueChanged() { ChooseSpeed(SpeedSlider->GetValue() / 100); }

void AnimationSpeedControl::Describe(Class<AnimationSpeedControl>& c) {
    c.Field<&AnimationSpeedControl::toggle>("toggle");
    c.Field<&AnimationSpeedControl::sliderPanel>("sliderPanel");
    c.Field<&AnimationSpeedControl::slider>("slider");
    c.Field<&AnimationSpeedControl::artText>("artText");
}

void AnimationSpeedControl::OnStart() {
    slider->onValueChangedEvent.Subscribe(this, &AnimationSpeedControl::SetValue);
    toggle->onValueChanged.Subscribe(this, &AnimationSpeedControl::OnToggled);
}

void AnimationSpeedControl::OnToggled(bool isOn) {
    sliderPanel->SetActive(isOn);
    // Closing goes straight to a divisor of 1, whatever the slider was left at.
    isOn ? slider->SetMaxValue() : SetValue(1);
}

// Takes the divisor, not the speed: 4 shows "1/4" and sets 0.25. Only the label is cut to a whole
// number, so 2.5 shows "1/2" but sets 0.4. It must not be zero.
void AnimationSpeedControl::SetValue(float divisor) {
    const int whole = static_cast<int>(divisor);
    artText->SetText(whole == 1 ? "1" : Format("1/{0}", whole));
    InfoModeStateMachine::Instance->SetSpeed(1 / divisor);
}

}  // namespace Zarn
