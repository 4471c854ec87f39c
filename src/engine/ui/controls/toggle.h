#pragma once

#include "engine/scene/scene_event.h"
#include "engine/ui/controls/selectable.h"

namespace Tovra {

class Toggle;

/// Keeps at most one of its enabled toggles on.
class ToggleGroup final : public UiBehaviour {
public:
    static void Describe(Class<ToggleGroup>& c);

    /// Null when none is on.
    Toggle* ActiveToggle() const;
    /// Can be more than one after the group itself was disabled.
    int ActiveCount() const;

    bool allowSwitchOff = false;

private:
    friend class Toggle;

    void SwitchOffAllBut(const Toggle& kept, bool notify);

    std::vector<Ref<Toggle>> members;
};

class Toggle : public Selectable {
public:
    static void Describe(Class<Toggle>& c);

    bool IsOn() const { return isOn; }
    /// The last toggle that is on in a group that forbids switching off stays on, and reports that again.
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* Group() const { return group.Get(); }

    void OnPointerClick(PointerEvent& event) override;
    void OnSubmit() override;

    SceneEvent<bool> onValueChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;

    void Set(bool value, bool notify);
    void JoinGroup();
    void LeaveGroup();
    void ShowValue();

    bool isOn = false;
    Ref<ToggleGroup> group;
    /// Visible, with all below it, only while the toggle is on.
    Ref<SceneObject> checkmark;
};

}  // namespace Tovra
