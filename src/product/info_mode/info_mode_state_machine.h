#pragma once

#include "product/shell/ui_settings.h"
#include "product/widgets/clickable.h"

namespace Zarn {

class InfoModeAnimations;
class InfoModeBullerShooter;
class InfoModePrefabSpawner;
class InfoModeSoundsPlayer;
class InfoModeUI;
class InfoModeXRaysToggle;

enum class ShootingType { single, multy };

/// One of the cartridges that can be seen in the weapon.
class Bullet final : public Component {
public:
    void HideMe() { Object().SetActive(false); }
    void ShowMe() { Object().SetActive(true); }
};

/// Runs the firing demonstration: counts the cartridges, decides which commands are accepted, and drives the
/// animation, effects, sounds and buttons. It sits on the weapon's own object.
class InfoModeStateMachine : public ClickableInject {
public:
    static void Describe(Class<InfoModeStateMachine>& c);

    static inline Ref<InfoModeStateMachine> Instance;
    static inline Event<float> OnSpeedChanged;
    static inline Event<bool> OnXRayToggled;

    // Commands. Firing, reloading and changing the mode are ignored during an action or under a modal screen.

    virtual void ShootClick();
    virtual void ShootHold();
    virtual void ShootRelease();
    virtual void Reload();
    void SetSingleShot();
    void SetMultyShot();
    void ToggleXRays();
    /// 1 is normal speed.
    void SetSpeed(float value);
    /// Fits a full magazine of that many rounds at once, in place of the one in the weapon. The children of
    /// `cartridges`, from the top, are the rounds seen in it: each shot hides the lowest one shown.
    void FitMagazine(int rounds, SceneObject* cartridges = nullptr);

    // Clip events.

    /// One ejected case.
    void SpawnBullets();
    /// One flash and one flying bullet.
    void SpawnShoot();
    void CompleteReload();
    void AnimFrameTrigger(const std::string& param);
    /// The rest of the clip plays at normal speed.
    void SpeedEvent();
    /// Counts a single shot now, without waiting for its clips to end.
    void FinishShot();
    void PlayShootSound();
    void PlaySwitchSound();
    void PlayDetachSound();
    void PlayAccessionSound();
    void PlayBoltSound();
    void PlayCapsulSound();
    void PlayTrombovkaSound();
    void PlayRotateSound();
    void PlayInsertSound();

    // For the animation driver.

    /// An automatic cycle has ended.
    void MultyShotEvent();
    void HideBullet();
    /// Whether a single shot comes between a clip that pulls the trigger and one that lets it go.
    bool PreparesShots() const { return UseHidingBulletSystem || UsePrepareSingleShotAnimations; }

    int CurrentBullets() const { return currentBullets; }
    int MagazineSize() const { return BulletsCount; }
    bool IsActing() const { return isActing; }
    bool IsXray() const { return isXray; }
    bool HasAutomaticFire() const { return CanBeMulty; }
    float AnimationSpeed() const;

protected:
    void OnCreate() override;

private:
    void OnStart() override;
    void OnUpdate() override;

    bool Accepts() const { return !uiSettings->UiLocked() && !isActing; }
    Routine SingleShot();
    Routine MultyShot();
    Routine Reloading();
    Routine UntilIdle();
    void SpendBullet();
    void RefreshCounter();
    void RefreshReloadButton();

    bool isDemo = false;
    Ref<InfoModeUI> ui;
    Ref<InfoModeAnimations> anim;
    Ref<InfoModePrefabSpawner> spawner;
    Ref<InfoModeSoundsPlayer> sounds;
    Ref<InfoModeXRaysToggle> xRays;
    bool UseHidingBulletSystem = false;
    bool UsePrepareSingleShotAnimations = false;
    bool UsePartialShootAnimations = false;
    bool CanBeMulty = true;
    bool StartFull = true;
    bool MustReloadEmpty = false;
    Ref<SceneObject> BulletsObject;
    int BulletsCount = 1;

    std::shared_ptr<UISettings> uiSettings;
    Ref<InfoModeBullerShooter> bulletShooter;
    std::vector<Ref<Bullet>> bulletsList;
    /// What FitMagazine was given: the rounds seen, from the top.
    Ref<SceneObject> magazine;
    std::vector<Ref<SceneObject>> magazineRounds;
    RoutineHandle singleShot;
    int currentBullets = 0;
    /// Rounds that have left the muzzle, and are counted off when their shot or cycle ends. The counter shows
    /// them gone at once.
    int roundsAway = 0;
    ShootingType shootingType = ShootingType::single;
    bool isActing = false;
    bool isMultyShooting = false;
    bool isHoldingShoot = false;
    bool isXray = false;
    float demoTime = 0;
    bool started = false;
};

/// Passes the clip events of an animated object on to a machine that sits on another.
class StateMachineEventsHelper final : public Component {
public:
    static void Describe(Class<StateMachineEventsHelper>& c);

private:
    template <void (InfoModeStateMachine::*Entry)()>
    void Relay() {
        (*machine.*Entry)();
    }
    void AnimFrameTrigger(const std::string& param) { machine->AnimFrameTrigger(param); }

    Ref<InfoModeStateMachine> machine;
};

}  // namespace Zarn
