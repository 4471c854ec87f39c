#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/graphics/text.h"
#include "product/prelude.h"

namespace Zarn {

class InfoModeStateMachine;

/// The cartridge counter, and the buttons that come and go.
class InfoModeUI final : public Component {
public:
    static void Describe(Class<InfoModeUI>& c);

    void Init(InfoModeStateMachine& machine);
    void SetBullets(float currentBullets, float maxBullets);

    /// That mode was chosen, so the button that is shown offers the other.
    void ShowSingleShot() { ShowMode(false); }
    void ShowMultyShot() { ShowMode(true); }
    void ShowReloadButton() { ReloadButton->SetActive(true); }
    void HideReloadButton() { ReloadButton->SetActive(false); }

private:
    void ShowMode(bool automatic);

    Ref<SceneObject> SingleShotButton;
    Ref<SceneObject> MultyShotButton;
    Ref<SceneObject> ReloadButton;
    Ref<Text> BulletsText;
    Ref<InfoModeStateMachine> Machine;
};

/// What the demonstration's buttons call. A press is reported to analytics even when the machine refuses it.
class InfoModeUIHelper final : public Component {
public:
    static void Describe(Class<InfoModeUIHelper>& c);

    void ShootClick();
    void ShootHold();
    void ShootRelease();
    void Reload();
    void ToggleXRays();
    void SetSingleShot();
    void SetMultyShot();
};

/// Once its object is activated, waits for the weapon to finish what it is doing and then shows a panel.
class ShowWhenWeaponRests final : public Behaviour {
public:
    static void Describe(Class<ShowWhenWeaponRests>& c);

private:
    void OnUpdate() override;

    Ref<SceneObject> panel;
};

/// Turns the weapon slowly about this object's up axis, from one click to the next.
class WeaponAutoRotation final : public Behaviour {
public:
    static void Describe(Class<WeaponAutoRotation>& c);

    void OnClick();

private:
    void OnStart() override;
    void OnUpdate() override;

    /// Degrees per second.
    float RotationSpeed = 25;
    Ref<SceneObject> toRotate;
    bool isRotating = false;
};

}  // namespace Zarn
