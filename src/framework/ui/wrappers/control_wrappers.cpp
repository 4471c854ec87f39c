/*
 * Lets code set a control and listen to it without hearing its own writes back. A wrapper is given
 * its control by injection, and Init then subscribes to the control's change event. Setters hold
 * callbackBlock true while they write, so the handler drops what the control raises meanwhile and
 * passes on the rest. The toggle's wrapper also compares each report with the state it last knew.
 * The modules at the end register the wrappers under the class names of their controls.
 */
#include "framework/ui/wrappers/control_wrappers.h"

#include "engine/core/scoped_value.h"

namespace Halvane {
namespace {

// The lookup goes by a control's exact class name, so a subclass has to be listed here to get a
// wrapper. ComboBox with DynamicContainer makes two registrations of the same wrapper.
template <class Wrapper, class Control, class... Subclasses>
void RegisterWrapper(Container& container) {
    container.DeclareType<Control>(QuilWrappers::WrapperTag);
    for (const Type* type : {&TypeOf<Control>(), &TypeOf<Subclasses>()...}) {
        container.RegisterType<QuilControlWrapper, Wrapper>(type->FullName());
    }
}

}  // namespace

void ColorSelectControlWrapper::Describe(Class<ColorSelectControlWrapper>& c) {
    c.Inject<&ColorSelectControlWrapper::colorSelectControl>("colorSelectControl", QuilWrappers::WrapperTag);
    c.AfterInject<&ColorSelectControlWrapper::Init>("Init");
}

void ColorSelectControlWrapper::SetColor(Color color) {
    const ScopedValue block(callbackBlock, true);
    if (colorSelectControl) colorSelectControl->SetCurrentColor(color);
}

void ColorSelectControlWrapper::Init() {
    colorSelectControl->ColorChanged.Subscribe(this, [this](Color color) {
        if (!callbackBlock) ColorChanged.Raise(color);
    });
}

void ComboBoxWrapper::Describe(Class<ComboBoxWrapper>& c) {
    c.Inject<&ComboBoxWrapper::comboBox>("comboBox", QuilWrappers::WrapperTag);
    c.AfterInject<&ComboBoxWrapper::Init>("Init");
}

void ComboBoxWrapper::SetSelectedItemIndex(int index) {
    const ScopedValue block(callbackBlock, true);
    if (comboBox) comboBox->SetSelectedItemIndex(index);
}

void ComboBoxWrapper::Init() {
    comboBox->SelectionChanged.Subscribe(this, [this] {
        // The event carries no index, so it is read from the control.
        if (!callbackBlock) SelectedItemIndexChanged.Raise(comboBox->SelectedItemIndex());
    });
}

void FloatInputFieldWrapper::Describe(Class<FloatInputFieldWrapper>& c) {
    c.Inject<&FloatInputFieldWrapper::floatInputField>("floatInputField", QuilWrappers::WrapperTag);
    c.AfterInject<&FloatInputFieldWrapper::Init>("Init");
}

void FloatInputFieldWrapper::SetValue(float currentValue) {
    const ScopedValue block(callbackBlock, true);
    if (floatInputField) floatInputField->SetValue(currentValue);
}

void FloatInputFieldWrapper::Init() {
    floatInputField->ValueChanged.Subscribe(this, [this](float value) {
        if (!callbackBlock) ValueChanged.Raise(value);
    });
}

void ToggleWrapper::Describe(Class<ToggleWrapper>& c) {
    c.Inject<&ToggleWrapper::toggle>("toggle", QuilWrappers::WrapperTag);
    c.AfterInject<&ToggleWrapper::Init>("Init");
}

void ToggleWrapper::SetIsOn(bool state) {
    if (!toggle) return;
    const ScopedValue block(callbackBlock, true);
    std::optional<ScopedValue<bool>> permission;
    // Lives to the end of the method, so the group still allows switching off when SetIsOn runs
    // below.
    if (toggle->Group() && !state) permission.emplace(toggle->Group()->allowSwitchOff, true);
    toggle->SetIsOn(state);
    // The handler returned early under the block, so the state is noted here. Otherwise, after
    // SetIsOn(true) on a toggle that was off, a user's switching it off would equal the old stored
    // false and go unreported.
    storedState = state;
}

void ToggleWrapper::Init() {
    toggle->onValueChanged.Subscribe(this, &ToggleWrapper::OnValueChanged);
    // The first report is compared with the state the toggle starts in.
    storedState = toggle->IsOn();
}

void ToggleWrapper::OnValueChanged(bool state) {
    if (callbackBlock || state == storedState) return;
    // Stored before the events, so that a listener that calls SetIsOn leaves its own state behind
    // and not this one.
    storedState = toggle->IsOn();
    Toggled.Raise();
    (state ? ToggleOn : ToggleOff).Raise();
}

void ColorSelectControlWrapperModule::RegisterTypes(Container& container) {
    RegisterWrapper<ColorSelectControlWrapper, ColorSelectControl>(container);
}

void ComboBoxWrapperModule::RegisterTypes(Container& container) {
    RegisterWrapper<ComboBoxWrapper, ComboBox, DynamicContainer>(container);
}

void FloatInputFieldWrapperModule::RegisterTypes(Container& container) {
    RegisterWrapper<FloatInputFieldWrapper, FloatInputField>(container);
}

void ToggleWrapperModule::RegisterTypes(Container& container) {
    RegisterWrapper<ToggleWrapper, Toggle>(container);
}

}  // namespace Halvane
