/*
 * Chooses clips by the number of the cartridge being fired, and can play a reload in three parts.
 * SingleShot advances the number and Reload sets it back to 1, so the clips must be numbered from
 * 1 in firing order.
 */
#include "product/info_mode/splitted_animations.h"

namespace Zarn {
namespace {

constexpr char singleShotSplittedPartName[] = "Single_Shot";
constexpr char reload1AnimName[] = "Reload_1";
constexpr char reload2AnimName[] = "Reload_2";
constexpr char reload3AnimName[] = "Reload_3";

}  // namespace

void InfoModeAnimationsSplitted::Describe(Class<InfoModeAnimationsSplitted>& c) {
    c.Field<&InfoModeAnimationsSplitted::currentBulletId>("currentBulletId");
    c.Field<&InfoModeAnimationsSplitted::ReloadAnimSpeed>("ReloadAnimSpeed");
    c.Field<&InfoModeAnimationsSplitted::UseTripleReload>("UseTripleReload");
}

Routine InfoModeAnimationsSplitted::SingleShot(int index) {
    const std::string stem = singleShotSplittedPartName + std::to_string(currentBulletId);
    const ShotClips clips{stem + "_1", stem + "_2", stem + "_3"};
    co_await PlayShot(clips, index, true);
    // Counted only once the shot has played out; a routine stopped earlier leaves the same
    // cartridge next.
    ++currentBulletId;
}

void InfoModeAnimationsSplitted::PlayReloadAnim() {
    UseTripleReload ? StartSequence(TripleReload()) : InfoModeAnimations::PlayReloadAnim();
}

Routine InfoModeAnimationsSplitted::TripleReload() {
    co_await PlayToEnd(reload1AnimName, false);
    co_await PlayToEnd(reload2AnimName, false);
    if (!Anim->SetCurrent(reload3AnimName)) Log::Error("{0}is missing!", reload3AnimName);
    // Only this part has a factor of its own: 2 at a demonstration speed of 0.5 gives 1. The
    // routine ends as the clip starts, without waiting for it.
    SetSpeed(ReloadAnimSpeed * currentAnimationSpeed, false, false);
    Anim->Play();
}

}  // namespace Zarn
