#pragma once

#include "engine/ui/controls/slider.h"
#include "framework/ui/helpers.h"

namespace Halvane {

/// Offers the control on its own object, whose value runs from 0 to 1, as a value between two limits.
class DynamicRange : public UIBehaviourInject {
public:
    static void Describe(Class<DynamicRange>& c);

    virtual float Value() const = 0;
    virtual void SetValue(float value) = 0;

    // Changing a limit does not move the control.
    float MinValue() const { return minValue; }
    void SetMinValue(float value) { minValue = value; }
    float MaxValue() const { return maxValue; }
    void SetMaxValue(float value) { maxValue = value; }

    SceneEvent<float> OnValueChanged;
    /// For every change that does not come from SetValue.
    SceneEvent<float> OnValueChangedByUser;

protected:
    void OnDisable() override;

    void Listen();
    bool IsRangeEmpty() const { return Approximately(maxValue - minValue, 0); }
    float ShownValue() const { return minValue + (maxValue - minValue) * control->GetValue(); }
    /// Not reported as the user's.
    void Show(float value);

    Ref<TrackControl> control;

private:
    void OnControlChanged(float);

    bool lockEvents = false;
    float minValue = 0;
    float maxValue = 1;
};

/// Logs an error for a value beyond its limits.
class DynamicRangeScrollbar final : public DynamicRange {
public:
    float Value() const override { return control ? ShownValue() : MinValue(); }
    void SetValue(float value) override;

private:
    void OnEnable() override;
    bool FindScrollbar();
};

/// Keeps a value that is set before it is enabled, and shows it then.
class DynamicRangeSlider final : public DynamicRange {
public:
    static void Describe(Class<DynamicRangeSlider>& c);

    float Value() const override { return HasSlider() ? ShownValue() : shadowValue; }
    void SetValue(float value) override;

private:
    void OnEnable() override;
    /// Logs an error when it has none.
    bool HasSlider() const;

    float shadowValue = 0;
};

}  // namespace Halvane
