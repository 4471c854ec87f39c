#pragma once

#include <array>
#include <map>

#include "product/info_mode/clip_effects.h"
#include "product/widgets/clickable.h"

namespace Zarn {

/// Plays a weapon's clips for the firing demonstration, at the speed that the visitor chose.
///
/// Shot clips play at the "alternative" speed: the visitor's times `defaultAnimSpeed`.
class InfoModeAnimations : public Clickable {
public:
    static void Describe(Class<InfoModeAnimations>& c);

    void Init(InfoModeStateMachine& owner);

    /// No clip is playing, and none is about to follow.
    bool CheckIfIdle() const;
    float CurrentAnimationSpeed() const { return currentAnimationSpeed; }
    float ScaledAnimationSpeed() const { return currentAnimationSpeed * defaultAnimSpeed; }
    /// Sets the speed of the current clip. An alternative speed is never remembered for later clips.
    virtual void SetSpeed(float value, bool useAltSpeed, bool rememberSpeed);

    void SwitchSingle();
    void SwitchMulty();

    /// `index` is the cartridge's number, from 1.
    void PlaySingleShotAnim(int index) { StartSequence(SingleShot(index)); }
    void PlayPartialShotAnim(int index) { StartSequence(PartialShot(index)); }
    virtual void ReleaseIfSingle();

    /// The loop goes on from Start to the end of the cycle in which Stop is called.
    void PlayMultyShotAnim() { StartSequence(MultyShootLoop()); }
    void StartPlayingMultyShotAnim() { isShooting = true; }
    void StopPlayingMultyShotAnim() { isShooting = false; }
    virtual void MultyShotAdditionalEvent() {}

    virtual void ReloadStart() {}
    virtual void PlayReloadAnim();
    /// The magazine is full again.
    virtual void Reload() {}
    /// A full magazine of `rounds` is fitted at once in place of one of `before`.
    virtual void FitMagazine(int /*rounds*/, int /*before*/) {}

    /// Applies the effects of the clip event "prefix;clip;frame".
    virtual void FrameTrigger(const std::string& param);

protected:
    /// The one to three clips of a shot.
    using ShotClips = std::array<std::string, 3>;

    void OnCreate() override { SetSpeed(1, false, true); }
    void OnStart() override { PatchAnimationEvents(""); }

    /// A missing clip is logged, and the current one plays again.
    virtual void PlayAnim(const std::string& name, bool useAltSpeed);
    virtual void NotifyAnimationPlay(const std::string& /*name*/, bool /*useAltSpeed*/) {}
    virtual Animation* GetAnimByPrefix(std::string_view prefix) const;
    virtual Routine SingleShot(int index);
    /// The machine takes commands again during the last cycle's third clip. The end clip gives way to them.
    virtual Routine MultyShootLoop();

    /// Runs a routine that plays clips one after another, in place of the one that is running.
    void StartSequence(Routine routine);
    Routine PlayShot(ShotClips clips, int index, bool spawnsWithSecondClip);
    Routine PlayToEnd(std::string name, bool useAltSpeed);
    static Routine WhilePlaying(Ref<Animation> animation, std::string name);
    /// Marks the trigger as let go. True when the caller must play the release: the shot is over, and there
    /// is no reload or switch that it would cut off.
    bool LetGoOfTrigger();
    void LogPlay(std::string_view name) const;

    /// Adds a clip event for each frame that an effect names.
    void PatchAnimationEvents(std::string_view animNamePrefix);
    std::vector<const AminModifiers*> FindAnimModifiers(std::string_view name,
                                                        std::string_view animNamePrefix) const;
    /// The first of them, or null.
    const AminModifiers* FindAnimModifier(std::string_view name, std::string_view animNamePrefix) const;
    float GetAnimSpeedModifier(std::string_view name, std::string_view animNamePrefix) const;
    void CheckForApplyAnimBindings(std::string_view name, std::string_view prefix, int frameNr);

    Ref<Animation> Anim;
    bool UseInjectionAnim = false;
    bool UseReloadBlending = false;
    bool UseDoubleAnimations = false;
    bool UseTripleAnimations = false;
    bool DisallowSpawnBulletInSecondAnimation = false;
    float defaultAnimSpeed = 1;

    Ref<InfoModeStateMachine> machine;
    float currentAnimationSpeed = 1;
    bool isShooting = false;
    /// In automatic mode, firing or not.
    bool isMultyShooting = false;
    bool isSingleTriggerOn = false;

private:
    struct AnimPreparedBinding {
        const ActivityControl* activity;
        int frameNr;
    };

    Routine PartialShot(int index);

    std::vector<AminModifiers> animModifiers;
    bool UseShootReverse = false;

    std::map<std::string, AnimPreparedBinding> preparedBindings;
    RoutineHandle sequence;
};

}  // namespace Zarn
