/*
 * Turns the visitor's commands into coroutines that start clips, wait for the animation driver and
 * keep the count of rounds. A shot, burst or reload sets isActing when it starts and clears it
 * when it ends, and Accepts refuses other commands in between. While the clips play, their events
 * call back in here to launch bullets, refill the magazine and play sounds. The counter, the
 * reload button and the cartridges seen follow currentBullets. OnCreate must link the driver and
 * the other helpers before OnStart sets the first mode. A small relay class serves clips that play
 * on another object.
 */
#include "product/info_mode/info_mode_state_machine.h"

#include "product/info_mode/flying_bullet.h"
#include "product/info_mode/info_mode_animations.h"
#include "product/info_mode/info_mode_ui.h"
#include "product/info_mode/prefab_spawner.h"
#include "product/info_mode/sounds_player.h"
#include "product/info_mode/x_rays.h"
#include "product/progress/achievement_progress_handler.h"

namespace Zarn {

void InfoModeStateMachine::Describe(Class<InfoModeStateMachine>& c) {
    c.Inject<&InfoModeStateMachine::uiSettings>("uiSettings");
    c.Field<&InfoModeStateMachine::isDemo>("isDemo");
    c.Field<&InfoModeStateMachine::ui>("ui");
    c.Field<&InfoModeStateMachine::anim>("anim");
    c.Field<&InfoModeStateMachine::spawner>("spawner");
    c.Field<&InfoModeStateMachine::sounds>("sounds");
    c.Field<&InfoModeStateMachine::xRays>("xRays");
    c.Field<&InfoModeStateMachine::UseHidingBulletSystem>("UseHidingBulletSystem");
    c.Field<&InfoModeStateMachine::UsePrepareSingleShotAnimations>("UsePrepareSingleShotAnimations");
    c.Field<&InfoModeStateMachine::UsePartialShootAnimations>("UsePartialShootAnimations");
    c.Field<&InfoModeStateMachine::CanBeMulty>("CanBeMulty");
    c.Field<&InfoModeStateMachine::StartFull>("StartFull");
    c.Field<&InfoModeStateMachine::MustReloadEmpty>("MustReloadEmpty");
    c.Field<&InfoModeStateMachine::BulletsObject>("BulletsObject");
    c.Field<&InfoModeStateMachine::BulletsCount>("BulletsCount");
    c.Method<&InfoModeStateMachine::SpawnBullets>("SpawnBullets");
    c.Method<&InfoModeStateMachine::SpawnShoot>("SpawnShoot");
    c.Method<&InfoModeStateMachine::CompleteReload>("CompleteReload");
    // PatchAnimationEvents writes this exact name into the events it adds, so the two must change
    // together.
    c.Method<&InfoModeStateMachine::AnimFrameTrigger>("AnimFrameTrigger");
    c.Method<&InfoModeStateMachine::SpeedEvent>("SpeedEvent");
    c.Method<&InfoModeStateMachine::FinishShot>("FinishShot");
    c.Method<&InfoModeStateMachine::PlayShootSound>("PlayShootSound");
    c.Method<&InfoModeStateMachine::PlaySwitchSound>("PlaySwitchSound");
    c.Method<&InfoModeStateMachine::PlayDetachSound>("PlayDetachSound");
    c.Method<&InfoModeStateMachine::PlayAccessionSound>("PlayAccessionSound");
    c.Method<&InfoModeStateMachine::PlayBoltSound>("PlayBoltSound");
    c.Method<&InfoModeStateMachine::PlayCapsulSound>("PlayCapsulSound");
    c.Method<&InfoModeStateMachine::PlayTrombovkaSound>("PlayTrombovkaSound");
    c.Method<&InfoModeStateMachine::PlayRotateSound>("PlayRotateSound");
    c.Method<&InfoModeStateMachine::PlayInsertSound>("PlayInsertSound");
}

void InfoModeStateMachine::OnCreate() {
    ClickableInject::OnCreate();
    bulletShooter = Object().GetComponent<InfoModeBullerShooter>();
    // The on-screen controls reach the weapon through this, so they work the machine that was
    // created last.
    Instance = this;
    if (ui) ui->Init(*this);
    // The driver is required, unlike the ui, spawner and sounds around it.
    anim->Init(*this);
    if (spawner) spawner->Init(*this);
    if (sounds) sounds->Init(*this);
    currentBullets = StartFull ? BulletsCount : 0;
}

void InfoModeStateMachine::OnStart() {
    if (UseHidingBulletSystem) {
        // The order of the children matters: HideBullet takes them from the last to the first.
        for (const auto& child : BulletsObject->Children())
            bulletsList.emplace_back(child->GetOrAddComponent<Bullet>());
    }
    RefreshCounter();
    // The first mode goes through the same command as a visitor's, with its sound and clip. A
    // weapon without automatic fire stays in the default single mode.
    if (CanBeMulty) isDemo ? SetMultyShot() : SetSingleShot();
    RefreshReloadButton();
    started = true;
}

void InfoModeStateMachine::OnUpdate() {
    // A demo holds the trigger while rounds are left, then reloads. Reloading zeroes demoTime at
    // its end, so the time logged for a magazine leaves out the reload.
    if (isDemo) {
        demoTime += Time::Delta();
        if (currentBullets > 0) {
            ShootHold();
        } else if (!isActing) {
            Log::Info("{0}", std::exchange(demoTime, 0));
            Reload();
        }
    }
    // Takes up automatic fire again when the trigger is still held after another action. During a
    // burst Accepts turns the call away.
    if (isHoldingShoot && shootingType == ShootingType::multy) ShootClick();
}

void InfoModeStateMachine::ShootClick() {
    if (!Accepts() || currentBullets <= 0) return;
    if (shootingType == ShootingType::single) {
        // The handle is kept because FinishShot may have to stop this routine early. A burst ends
        // by its own condition.
        singleShot = StartRoutine(SingleShot());
    } else {
        StartRoutine(MultyShot());
    }
}

void InfoModeStateMachine::ShootHold() {
    isHoldingShoot = true;
    ShootClick();
}

void InfoModeStateMachine::ShootRelease() {
    isHoldingShoot = false;
    // A single shot may still owe its finish clip. In automatic mode the cleared flag is enough,
    // as MultyShotEvent reads it at the end of the cycle.
    if (shootingType == ShootingType::single && anim) anim->ReleaseIfSingle();
}

Routine InfoModeStateMachine::UntilIdle() {
    // The first check comes a frame late, so that clips started just before the wait can get going
    // and are not mistaken for finished ones.
    do co_await NextFrame{};
    while (!anim->CheckIfIdle());
}

Routine InfoModeStateMachine::SingleShot() {
    isActing = true;
    // Counts from the full magazine: with 28 of 30 rounds left, this is cartridge 3.
    const int cartridge = BulletsCount - currentBullets + 1;
    UsePartialShootAnimations ? anim->PlayPartialShotAnim(cartridge) : anim->PlaySingleShotAnim(cartridge);
    co_await UntilIdle();
    FinishShot();
}

void InfoModeStateMachine::FinishShot() {
    // When a clip event gets here first, this keeps the waiting SingleShot from calling FinishShot
    // again and spending a second round. The next command is then accepted while the clips play
    // on.
    singleShot.Stop();
    isActing = false;
    SpendBullet();
}

// Here isMultyShooting means that a burst is under way; the driver's field of that name means
// automatic mode. It stays set until MultyShotEvent finds the trigger released, so a tap still
// fires one whole cycle.
Routine InfoModeStateMachine::MultyShot() {
    isActing = isMultyShooting = true;
    anim->StartPlayingMultyShotAnim();
    anim->PlayMultyShotAnim();
    do co_await NextFrame{};
    while ((isMultyShooting || isHoldingShoot) && !anim->CheckIfIdle() && currentBullets > 0);
    // The wait may also end because the magazine is empty or the driver is idle. Clearing the
    // driver's flag here keeps it from starting another cycle. The remaining clips are not waited
    // for.
    anim->StopPlayingMultyShotAnim();
    isActing = false;
}

void InfoModeStateMachine::MultyShotEvent() {
    if (currentBullets <= 0) {
        isHoldingShoot = false;
        return;
    }
    if (isMultyShooting) {
        // Must come before SpendBullet, since both use the count. With 5 rounds left, this hides
        // bulletsList[4]; SpendBullet then lowers the count to 4 and hides magazineRounds[4].
        HideBullet();
        SpendBullet();
        anim->MultyShotAdditionalEvent();
    }
    // A release takes effect only here, so a cycle that has begun is finished and its round
    // counted.
    if (!isHoldingShoot) {
        anim->StopPlayingMultyShotAnim();
        isMultyShooting = false;
    }
}

void InfoModeStateMachine::SpendBullet() {
    --currentBullets;
    if (currentBullets >= 0 && currentBullets < std::ssize(magazineRounds)) {
        if (const Ref<SceneObject>& round = magazineRounds[currentBullets]) round->SetActive(false);
    }
    RefreshReloadButton();
    if (currentBullets <= 0 && AchievementProgressHandler::Instance)
        AchievementProgressHandler::Instance->HasMadeFullyEmpty();
    // The round moves from "away" to "spent" and the counter does not jump. With 30 rounds,
    // SpawnShoot makes roundsAway 1 and shows 29; now the count is 29, roundsAway is 0, and 29
    // stays. Without a SpawnShoot, the counter drops at this point.
    roundsAway = std::max(0, roundsAway - 1);
    RefreshCounter();
}

void InfoModeStateMachine::HideBullet() {
    // A model may show fewer cartridges than its magazine holds.
    if (currentBullets > 0 && currentBullets <= std::ssize(bulletsList))
        bulletsList[currentBullets - 1]->HideMe();
}

void InfoModeStateMachine::Reload() {
    if (!Accepts()) return;
    OnClick();
    StartRoutine(Reloading());
    if (AchievementProgressHandler::Instance) AchievementProgressHandler::Instance->HasReloaded();
}

// Only holds off other commands while the clip plays. The rounds come back in CompleteReload,
// which a clip event calls at the right moment.
Routine InfoModeStateMachine::Reloading() {
    isActing = true;
    anim->ReloadStart();
    anim->PlayReloadAnim();
    co_await UntilIdle();
    isActing = false;
    // CompleteReload does not touch the button, so it goes only when the whole clip is over.
    RefreshReloadButton();
    demoTime = 0;
}

void InfoModeStateMachine::CompleteReload() {
    currentBullets = BulletsCount;
    // A round still marked as away would make the full magazine show one too few.
    roundsAway = 0;
    for (const Ref<Bullet>& bullet : bulletsList) bullet->ShowMe();
    for (const Ref<SceneObject>& round : magazineRounds) {
        if (round) round->SetActive(true);
    }
    anim->Reload();
    RefreshCounter();
}

void InfoModeStateMachine::FitMagazine(int rounds, SceneObject* cartridges) {
    // Fitting the same size with the same cartridges again changes nothing, and so does not refill
    // a half-empty magazine.
    if (rounds < 1 || (rounds == BulletsCount && Ref<SceneObject>(cartridges) == magazine)) return;
    // The driver gets the new size and the old one, and BulletsCount changes in the same step:
    // going from 30 to 45 passes 45 and 30. CompleteReload below then fills up to 45.
    anim->FitMagazine(rounds, std::exchange(BulletsCount, rounds));
    magazine = cartridges;
    magazineRounds.clear();
    if (cartridges) {
        for (const auto& child : cartridges->Children()) magazineRounds.emplace_back(*child);
    }
    roundsAway = 0;
    // OnStart has yet to show the counter and button, so setting the count is enough.
    if (!started) {  // as if the weapon had been made with it
        currentBullets = StartFull ? BulletsCount : 0;
        return;
    }
    CompleteReload();
    RefreshReloadButton();
}

// A mode switch is refused during an action but does not count as one itself, so a shot may follow
// before its clip ends.
void InfoModeStateMachine::SetSingleShot() {
    if (!Accepts()) return;
    PlaySwitchSound();
    shootingType = ShootingType::single;
    if (ui) ui->ShowSingleShot();
    anim->SwitchSingle();
}

void InfoModeStateMachine::SetMultyShot() {
    if (!Accepts()) return;
    PlaySwitchSound();
    shootingType = ShootingType::multy;
    if (ui) ui->ShowMultyShot();
    anim->SwitchMulty();
}

// Does not ask Accepts, so the view can change in the middle of a shot. Without an xRays object,
// neither the state nor the listeners hear of it.
void InfoModeStateMachine::ToggleXRays() {
    if (!xRays) return;
    isXray = !isXray;
    isXray ? xRays->SetXRay() : xRays->SetNormal();
    OnXRayToggled.Raise(isXray);
}

void InfoModeStateMachine::SetSpeed(float value) {
    anim->SetSpeed(value, false, true);
    OnSpeedChanged.Raise(value);
}

float InfoModeStateMachine::AnimationSpeed() const { return anim->CurrentAnimationSpeed(); }

void InfoModeStateMachine::RefreshCounter() {
    if (ui) ui->SetBullets(currentBullets - roundsAway, BulletsCount);
}

void InfoModeStateMachine::RefreshReloadButton() {
    // Without MustReloadEmpty the button is left as it is.
    if (MustReloadEmpty && ui) currentBullets <= 0 ? ui->ShowReloadButton() : ui->HideReloadButton();
}

void InfoModeStateMachine::SpawnBullets() { spawner->Spawn(true); }

void InfoModeStateMachine::SpawnShoot() {
    spawner->Spawn(false);
    if (bulletShooter) bulletShooter->Shoot();
    // Keeps the counter from falling below zero when more bullets fly than there are rounds left.
    if (currentBullets - roundsAway > 0) {
        ++roundsAway;
        RefreshCounter();
    }
}

void InfoModeStateMachine::AnimFrameTrigger(const std::string& param) { anim->FrameTrigger(param); }

// The speed is not remembered, so the next clip returns to the one that the visitor chose.
void InfoModeStateMachine::SpeedEvent() { anim->SetSpeed(1, false, false); }

// The sound player is optional: without one, this and the sound methods that follow do nothing.
void InfoModeStateMachine::PlayShootSound() {
    if (sounds) sounds->PlayShot();
}

void InfoModeStateMachine::PlaySwitchSound() {
    if (sounds) sounds->PlaySwitch();
}

void InfoModeStateMachine::PlayDetachSound() {
    if (sounds) sounds->PlayDetach();
}

void InfoModeStateMachine::PlayAccessionSound() {
    if (sounds) sounds->PlayAccession();
}

void InfoModeStateMachine::PlayBoltSound() {
    if (sounds) sounds->PlayBolts();
}

void InfoModeStateMachine::PlayCapsulSound() {
    if (sounds) sounds->PlayCapsul();
}

void InfoModeStateMachine::PlayTrombovkaSound() {
    if (sounds) sounds->PlayTrombovka();
}

void InfoModeStateMachine::PlayRotateSound() {
    if (sounds) sounds->PlayRotate();
}

void InfoModeStateMachine::PlayInsertSound() {
    if (sounds) sounds->PlayInsert();
}

// The entries bear the same names as the machine's own, so an event reaches the machine whichever
// of the two objects its clip plays on.
void StateMachineEventsHelper::Describe(Class<StateMachineEventsHelper>& c) {
    using Helper = StateMachineEventsHelper;
    using Machine = InfoModeStateMachine;
    c.Field<&Helper::machine>("machine");
    c.Method<&Helper::AnimFrameTrigger>("AnimFrameTrigger");
    c.Method<&Helper::Relay<&Machine::SpawnBullets>>("SpawnBullets");
    c.Method<&Helper::Relay<&Machine::SpawnShoot>>("SpawnShoot");
    c.Method<&Helper::Relay<&Machine::CompleteReload>>("CompleteReload");
    c.Method<&Helper::Relay<&Machine::SpeedEvent>>("SpeedEvent");
    c.Method<&Helper::Relay<&Machine::PlayShootSound>>("PlayShootSound");
    c.Method<&Helper::Relay<&Machine::PlayDetachSound>>("PlayDetachSound");
    c.Method<&Helper::Relay<&Machine::PlayAccessionSound>>("PlayAccessionSound");
    c.Method<&Helper::Relay<&Machine::PlayBoltSound>>("PlayBoltSound");
    c.Method<&Helper::Relay<&Machine::PlayCapsulSound>>("PlayCapsulSound");
    c.Method<&Helper::Relay<&Machine::PlayTrombovkaSound>>("PlayTrombovkaSound");
    c.Method<&Helper::Relay<&Machine::PlayRotateSound>>("PlayRotateSound");
    c.Method<&Helper::Relay<&Machine::PlayInsertSound>>("PlayInsertSound");
}

}  // namespace Zarn
