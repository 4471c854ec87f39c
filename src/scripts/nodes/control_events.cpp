/*
 * Connects events of UI controls to events of graph nodes. Most nodes look their control up on
 * their own object in OnCreate; those that need a wrapper wait for Inject, which hands the
 * wrappers service to Bind. Nearly all then go through Forward, which subscribes in the node's
 * name and drops what arrives while the node is not live. When the control or the service is
 * missing, nothing is subscribed.
 */
#include "scripts/nodes/control_events.h"

#include "engine/ui/controls/text_input.h"
#include "framework/ui/lists/list_view_impl.h"
#include "framework/ui/values/dynamic_range.h"
#include "framework/ui/values/extended_controls.h"
#include "framework/ui/values/key_points_editor.h"
#include "framework/ui/widgets/touch_button.h"
#include "framework/ui/wrappers/control_wrappers.h"
#include "scripts/nodes/node_checks.h"

namespace Zarn {
namespace {

// Searches the node's own object, so the object named in the error is the one the node sits on.
template <class Control>
Control* ControlOf(Component& node, std::string_view missing, NamedBy naming = NamedBy::Name) {
    return Require<Control>(node, node.Object(), missing, naming);
}

// The control is looked up first: without it no wrapper is asked for, and the caller gets null
// after one error.
template <class Control, class Wrapper>
std::shared_ptr<Wrapper> WrapperOf(Component& node, QuilWrappers& wrappers, std::string_view missing) {
    Control* control = ControlOf<Control>(node, missing);
    return control ? wrappers.Get<Wrapper>(*control) : nullptr;
}

/// `to` is an event of `node`.
template <class... Args>
void Forward(Component& node, Multicast<void(Args...)>& from, Event<Args...>& to) {
    // The lambda holds references, so `to` has to live as long as `node`, which a member of it
    // does. IsLive is asked at each event and not when subscribing: a node that is disabled and
    // enabled again goes on without a new subscription, and what came in between is lost, not
    // queued.
    from.Subscribe(&node, [&node, &to](Args... args) {
        if (node.IsLive()) to.Raise(args...);
    });
}

// A template because the nodes that use it share no base that has the three click events. A null
// button is accepted, so callers can pass the result of a lookup straight in.
void ForwardPresses(auto& node, auto* button) {
    if (!button) return;
    Forward(node, button->OnDown, node.ClickDown);
    Forward(node, button->OnHold, node.ClickHold);
    Forward(node, button->OnUp, node.ClickUp);
}

// Takes the range by its base type, so that the scrollbar and the slider can share it. Null is
// accepted, as in ForwardPresses.
void ForwardRange(auto& node, DynamicRange* range) {
    if (!range) return;
    Forward(node, range->OnValueChanged, node.ValueChanged);
    Forward(node, range->OnValueChangedByUser, node.ValueChangedByUser);
}

}  // namespace

void WrapperEventNode::Describe(Class<WrapperEventNode>& c) {
    c.InjectMethod<&WrapperEventNode::Inject>("Inject");
}

// Reached through the container, in answer to the InjectEvent that the base raises in OnCreate. A
// null service is logged and ends here, so a Bind override can rely on its reference.
void WrapperEventNode::Inject(std::shared_ptr<QuilWrappers> wrappers) {
    if (HasService(*this, wrappers)) Bind(*wrappers);
}

void Nodra_QuilColorSelectControlEvents::Bind(QuilWrappers& wrappers) {
    const auto wrapper = WrapperOf<ColorSelectControl, ColorSelectControlWrapper>(
        *this, wrappers,
        "Quil Color Select Control Events: Object '{0}' must have component 'ColorSelectControl'");
    if (wrapper) Forward(*this, wrapper->ColorChanged, ColorChanged);
}

void Nodra_QuilComboBoxEvents::Bind(QuilWrappers& wrappers) {
    const auto wrapper = WrapperOf<ComboBox, ComboBoxWrapper>(
        *this, wrappers, "Quil Combo Box Events: Object '{0}' must have component 'ComboBox'");
    if (wrapper) Forward(*this, wrapper->SelectedItemIndexChanged, SelectedIndexChanged);
}

void Nodra_QuilFloatInputFieldEvents::Bind(QuilWrappers& wrappers) {
    const auto wrapper = WrapperOf<FloatInputField, FloatInputFieldWrapper>(
        *this, wrappers, "Quil Float Input Field Events: Object '{0}' must have component 'FloatInputField'");
    if (wrapper) Forward(*this, wrapper->ValueChanged, ValueChanged);
}

void Nodra_QuilToggleButtonEvents::Bind(QuilWrappers& wrappers) {
    const auto wrapper = WrapperOf<Toggle, ToggleWrapper>(
        *this, wrappers, "Quil Toggle Button Events: Object '{0}' must have component 'Toggle'");
    // One test covers all three events: either all of them are connected or none is.
    if (!wrapper) return;
    Forward(*this, wrapper->Toggled, ToggleCallback);
    Forward(*this, wrapper->ToggleOn, ToggleOnCallback);
    Forward(*this, wrapper->ToggleOff, ToggleOffCallback);
}

void Nodra_QuilButtonClickEvent::OnCreate() {
    auto* button =
        ControlOf<Button>(*this, "Quil Button Click Event: Object {0} must have component 'Button'");
    if (button) Forward(*this, button->onClick, Clicked);
}

void Nodra_QuilExtraEventsButtonEvents::OnCreate() {
    ForwardPresses(
        *this,
        ControlOf<ExtraEventsButton>(
            *this, "Quil Extra Events Button Events: Object '{0}' must have component 'ExtraEventsButton'"));
}

void Nodra_QuilTouchButtonEvents::OnCreate() { ForwardPresses(*this, Object().GetComponent<TouchButton>()); }

void Nodra_QuilDynamicRangeScrollbarValueChangedEvent::OnCreate() {
    // NamedBy::Path puts the object's path into {0}, which tells apart objects that have the same
    // name.
    auto* range = ControlOf<DynamicRangeScrollbar>(
        *this, "Quil DynamicRangeScrollbar Events: Object [{0}] must has component 'DynamicRangeScrollbar'",
        NamedBy::Path);
    ForwardRange(*this, range);
}

void Nodra_QuilDynamicRangeSliderValueChangedEvent::OnCreate() {
    auto* range = ControlOf<DynamicRangeSlider>(
        *this, "Quil DynamicRangeSlider Events: Object [{0}] must has component 'DynamicRangeSlider'",
        NamedBy::Path);
    ForwardRange(*this, range);
}

void Nodra_QuilScrollbarValueChangedEvent::OnCreate() {
    auto* scrollbar = ControlOf<Scrollbar>(
        *this, "Quil Scrollbar Event: Object [{0}] must has component 'Scrollbar'", NamedBy::Path);
    if (scrollbar) Forward(*this, scrollbar->onValueChanged, ValueChanged);
}

void Nodra_QuilInputFieldEvents::OnCreate() {
    auto* field =
        ControlOf<TextInput>(*this, "Quil Input Field Events: Object '{0}' must have component 'InputField'");
    if (!field) return;
    Forward(*this, field->onEndEdit, OnSubmit);
    Forward(*this, field->onValueChanged, OnValueChanged);
}

void Nodra_QuilListItemSelected::OnCreate() {
    auto* list =
        ControlOf<ListViewImpl>(*this, "Quil ListView Event: Object {0} must have component 'ListViewImpl'");
    if (!list) return;
    // Does by hand what Forward does, because the argument changes on the way: the list gives a
    // bool, the graph gets a name. With "A" and "B" selected, in that order, the graph gets "A".
    // The bare `list` can be used inside, since it is the list itself that raises this event.
    list->OnSelectionSetByUser.Subscribe(this, [this, list](bool changed) {
        if (changed && IsLive())
            ItemSelected.Raise(list->Selection().empty() ? "" : list->Selection()[0]->Name());
    });
}

void Nodra_QuilListViewEvents::OnCreate() {
    auto* list = ControlOf<ListViewImpl>(
        *this, "Quil List View Events: Object '{0}' must have component 'ListViewImpl'");
    if (list) Forward(*this, list->OnSelectionChanged, OnSelectionChanged);
}

void Nodra_KeyPointsEditorEvent::OnCreate() {
    auto* editor = ControlOf<KeyPointsEditor>(
        *this, "KeyPointsEditor ValueChanged Event: Object {0} must have component 'KeyPointsEditor'");
    // Forward deduces its argument types from both events, so they must agree exactly, here on an
    // int and a float. If one side changes its signature, this line stops compiling.
    if (editor) Forward(*this, editor->onValueChanged, ValueChanged);
}

void Nodra_QuilColorPaletteEvent::OnCreate() {
    auto* palette = ControlOf<ColorPalette>(
        *this, "Quil Color Palette Event: Object '{0}' must have component 'ColorPalette'");
    if (palette) Forward(*this, palette->ColorChanged, ColorChanged);
}

}  // namespace Zarn
