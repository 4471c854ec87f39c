/*
 * Switches toggles on and off and lets a group keep its members exclusive. A toggle joins its
 * group when enabled and leaves it when disabled. Set stores the state, settles it with the group,
 * and only then updates the checkmark and raises the event.
 */
#include "engine/ui/controls/toggle.h"

#include <algorithm>

#include "engine/reflect/class.h"
#include "engine/scene/scene_object.h"

namespace Tovra {

void ToggleGroup::Describe(Class<ToggleGroup>& c) { c.Field<&ToggleGroup::allowSwitchOff>("allowSwitchOff"); }

Toggle* ToggleGroup::ActiveToggle() const {
    for (const Ref<Toggle>& member : members) {
        if (member->IsOn()) return member.Get();
    }
    return nullptr;
}

int ToggleGroup::ActiveCount() const {
    return static_cast<int>(
        std::ranges::count_if(members, [](const Ref<Toggle>& member) { return member->IsOn(); }));
}

void ToggleGroup::SwitchOffAllBut(const Toggle& kept, bool notify) {
    // Walks a copy, because a listener may enable or disable toggles and so change the members.
    for (const Ref<Toggle>& member : std::vector(members)) {
        if (member && member.Get() != &kept) member->Set(false, notify);
    }
}

void Toggle::Describe(Class<Toggle>& c) {
    c.Field<&Toggle::isOn>("isOn");
    c.Field<&Toggle::group>("group");
    c.Field<&Toggle::checkmark>("checkmark");
    c.Field<&Toggle::onValueChanged>("onValueChanged");
    c.Method<&Toggle::SetIsOn>("SetIsOn");
}

void Toggle::OnPointerClick(PointerEvent& event) {
    if (Accepts(event)) SetIsOn(!isOn);
}

void Toggle::OnSubmit() {
    if (IsUsable() && IsUncovered()) SetIsOn(!isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    JoinGroup();
    ShowValue();
}

void Toggle::OnDisable() {
    LeaveGroup();
    Selectable::OnDisable();
}

void Toggle::Set(bool value, bool notify) {
    if (value == isOn) return;
    isOn = value;
    if (group && group->IsLive() && IsLive()) {
        // isOn already holds the new state, so ActiveToggle finds only another toggle that is on.
        // If there is none and switching off is forbidden, this one goes back on. When a group
        // switches the others off, the kept toggle is already on, which lets them go off.
        isOn = isOn || (!group->allowSwitchOff && !group->ActiveToggle());
        if (isOn) group->SwitchOffAllBut(*this, notify);
    }
    ShowValue();
    if (notify) onValueChanged.Raise(isOn);
}

void Toggle::JoinGroup() {
    if (!group) return;
    group->members.emplace_back(this);
    // The toggle that joins last wins, and those it switches off report the change.
    if (isOn) group->SwitchOffAllBut(*this, true);
}

void Toggle::LeaveGroup() {
    if (group) std::erase(group->members, Ref<Toggle>(this));
}

void Toggle::ShowValue() {
    if (checkmark) UiRect::Of(*checkmark).opacity = isOn ? 1 : 0;
}

}  // namespace Tovra
