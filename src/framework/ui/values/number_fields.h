#pragma once

#include "engine/ui/controls/text_input.h"
#include "framework/prelude.h"

namespace Halvane {

class InputField : public virtual Entity {
public:
    virtual bool AllowInput() = 0;
    virtual void SetAllowInput(bool allow) = 0;
};

class NumberInputField : public virtual InputField {
public:
    virtual bool IsValidInput() = 0;
};

class IntegerInputField : public virtual NumberInputField {
public:
    /// Follows what the user has typed, even before the edit ends.
    virtual int Value() = 0;
    virtual void SetValue(int newValue) = 0;

    Event<int> ValueChanged;
};

/// Serves the text input on its own object, or else the first below it.
class InputFieldImpl : public UiBehaviour, public virtual InputField {
public:
    /// Null when there is none.
    TextInput* GetInputField();
    void SetInputField(TextInput* value);

    bool AllowInput() override;
    void SetAllowInput(bool allow) override;

protected:
    void OnCreate() override;
    void OnDestroy() override { SetInputField(nullptr); }

    virtual void OnSubmitField(const std::string& /*newText*/) {}

private:
    Ref<TextInput> inputField;
};

/// A text that is no number is never an error: the last good value stays, and is shown again when the edit
/// ends. Numbers are written with a decimal point, which is read in every language; a comma is read as the
/// device's language has it.
class NumberInputFieldImpl : public InputFieldImpl, public virtual NumberInputField {
public:
    static void Describe(Class<NumberInputFieldImpl>& c);

    bool IsValidInput() override { return ValidateInput(); }
    /// One step up or down, stopping at the limits of the number's type. Reported even when nothing changes.
    virtual void RaiseValue() = 0;
    virtual void ReduceValue() = 0;

protected:
    void OnSubmitField(const std::string& newText) override;

    virtual void UpdateTextFromValue() = 0;
    virtual bool UpdateValueFromText() = 0;
    virtual bool ValidateInput() = 0;
    virtual void CallValueChanged() = 0;

    std::string ShownText();
    void ShowText(const std::string& text);
};

class IntegerInputFieldImpl : public NumberInputFieldImpl, public IntegerInputField {
public:
    static void Describe(Class<IntegerInputFieldImpl>& c);

    int Value() override;
    void SetValue(int newValue) override;
    void RaiseValue() override { Step(StepUpDown); }
    void ReduceValue() override { Step(-int64_t{StepUpDown}); }

    int StepUpDown = 1;
    SceneEvent<int> OnValueChanged;

protected:
    void OnEnable() override { UpdateTextFromValue(); }
    void UpdateTextFromValue() override { ShowText(Formatted()); }
    bool UpdateValueFromText() override;
    bool ValidateInput() override { return Parse().has_value(); }
    void CallValueChanged() override;

private:
    void Step(int64_t amount);
    std::string Formatted() const { return FormatArgument(value).ToString(formatString); }
    std::optional<int> Parse();

    std::string formatString;
    int value = 0;
};

class FloatInputField : public NumberInputFieldImpl {
public:
    static void Describe(Class<FloatInputField>& c);

    float Value() const { return value; }
    void SetValue(float newValue);
    void RaiseValue() override { Step(StepUpDown); }
    void ReduceValue() override { Step(-StepUpDown); }

    SceneEvent<float> ValueChanged;
    float StepUpDown = 1;

protected:
    void OnEnable() override { UpdateValueFromText(); }
    void OnSubmitField(const std::string& newText) override;
    void UpdateTextFromValue() override { ShowText(FormatArgument(value).ToString(formatString)); }
    bool UpdateValueFromText() override;
    bool ValidateInput() override;
    void CallValueChanged() override { ValueChanged.Raise(value); }

private:
    void Step(float amount);

    std::string formatString = "0.00";
    float value = 0;
};

}  // namespace Halvane
