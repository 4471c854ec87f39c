#pragma once

#include "product/info_mode/info_mode_animations.h"
#include "product/info_mode/sub_animators.h"

namespace Zarn {

/// The driver of a weapon with a second animation, such as a belt, that plays one numbered clip for each
/// shot.
class InfoModeDualAnimations : public InfoModeAnimations {
public:
    static void Describe(Class<InfoModeDualAnimations>& c);

    /// Stands for the additional animation in effect lists and trigger texts.
    static constexpr std::string_view AdditionalAnimationPrefix = "#";

    void SetSpeed(float value, bool useAltSpeed, bool rememberSpeed) override;
    /// For the current main and additional clips only, and without their multipliers.
    void SetSpeed(float value, bool useAltSpeed);
    void ReleaseIfSingle() override;
    void MultyShotAdditionalEvent() override { SetCurrentSubAnim(currentSubAnim + 1); }
    void ReloadStart() override;
    void PlayReloadAnim() override;
    void Reload() override;
    /// The numbers start again, and follow the magazine's size where there is one a round; the additional
    /// animation's last reload clip puts its parts back.
    void FitMagazine(int rounds, int before) override;

protected:
    /// What every reload does, beginning with the main clip of that name.
    void BeginReload(const std::string& clip);

    int MinAnimationShoot = 4;
    int currentSubAnim = 0;

private:
    void OnStart() override;
    void NotifyAnimationPlay(const std::string& name, bool useAltSpeed) override;
    Animation* GetAnimByPrefix(std::string_view prefix) const override;
    Routine SingleShot(int index) override;
    Routine MultyShootLoop() override;

    /// Plays a start or end clip, which has a speed of its own. A missing one is logged and skipped.
    void PlaySpecialAnim(const std::string& name);
    void PlayAdditionalAnim(const std::string& name, bool useAltSpeed);
    void CheckForStartAltAnimation(const std::string& name, bool useAltSpeed);
    void PlaySubAnimInSubAnimators(const std::string& name, float speed);
    void SetAdditionalSpeed(float value);
    /// Plays the main clip, and the current number's clip on every other animation.
    void PlayNumberedStep(const std::string& clip);
    Routine AdditionalMultiAnimations(std::string number);
    Routine SecondClip(std::string name);
    Routine AdditionalSecondReload();

    void SetCurrentSubAnim(int val);
    void NextSubAnimAndCheckEvents();
    void WrapSubAnim();
    void CheckSubAnimEvents(int delta);
    void SetAdditionalActive();
    void SwitchAddCapulse(bool isActive);
    void LastBullet(bool isActive);

    Ref<Animation> AdditionalAnimation;
    bool AdditionalAnimationDisallowStandardReload = false;
    bool AdditionalAnimationUsesDoubleReload = false;
    /// Each numbered clip goes on with "<number>_2", and then "<number>_3".
    bool UseDualAdditionalAnimations = false;
    bool UseTripleAdditionalAnimations = false;
    int MaxAnimationShoot = 39;
    /// Hidden as the numbering reaches its last step, and as it passes it, unless the flag below is set.
    std::vector<Ref<SceneObject>> HideOnBeforeLastFrame;
    std::vector<Ref<SceneObject>> HideOnLastFrame;
    bool isBeforeLastBeforeFrame = true;
    bool isLastBeforeFrame = true;
    Ref<SceneObject> AdditionalCapsule;
    Ref<SceneObject> ObjectToHideOnLastBullet;
    /// Only the first burst after a reload waits for its start clip.
    bool PrepareFirstShoot = true;
    float SpecialAnimationsSpeed = 1;
    std::vector<Ref<InfoModeSubAnimators>> SubAnimators;
    /// Parts of names, separated by ';': a main clip that has one plays on the additional animation too.
    std::string duplicateAdditionalAnimations;

    bool hasShotBefore = false;
    bool isAdditionalActiveCalled = false;
};

/// A dual driver whose reload has three parts. The last two play `SpecialReloadsSpeed` times as fast as the
/// first, at any slow motion.
class InfoModeDualAnimationsSpecialReload final : public InfoModeDualAnimations {
public:
    static void Describe(Class<InfoModeDualAnimationsSpecialReload>& c);

    void PlayReloadAnim() override { StartSequence(Reloading()); }

private:
    Routine Reloading();

    float SpecialReloadsSpeed = 3;
};

}  // namespace Zarn
