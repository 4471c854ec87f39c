#include "framework/ui/values/number_fields.h"

#include <cmath>
#include <limits>

#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "framework/ui/helpers.h"

namespace Halvane {
namespace {

/// Where the comma groups digits. Elsewhere it is a decimal sign.
constexpr std::string_view PointLanguages[] = {"Arabic",   "Chinese", "English", "Hebrew",
                                               "Japanese", "Korean",  "Thai"};

std::optional<float> ParseTyped(std::string_view text) {
    const bool commaGroups = text.find('.') != text.npos ||
                             std::ranges::count(PointLanguages, Device::Current().systemLanguage) > 0;
    return ParseFloat(Replace(text, ",", commaGroups ? "" : "."));
}

}  // namespace

TextInput* InputFieldImpl::GetInputField() {
    if (!inputField) SetInputField(Object().GetComponentInChildren<TextInput>(Inactive::Include));
    return inputField.Get();
}

void InputFieldImpl::SetInputField(TextInput* value) {
    if (inputField) inputField->onEndEdit.Unsubscribe(this);
    inputField = value;
    if (inputField) inputField->onEndEdit.Subscribe(this, &InputFieldImpl::OnSubmitField);
}

bool InputFieldImpl::AllowInput() { return GetInputField() && inputField->Interactable(); }

void InputFieldImpl::SetAllowInput(bool allow) {
    if (GetInputField()) inputField->SetInteractable(allow);
}

void InputFieldImpl::OnCreate() {
    if (!GetInputField()) HelpersExtensions::UpdateComponentReference(*this, inputField, "InputField");
}

void NumberInputFieldImpl::Describe(Class<NumberInputFieldImpl>& c) {
    c.Method<&NumberInputFieldImpl::RaiseValue>("RaiseValue");
    c.Method<&NumberInputFieldImpl::ReduceValue>("ReduceValue");
}

void NumberInputFieldImpl::OnSubmitField(const std::string&) {
    if (UpdateValueFromText()) {
        CallValueChanged();
    } else {
        UpdateTextFromValue();
    }
}

std::string NumberInputFieldImpl::ShownText() {
    const TextInput* field = GetInputField();
    return field ? field->GetText() : "";
}

void NumberInputFieldImpl::ShowText(const std::string& text) {
    if (TextInput* field = GetInputField()) field->SetText(text);
}

void IntegerInputFieldImpl::Describe(Class<IntegerInputFieldImpl>& c) {
    c.Field<&IntegerInputFieldImpl::StepUpDown>("StepUpDown");
    c.Field<&IntegerInputFieldImpl::OnValueChanged>("OnValueChanged");
    c.Field<&IntegerInputFieldImpl::formatString>("formatString");
    c.Field<&IntegerInputFieldImpl::value>("value");
    c.Method<&IntegerInputFieldImpl::SetValue>("SetValue");
}

int IntegerInputFieldImpl::Value() {
    UpdateValueFromText();
    return value;
}

void IntegerInputFieldImpl::SetValue(int newValue) {
    // Against what is typed, or that would win over a value that happens to be the last good one.
    if (newValue == Value()) return;
    value = newValue;
    UpdateTextFromValue();
}

bool IntegerInputFieldImpl::UpdateValueFromText() {
    const std::optional<int> parsed = Parse();
    value = parsed.value_or(value);
    return parsed.has_value();
}

void IntegerInputFieldImpl::CallValueChanged() {
    ValueChanged.Raise(Value());
    OnValueChanged.Raise(Value());
}

void IntegerInputFieldImpl::Step(int64_t amount) {
    value = static_cast<int>(Clamp<int64_t>(Value() + amount, INT32_MIN, INT32_MAX));
    UpdateTextFromValue();
    CallValueChanged();
}

std::optional<int> IntegerInputFieldImpl::Parse() {
    // The format may add decimals, which a typed whole number must not have.
    const std::string text = ShownText();
    return text == Formatted() ? value : ParseInt(text);
}

void FloatInputField::Describe(Class<FloatInputField>& c) {
    c.Field<&FloatInputField::ValueChanged>("ValueChanged");
    c.Field<&FloatInputField::StepUpDown>("StepUpDown");
    c.Field<&FloatInputField::formatString>("formatString");
    c.Field<&FloatInputField::value>("value");
    c.Method<&FloatInputField::SetValue>("SetValue");
}

void FloatInputField::SetValue(float newValue) {
    if (!std::isfinite(newValue) || Approximately(newValue, value)) return;
    value = newValue;
    UpdateTextFromValue();
}

void FloatInputField::OnSubmitField(const std::string& newText) {
    NumberInputFieldImpl::OnSubmitField(newText);
    UpdateTextFromValue();
}

bool FloatInputField::UpdateValueFromText() {
    const std::optional<float> parsed = ParseTyped(ShownText());
    value = parsed.value_or(value);
    return parsed.has_value();
}

bool FloatInputField::ValidateInput() { return ParseTyped(ShownText()).has_value(); }

void FloatInputField::Step(float amount) {
    constexpr float Most = std::numeric_limits<float>::max();
    UpdateValueFromText();
    SetValue(Clamp(value + amount, -Most, Most));
    UpdateTextFromValue();
    CallValueChanged();
}

}  // namespace Halvane
