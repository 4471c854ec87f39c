#pragma once

#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/text.h"
#include "product/widgets/normalized_slider.h"

// Three ways for a scene to offer slow motion.
namespace Zarn {

/// A button that goes round a list of speeds.
class AnimationSpeedSet final : public Component {
public:
    static void Describe(Class<AnimationSpeedSet>& c);

    void OnClick();

private:
    std::vector<float> SpeedValues;
    int currentValueId = 0;
    Ref<Text> text;
};

/// A slider in percent of the normal speed.
class AnimationSpeedSlider final : public Component {
public:
    static void Describe(Class<AnimationSpeedSlider>& c);

    void OnValueChanged();

private:
    Ref<Slider> SpeedSlider;
};

/// A toggle that opens a slider from 1/500 up to the normal speed, and goes back to normal when it closes.
class AnimationSpeedControl final : public Behaviour {
public:
    static void Describe(Class<AnimationSpeedControl>& c);

    void SetValue(float divisor);

private:
    void OnStart() override;
    void OnToggled(bool isOn);

    Ref<Toggle> toggle;
    Ref<SceneObject> sliderPanel;
    Ref<NormalizedSlider> slider;
    Ref<Text> artText;
};

}  // namespace Zarn
