/*
 * Plays a weapon's clips one after another in coroutines, and turns frames of those clips into
 * effects on the state machine. Shots run as a sequence, and starting one stops the one before;
 * reloads and mode switches play their clip directly. The machine learns that a shot or reload is
 * over by polling CheckIfIdle. PatchAnimationEvents puts events on the clips at start, and they
 * come back through the machine to FrameTrigger. Init must come before the first shot, which asks
 * the machine how the weapon fires.
 */
#include "product/info_mode/info_mode_animations.h"

#include "engine/core/strings.h"
#include "product/debugging.h"
#include "product/info_mode/clip_names.h"
#include "product/info_mode/info_mode_state_machine.h"

namespace Zarn {

using namespace ClipNames;

void InfoModeAnimations::Describe(Class<InfoModeAnimations>& c) {
    c.Field<&InfoModeAnimations::animModifiers>("animModifiers");
    c.Field<&InfoModeAnimations::Anim>("Anim");
    c.Field<&InfoModeAnimations::UseInjectionAnim>("UseInjectionAnim");
    c.Field<&InfoModeAnimations::UseShootReverse>("UseShootReverse");
    c.Field<&InfoModeAnimations::UseReloadBlending>("UseReloadBlending");
    c.Field<&InfoModeAnimations::UseDoubleAnimations>("UseDoubleAnimations");
    c.Field<&InfoModeAnimations::UseTripleAnimations>("UseTripleAnimations");
    c.Field<&InfoModeAnimations::DisallowSpawnBulletInSecondAnimation>(
        "DisallowSpawnBulletInSecondAnimation");
    c.Field<&InfoModeAnimations::defaultAnimSpeed>("defaultAnimSpeed");
}

void InfoModeAnimations::Init(InfoModeStateMachine& owner) { machine = owner; }

// Both tests are needed: a sequence may be between two clips with nothing playing, and its last
// clip, such as an ejection, plays on after the routine has ended.
bool InfoModeAnimations::CheckIfIdle() const { return !Anim->IsPlaying() && !sequence.IsRunning(); }

void InfoModeAnimations::StartSequence(Routine routine) {
    // Two sequences at once would fight over the same Animation, so the old one goes first.
    sequence.Stop();
    sequence = StartRoutine(std::move(routine));
}

void InfoModeAnimations::SetSpeed(float value, bool useAltSpeed, bool rememberSpeed) {
    // With a value of 2 and a defaultAnimSpeed of 1.5, the clip runs at 3 but
    // currentAnimationSpeed stays 2. Were the 3 remembered, the next shot clip would be scaled
    // again, to 4.5.
    if (useAltSpeed) {
        value *= defaultAnimSpeed;
    } else if (rememberSpeed) {
        currentAnimationSpeed = value;
    }
    if (AnimationState* state = Anim->Current()) state->SetSpeed(value);
}

void InfoModeAnimations::LogPlay(std::string_view name) const {
    if (Debugging::ExtendedLogging) Log::Info("Play Anim [{0}] on {1}", name, Anim->Object().Name());
}

void InfoModeAnimations::PlayAnim(const std::string& name, bool useAltSpeed) {
    LogPlay(name);
    if (!Anim->SetCurrent(name)) Log::Error("{0} is missing!", name);
    // This has to follow SetCurrent, because SetSpeed acts on the current clip. It also ends the
    // effect of a SpeedEvent in an earlier clip.
    SetSpeed(currentAnimationSpeed, useAltSpeed, true);
    Anim->Play();
    NotifyAnimationPlay(name, useAltSpeed);
}

// The name is taken by value because the coroutine outlives the caller's expression: PartialShot
// passes a temporary string.
Routine InfoModeAnimations::PlayToEnd(std::string name, bool useAltSpeed) {
    PlayAnim(name, useAltSpeed);
    co_await WhilePlaying(Anim, std::move(name));
}

Routine InfoModeAnimations::WhilePlaying(Ref<Animation> animation, std::string name) {
    while (animation->IsPlaying(name)) co_await NextFrame{};
}

void InfoModeAnimations::SwitchSingle() {
    if (!machine->HasAutomaticFire()) return;
    isMultyShooting = false;
    PlayAnim(singleSwitchAnimName, false);
}

void InfoModeAnimations::SwitchMulty() {
    isMultyShooting = true;
    PlayAnim(multySwitchAnimName, false);
}

// The second clip's bullet is held back only if the weapon prepares its shots and
// DisallowSpawnBulletInSecondAnimation is set; either one alone still lets it fly.
Routine InfoModeAnimations::SingleShot(int index) {
    return PlayShot({singleShotAnimName, singleShot2AnimName, singleShot3AnimName}, index,
                    !machine->PreparesShots() || !DisallowSpawnBulletInSecondAnimation);
}

Routine InfoModeAnimations::PlayShot(ShotClips clips, int index, bool spawnsWithSecondClip) {
    const bool prepared = machine->PreparesShots();
    if (prepared) {
        // Set before the first wait, so that a release during any of the clips below is noticed.
        // LetGoOfTrigger clears it.
        isSingleTriggerOn = true;
        co_await PlayToEnd(singleShotStartAnimName, true);
    }
    co_await PlayToEnd(clips[0], true);
    if (UseDoubleAnimations) {
        PlayAnim(clips[1], true);
        if (spawnsWithSecondClip) machine->SpawnShoot();
        co_await WhilePlaying(Anim, clips[1]);
    }
    if (UseTripleAnimations) co_await PlayToEnd(clips[2], true);

    if (prepared) {
        machine->HideBullet();
        // If the trigger is still held, the finish clip is left to ReleaseIfSingle.
        if (!isSingleTriggerOn) PlayAnim(singleShotFinishAnimName, false);
    } else {
        if (UseInjectionAnim) PlayAnim(EjectionAnimationName + std::to_string(index), true);
        if (UseShootReverse) Anim->Sample(singleShotAnimName, 0);
    }
}

// The cartridge number picks both clips: for 2, their names end in "2". The ejection is not waited
// for, so the sequence is over while it still plays.
Routine InfoModeAnimations::PartialShot(int index) {
    co_await PlayToEnd(PartialShotAnimationName + std::to_string(index), false);
    if (UseInjectionAnim) PlayAnim(EjectionAnimationName + std::to_string(index), true);
}

// The flag is cleared even when the result is false. A release in mid-shot thus returns false
// here, and PlayShot finds the flag cleared and plays the finish clip itself. A second release
// does nothing.
bool InfoModeAnimations::LetGoOfTrigger() { return std::exchange(isSingleTriggerOn, false) && CheckIfIdle(); }

void InfoModeAnimations::ReleaseIfSingle() {
    if (!LetGoOfTrigger()) return;
    Log::Warning("too early");
    PlayAnim(singleShotFinishAnimName, false);
}

Routine InfoModeAnimations::MultyShootLoop() {
    co_await PlayToEnd(multyShotStartAnimName, true);
    do {
        PlayAnim(multyShotLoopAnimName, true);
        // Lets at least one frame pass in a cycle even if the clip is not reported as playing.
        // Otherwise several rounds could be spent within one frame.
        co_await NextFrame{};
        co_await WhilePlaying(Anim, multyShotLoopAnimName);
        if (UseDoubleAnimations) {
            PlayAnim(multyShotLoop2AnimName, true);
            machine->SpawnShoot();
            co_await WhilePlaying(Anim, multyShotLoop2AnimName);
        }
        // Counts the round and may clear isShooting, so it must come before the loop's condition.
        // With three rounds and the trigger held, it leaves 2, 1 and 0, and the loop ends after
        // the third cycle.
        machine->MultyShotEvent();
        if (UseTripleAnimations) co_await PlayToEnd(multyShotLoop3AnimName, true);
    } while (isShooting && machine->CurrentBullets() > 0);
    // A reload or mode switch accepted during the third clip plays without stopping this sequence.
    // The end clip would cut it off.
    if (!Anim->IsPlaying()) PlayAnim(multyShotFinishAnimName, false);
}

void InfoModeAnimations::PlayReloadAnim() {
    PlayAnim(UseReloadBlending && isMultyShooting ? reloadAutoAnimName : reloadAnimName, false);
}

Animation* InfoModeAnimations::GetAnimByPrefix(std::string_view prefix) const {
    return prefix.empty() ? Anim.Get() : nullptr;
}

// The pointers lead into animModifiers, as do those in preparedBindings, so that vector must not
// change once they have been taken. The result keeps its order, which decides what counts as
// first.
std::vector<const AminModifiers*> InfoModeAnimations::FindAnimModifiers(
    std::string_view name, std::string_view animNamePrefix) const {
    std::vector<const AminModifiers*> found;
    for (const AminModifiers& modifiers : animModifiers) {
        if (modifiers.Matches(name, animNamePrefix)) found.push_back(&modifiers);
    }
    return found;
}

const AminModifiers* InfoModeAnimations::FindAnimModifier(std::string_view name,
                                                          std::string_view animNamePrefix) const {
    const std::vector<const AminModifiers*> found = FindAnimModifiers(name, animNamePrefix);
    return found.empty() ? nullptr : found.front();
}

float InfoModeAnimations::GetAnimSpeedModifier(std::string_view name, std::string_view animNamePrefix) const {
    std::vector<const AminModifiers*> found = FindAnimModifiers(name, animNamePrefix);
    // Entries that leave the speed alone are dropped before the count, so they neither cause the
    // warning nor hide a real multiplier. From 1, 1.5 and 2 the result is 1.5, with a warning.
    std::erase_if(found, [](const AminModifiers* each) { return Approximately(each->speedMultiplier, 1); });
    if (found.size() > 1) {
        Log::Warning(
            "Attempt to apply anim [{1}{0}] speed modifier more than one time. accepted only first value.",
            name, animNamePrefix);
    }
    return found.empty() ? 1 : found.front()->speedMultiplier;
}

void InfoModeAnimations::PatchAnimationEvents(std::string_view animNamePrefix) {
    Animation& animation = *Ref<Animation>(GetAnimByPrefix(animNamePrefix));
    const std::string& owner = animation.Object().Name();
    for (AnimationState& state : animation.States()) {
        const AnimationClip& clip = state.Clip();
        for (const AminModifiers* modifiers : FindAnimModifiers(clip.Name(), animNamePrefix)) {
            for (const ActivityControl& activity : modifiers->activitys) {
                // The event time is the frame divided by the frame rate, so a rate of zero cannot
                // place any. Entries without frames need no time and pass quietly.
                if (!activity.frames.empty() && clip.FrameRate() == 0) {
                    Log::Warning("Can't add animation events to [{0}]. Clip {1}", owner, clip.Name());
                    continue;
                }
                for (const int frame : activity.frames) {
                    Log::Info("Added event to [{0}:{1}] at {2}", owner, clip.Name(), frame);
                    // With an empty prefix, frame 60 of a clip "Fire" gives ";Fire;60", and at 30
                    // frames per second the event falls at 2 seconds. The same text is the key
                    // under which FrameTrigger finds the effect.
                    const std::string text = Format("{0};{1};{2}", animNamePrefix, clip.Name(), frame);
                    state.AddEvent({frame / clip.FrameRate(), "AnimFrameTrigger", text});
                    preparedBindings[text] = {&activity, frame};
                }
            }
        }
    }
}

void InfoModeAnimations::FrameTrigger(const std::string& param) {
    if (Debugging::ExtendedLogging) Log::Info("Anim event trigger {0}", param);
    Guarded([&] {
        if (const auto found = preparedBindings.find(param); found != preparedBindings.end()) {
            return found->second.activity->Apply(*machine, found->second.frameNr);
        }
        // Text that PatchAnimationEvents did not prepare is taken apart instead. It needs at least
        // three parts, the third a number; the clip name is the second part and the prefix the
        // first.
        const std::vector<std::string_view> parts = Split(param, ';');
        const std::optional<int> frame = parts.size() < 3 ? std::nullopt : ParseInt(parts[2]);
        if (!frame) throw FormatException(Format("Bad animation trigger [{0}]", param));
        CheckForApplyAnimBindings(parts[1], parts[0], *frame);
    });
}

// Hands the frame number to all activities of the matching entries, whereas a prepared binding
// reaches just one.
void InfoModeAnimations::CheckForApplyAnimBindings(std::string_view name, std::string_view prefix,
                                                   int frameNr) {
    for (const AminModifiers* modifiers : FindAnimModifiers(name, prefix)) {
        for (const ActivityControl& activity : modifiers->activitys) activity.Apply(*machine, frameNr);
    }
}

}  // namespace Zarn
