#pragma once

#include "engine/ui/controls/toggle.h"
#include "product/prelude.h"

namespace Zarn {

/// Gives the graphic on its object one of two colours.
class ToggleColor final : public Behaviour {
public:
    static void Describe(Class<ToggleColor>& c);

    void ToggleGraphicColor(bool toggle);

private:
    Color on, off;
};

/// Shows one object while the toggle on its own is on, and another while it is off.
class ToggleObject final : public Behaviour {
public:
    static void Describe(Class<ToggleObject>& c);

private:
    void OnCreate() override;
    void OnStart() override;
    void Show(bool isOn);

    Ref<SceneObject> objectOn;
    Ref<SceneObject> objectOff;
};

/// Shows the background for a toggle's state: that of its own object at the start, then the one it is given.
class ToggleSwitchBackground final : public Behaviour {
public:
    static void Describe(Class<ToggleSwitchBackground>& c);

    void OnToggle(Toggle& toggle) {
        SetActiveBackground(toggle.IsOn() ? OnStateBackground : OffStateBackground);
    }
    void SetActiveBackground(Ref<SceneObject> background);

private:
    void OnStart() override { OnToggle(Object().RequireComponent<Toggle>()); }

    Ref<SceneObject> OnStateBackground;
    Ref<SceneObject> OffStateBackground;
    Ref<SceneObject> activeBackground;
};

/// Things to do with a toggle, for a scene to bind.
class ToggledObject final : public Behaviour {
public:
    static void Describe(Class<ToggledObject>& c);

    void OnToggle(Toggle& toggle) { Object().SetActive(toggle.IsOn()); }
    void InvertToggle(Toggle& toggle) { toggle.SetIsOn(!toggle.IsOn()); }
    void InvertToggleIfInteractable(Toggle& toggle);
};

/// Switches off the toggles that were shown in a panel at the start.
class ResetUI final : public Behaviour {
public:
    static void Describe(Class<ResetUI>& c);

    void OnReset();

private:
    void OnStart() override;

    Ref<SceneObject> panel;
    std::vector<Ref<Toggle>> toggles;
};

}  // namespace Zarn
