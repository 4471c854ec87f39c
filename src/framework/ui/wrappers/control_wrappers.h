/*
 * Declares a wrapper for each of four kinds of control, with a module that registers it. They
 * share one pattern: a setter that works silently, an event for changes from elsewhere, and a
 * private Init that joins the two once the control is injected.
 */
#pragma once

#include "framework/ui/lists/combo_box.h"
#include "framework/ui/values/color_select.h"
#include "framework/ui/values/number_fields.h"
#include "framework/ui/wrappers/quil_wrappers.h"

// A wrapper may outlive its control. Its setter then does nothing.
namespace Halvane {

class ColorSelectControlWrapper final : public QuilControlWrapper {
public:
    static void Describe(Class<ColorSelectControlWrapper>& c);

    void SetColor(Color color);

    // Raised for changes that SetColor did not cause.
    Event<Color> ColorChanged;

private:
    void Init();

    // Tests false once the control is gone, which is what the setter checks.
    Ref<ColorSelectControl> colorSelectControl;
    // True only while the setter runs; the handler on the control reads it.
    bool callbackBlock = false;
};

class ComboBoxWrapper final : public QuilControlWrapper {
public:
    static void Describe(Class<ComboBoxWrapper>& c);

    void SetSelectedItemIndex(int index);

    // Carries the index that the control has when the event is raised.
    Event<int> SelectedItemIndexChanged;

private:
    void Init();

    Ref<ComboBox> comboBox;
    bool callbackBlock = false;
};

class FloatInputFieldWrapper final : public QuilControlWrapper {
public:
    static void Describe(Class<FloatInputFieldWrapper>& c);

    void SetValue(float currentValue);

    Event<float> ValueChanged;

private:
    void Init();

    Ref<FloatInputField> floatInputField;
    bool callbackBlock = false;
};

/// Reports real changes only: Toggled first, then ToggleOn or ToggleOff.
class ToggleWrapper final : public QuilControlWrapper {
public:
    static void Describe(Class<ToggleWrapper>& c);

    /// Switches off even the last toggle of a group that forbids it.
    void SetIsOn(bool state);

    Event<> ToggleOn;
    Event<> ToggleOff;
    Event<> Toggled;

private:
    void Init();
    void OnValueChanged(bool state);

    Ref<Toggle> toggle;
    // The state last set or reported. A report that equals it is dropped, so it has to follow
    // silent changes too.
    bool storedState = false;
    bool callbackBlock = false;
};

struct ColorSelectControlWrapperModule final : Module {
    void RegisterTypes(Container& container) override;
};

struct ComboBoxWrapperModule final : Module {
    void RegisterTypes(Container& container) override;
};

struct FloatInputFieldWrapperModule final : Module {
    void RegisterTypes(Container& container) override;
};

struct ToggleWrapperModule final : Module {
    void RegisterTypes(Container& container) override;
};

}  // namespace Halvane
