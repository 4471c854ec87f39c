/*
 * Keeps a weapon's main animation, an additional animation and the sub-animators in step through a
 * running number, currentSubAnim, whose text is the name of the additional clip to play.
 * SingleShot and MultyShootLoop are routines that start a main clip and the numbered clips
 * together, then wait for the main clip before they go on. The number starts at MinAnimationShoot,
 * and parts can be hidden as it reaches the end of its range. A reload sets the number back and
 * clears hasShotBefore, which decides how the next shot begins.
 */
#include "product/info_mode/dual_animations.h"

#include <ctime>

#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "product/debugging.h"
#include "product/info_mode/clip_names.h"
#include "product/info_mode/info_mode_state_machine.h"

// g++ 12 believes that the longest field name is copied into a short string's own buffer.
#pragma GCC diagnostic ignored "-Warray-bounds"
#pragma GCC diagnostic ignored "-Wstringop-overread"

namespace Zarn {

using namespace ClipNames;

namespace {

// The result goes down to seconds; the caller adds the milliseconds. Its 19 characters and the
// terminator fit in the buffer.
std::string DateAndTime(std::chrono::system_clock::time_point moment) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%F %T", localtime_r(&seconds, &local));
    return text.data();
}

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool isActive) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) object->SetActive(isActive);
    }
}

}  // namespace

void InfoModeDualAnimations::Describe(Class<InfoModeDualAnimations>& c) {
    using Self = InfoModeDualAnimations;
    c.Field<&Self::AdditionalAnimation>("AdditionalAnimation");
    c.Field<&Self::AdditionalAnimationDisallowStandardReload>("AdditionalAnimationDisallowStandardReload");
    c.Field<&Self::AdditionalAnimationUsesDoubleReload>("AdditionalAnimationUsesDoubleReload");
    c.Field<&Self::UseDualAdditionalAnimations>("UseDualAdditionalAnimations");
    c.Field<&Self::UseTripleAdditionalAnimations>("UseTripleAdditionalAnimations");
    c.Field<&Self::MinAnimationShoot>("MinAnimationShoot");
    c.Field<&Self::MaxAnimationShoot>("MaxAnimationShoot");
    c.Field<&Self::HideOnBeforeLastFrame>("HideOnBeforeLastFrame");
    c.Field<&Self::HideOnLastFrame>("HideOnLastFrame");
    c.Field<&Self::isBeforeLastBeforeFrame>("isBeforeLastBeforeFrame");
    c.Field<&Self::isLastBeforeFrame>("isLastBeforeFrame");
    c.Field<&Self::AdditionalCapsule>("AdditionalCapsule");
    c.Field<&Self::ObjectToHideOnLastBullet>("ObjectToHideOnLastBullet");
    c.Field<&Self::PrepareFirstShoot>("PrepareFirstShoot");
    c.Field<&Self::SpecialAnimationsSpeed>("SpecialAnimationsSpeed");
    c.Field<&Self::SubAnimators>("SubAnimators");
    c.Field<&Self::duplicateAdditionalAnimations>("duplicateAdditionalAnimations");
}

void InfoModeDualAnimations::OnStart() {
    InfoModeAnimations::OnStart();
    SetCurrentSubAnim(MinAnimationShoot);
    SwitchAddCapulse(false);
}

Animation* InfoModeDualAnimations::GetAnimByPrefix(std::string_view prefix) const {
    return prefix == AdditionalAnimationPrefix ? AdditionalAnimation.Get()
                                               : InfoModeAnimations::GetAnimByPrefix(prefix);
}

// useAltSpeed wins over rememberSpeed: the value then is a factor on defaultAnimSpeed and is not
// stored. With a defaultAnimSpeed of 2, a value of 0.5 plays at 1, before the clip's own
// multiplier.
void InfoModeDualAnimations::SetSpeed(float value, bool useAltSpeed, bool rememberSpeed) {
    if (useAltSpeed) {
        value *= defaultAnimSpeed;
    } else if (rememberSpeed) {
        currentAnimationSpeed = value;
    }
    if (AnimationState* state = Anim->Current())
        state->SetSpeed(value * GetAnimSpeedModifier(state->Clip().Name(), ""));
    if (const AnimationState* state = AdditionalAnimation->Current()) {
        // The additional reload clip keeps to the remembered speed, so that a passing speed for a
        // shot or a start clip does not change its pace.
        SetAdditionalSpeed(state->Clip().Name() == reloadAnimName ? currentAnimationSpeed : value);
    }
    for (const Ref<InfoModeSubAnimators>& animator : SubAnimators) animator->SetSpeed(value);
}

void InfoModeDualAnimations::SetSpeed(float value, bool useAltSpeed) {
    for (AnimationState* state : {Anim->Current(), AdditionalAnimation->Current()}) {
        if (state) state->SetSpeed(useAltSpeed ? value * defaultAnimSpeed : value);
    }
}

void InfoModeDualAnimations::SetAdditionalSpeed(float value) {
    if (AnimationState* state = AdditionalAnimation->Current()) {
        state->SetSpeed(value * GetAnimSpeedModifier(state->Clip().Name(), AdditionalAnimationPrefix));
    }
}

void InfoModeDualAnimations::PlaySpecialAnim(const std::string& name) {
    LogPlay(name);
    if (!Anim->SetCurrent(name)) return Log::Error("{0} is missing!", name);
    // The clip must be current by now, since SetSpeed works on the current one. The speed is not
    // remembered, or it would build up: at speed 1 and a SpecialAnimationsSpeed of 2, the first
    // clip would play at 2 and the next at 4.
    SetSpeed(currentAnimationSpeed * SpecialAnimationsSpeed, false, false);
    Anim->Play();
    NotifyAnimationPlay(name, false);
}

void InfoModeDualAnimations::NotifyAnimationPlay(const std::string& name, bool useAltSpeed) {
    // This comes first, so where the clip is duplicated, the start effects listed under "#" are
    // applied before those of the main clip.
    CheckForStartAltAnimation(name, useAltSpeed);
    CheckForApplyAnimBindings(name, "", ActivityControl::NoFrame);
}

void InfoModeDualAnimations::CheckForStartAltAnimation(const std::string& name, bool useAltSpeed) {
    for (const std::string_view part : Split(duplicateAdditionalAnimations, ';')) {
        // An empty part has to be skipped, because it would be found in any name.
        if (part.empty() || name.find(part) == name.npos) continue;
        PlayAdditionalAnim(name, useAltSpeed);
        // The first reload clip after Reload() shows the hidden parts again, and the flag keeps
        // later ones from doing so. Names such as "Reload2" count too, as they contain "Reload".
        if (name.find(reloadAnimName) != name.npos && !std::exchange(isAdditionalActiveCalled, true))
            SetAdditionalActive();
        break;
    }
}

void InfoModeDualAnimations::PlayAdditionalAnim(const std::string& name, bool useAltSpeed) {
    if (Debugging::ExtendedLogging) {
        const auto now = Device::Current().wallClock();
        Log::Info("{2}.{3} Play Add Anim [{0}] on {1}", name, AdditionalAnimation->Object().Name(),
                  DateAndTime(now), now.time_since_epoch() / std::chrono::milliseconds(1) % 1000);
    }
    // Unlike in PlaySpecialAnim, a missing clip does not end the call: the speed, the playing and
    // the effects still follow.
    if (!AdditionalAnimation->SetCurrent(name)) Log::Info("Animation {0} is called but missing", name);
    SetAdditionalSpeed(useAltSpeed ? ScaledAnimationSpeed() : currentAnimationSpeed);
    AdditionalAnimation->Play();
    CheckForApplyAnimBindings(name, AdditionalAnimationPrefix, ActivityControl::NoFrame);
}

void InfoModeDualAnimations::PlaySubAnimInSubAnimators(const std::string& name, float speed) {
    for (const Ref<InfoModeSubAnimators>& animator : SubAnimators) animator->PlayAnim(name, speed);
}

void InfoModeDualAnimations::PlayNumberedStep(const std::string& clip) {
    const std::string number = std::to_string(currentSubAnim);
    PlayAnim(clip, true);
    PlayAdditionalAnim(number, true);
    PlaySubAnimInSubAnimators(number, ScaledAnimationSpeed());
    // Started alongside and not awaited, so the further additional clips do not hold up the main
    // sequence.
    if (UseDualAdditionalAnimations) StartRoutine(AdditionalMultiAnimations(number));
}

// Takes the number by value, because the routine goes on after the caller's string is gone and
// currentSubAnim may have moved by then. For "7" it plays "7_2" and, if set, "7_3".
Routine InfoModeDualAnimations::AdditionalMultiAnimations(std::string number) {
    co_await WhilePlaying(AdditionalAnimation, number);
    PlayAdditionalAnim(number + "_2", true);
    co_await WhilePlaying(AdditionalAnimation, number + "_2");
    if (UseTripleAdditionalAnimations) PlayAdditionalAnim(number + "_3", true);
}

Routine InfoModeDualAnimations::SecondClip(std::string name) {
    PlayAnim(name, true);
    if (!DisallowSpawnBulletInSecondAnimation) machine->SpawnShoot();
    co_await WhilePlaying(Anim, name);
    // The count is read after the clip has ended. The object stays hidden until Reload() calls
    // LastBullet(true).
    if (machine->CurrentBullets() <= 1) LastBullet(false);
}

// With prepared shots, a start clip comes before the numbered step and the end clip waits for the
// trigger. Otherwise the shot begins at once, and may finish with an ejection clip named after the
// index, such as "Ejection_Bullet3".
Routine InfoModeDualAnimations::SingleShot(int index) {
    const bool prepared = machine->PreparesShots();
    if (prepared) {
        isSingleTriggerOn = true;
        PlaySpecialAnim(singleShotStartAnimName);
        // The first shot after a reload sets the flag without hiding a bullet; later shots hide
        // one.
        if (std::exchange(hasShotBefore, true)) machine->HideBullet();
        CheckSubAnimEvents(1);
        co_await WhilePlaying(Anim, singleShotStartAnimName);
    }
    PlayNumberedStep(singleShotAnimName);
    co_await WhilePlaying(Anim, singleShotAnimName);
    if (UseDoubleAnimations) co_await SecondClip(singleShot2AnimName);
    if (UseTripleAnimations) co_await PlayToEnd(singleShot3AnimName, true);

    if (prepared) {
        // Wrapping comes before the advance, so the number can rest one past MaxAnimationShoot.
        // CheckSubAnimEvents(0) relies on that to see that the last step has been passed.
        WrapSubAnim();
        NextSubAnimAndCheckEvents();
        // If the trigger was let go while the shot was playing, the end clip is due here.
        // Otherwise it is left to ReleaseIfSingle.
        if (!isSingleTriggerOn) PlaySpecialAnim(singleShotFinishAnimName);
        co_return;
    }
    SetCurrentSubAnim(currentSubAnim + 1);
    if (UseInjectionAnim) {
        co_await NextFrame{};
        PlayAnim(EjectionAnimationName + std::to_string(index), true);
    }
}

void InfoModeDualAnimations::ReleaseIfSingle() {
    if (LetGoOfTrigger()) PlaySpecialAnim(singleShotFinishAnimName);
}

Routine InfoModeDualAnimations::MultyShootLoop() {
    PlaySpecialAnim(multyShotStartAnimName);
    SwitchAddCapulse(hasShotBefore);
    // With PrepareFirstShoot set, a later burst goes straight on to its first round, which
    // replaces the start clip. Without it, each burst waits the start clip out.
    if (!hasShotBefore || !PrepareFirstShoot) {
        co_await WhilePlaying(Anim, multyShotStartAnimName);
        hasShotBefore = true;
    }
    while (machine->CurrentBullets() > 0) {
        WrapSubAnim();
        SwitchAddCapulse(false);
        PlayNumberedStep(multyShotLoopAnimName);
        CheckSubAnimEvents(1);
        co_await NextFrame{};
        // With dual additional clips this wait is left out, so the parts are hidden one frame into
        // the step and not after the main clip.
        if (!UseDualAdditionalAnimations) co_await WhilePlaying(Anim, multyShotLoopAnimName);
        CheckSubAnimEvents(0);
        co_await WhilePlaying(Anim, multyShotLoopAnimName);
        if (UseDoubleAnimations) co_await SecondClip(multyShotLoop2AnimName);
        machine->MultyShotEvent();
        if (UseTripleAnimations) co_await PlayToEnd(multyShotLoop3AnimName, true);
        // Tested at the end of a round, so a burst fires at least one round if there is a
        // cartridge, and a round that has begun is played out.
        if (!isShooting) break;
    }
    // A main clip that something else has started in the meantime is not cut off by the end clip.
    if (!Anim->IsPlaying()) PlaySpecialAnim(multyShotFinishAnimName);
}

void InfoModeDualAnimations::ReloadStart() {
    for (const Ref<InfoModeSubAnimators>& animator : SubAnimators) animator->ReloadStart();
}

void InfoModeDualAnimations::PlayReloadAnim() {
    BeginReload(UseReloadBlending && isMultyShooting ? reloadAutoAnimName : reloadAnimName);
    SetCurrentSubAnim(MinAnimationShoot);
}

// The additional animation gets the plain "Reload" clip whatever main clip is passed, be it
// "Reload_Automatic" or "Reload1". Clearing hasShotBefore makes the next burst wait for its start
// clip again.
void InfoModeDualAnimations::BeginReload(const std::string& clip) {
    SwitchAddCapulse(false);
    PlayAnim(clip, false);
    hasShotBefore = false;
    if (!AdditionalAnimationDisallowStandardReload) {
        PlayAdditionalAnim(reloadAnimName, false);
        SetAdditionalActive();
    }
    if (AdditionalAnimationUsesDoubleReload) StartRoutine(AdditionalSecondReload());
}

Routine InfoModeDualAnimations::AdditionalSecondReload() {
    co_await WhilePlaying(AdditionalAnimation, reloadAnimName);
    PlayAdditionalAnim(reload2AnimName, false);
}

void InfoModeDualAnimations::Reload() {
    isAdditionalActiveCalled = false;
    for (const Ref<InfoModeSubAnimators>& animator : SubAnimators) animator->Reload(currentAnimationSpeed);
    LastBullet(true);
}

void InfoModeDualAnimations::FitMagazine(int rounds, int before) {
    // The range follows the new size only if it had one number for each round before. With 4 to 39
    // there are 36 numbers: going from 36 rounds to 20 sets the end to 23, while a magazine that
    // held 30 leaves it at 39.
    if (MaxAnimationShoot - MinAnimationShoot + 1 == before)
        MaxAnimationShoot = MinAnimationShoot + rounds - 1;
    SetCurrentSubAnim(MinAnimationShoot);
    hasShotBefore = false;
    if (AdditionalAnimationDisallowStandardReload) return;
    PlayAdditionalAnim(AdditionalAnimationUsesDoubleReload ? reload2AnimName : reloadAnimName, false);
    SetAdditionalActive();
}

void InfoModeDualAnimations::SetCurrentSubAnim(int val) {
    Log::Info("SetCurrentSubAnim {0} {1}", currentSubAnim, val);
    currentSubAnim = val;
}

void InfoModeDualAnimations::NextSubAnimAndCheckEvents() {
    SetCurrentSubAnim(currentSubAnim + 1);
    CheckSubAnimEvents(0);
}

void InfoModeDualAnimations::WrapSubAnim() {
    if (currentSubAnim > MaxAnimationShoot) SetCurrentSubAnim(MinAnimationShoot);
}

// A delta of 1 hides the parts one number sooner. With a MaxAnimationShoot of 39, delta 0 acts at
// 39 and from 40 on, delta 1 at 38 and from 39 on. The first test is for equality, so a number
// that skips that step leaves the first list as it was.
void InfoModeDualAnimations::CheckSubAnimEvents(int delta) {
    const int last = MaxAnimationShoot - delta;
    if (!isBeforeLastBeforeFrame && currentSubAnim == last) SetAllActive(HideOnBeforeLastFrame, false);
    if (!isLastBeforeFrame && currentSubAnim > last) SetAllActive(HideOnLastFrame, false);
}

void InfoModeDualAnimations::SetAdditionalActive() {
    SetAllActive(HideOnBeforeLastFrame, true);
    SetAllActive(HideOnLastFrame, true);
}

void InfoModeDualAnimations::SwitchAddCapulse(bool isActive) {
    if (AdditionalCapsule) AdditionalCapsule->SetActive(isActive);
}

void InfoModeDualAnimations::LastBullet(bool isActive) {
    if (ObjectToHideOnLastBullet) ObjectToHideOnLastBullet->SetActive(isActive);
}

void InfoModeDualAnimationsSpecialReload::Describe(Class<InfoModeDualAnimationsSpecialReload>& c) {
    c.Field<&InfoModeDualAnimationsSpecialReload::SpecialReloadsSpeed>("SpecialReloadsSpeed");
}

Routine InfoModeDualAnimationsSpecialReload::Reloading() {
    // The stem is chosen once, so all three parts come from the same set even if isMultyShooting
    // changes during the reload.
    const std::string stem = UseReloadBlending && isMultyShooting ? reloadAutoAnimName : reloadAnimName;
    BeginReload(stem + "1");
    currentSubAnim = MinAnimationShoot;
    for (int part = 2; part <= 3; ++part) {
        co_await WhilePlaying(Anim, stem + std::to_string(part - 1));
        PlayAnim(stem + std::to_string(part), false);
        // In proportion to the slow motion, or the later parts would race past it.
        SetSpeed(SpecialReloadsSpeed * currentAnimationSpeed, false, false);
    }
}

}  // namespace Zarn
