#pragma once

#include "product/info_mode/info_mode_animations.h"

namespace Zarn {

/// The driver of a weapon with separate clips for each cartridge: "Single_Shot3_1", "Single_Shot3_2" and so
/// on.
class InfoModeAnimationsSplitted final : public InfoModeAnimations {
public:
    static void Describe(Class<InfoModeAnimationsSplitted>& c);

    void PlayReloadAnim() override;
    void Reload() override { currentBulletId = 1; }

private:
    Routine SingleShot(int index) override;
    Routine TripleReload();

    /// The cartridge of the next shot, counted since the last reload.
    int currentBulletId = 1;
    /// Of the third part of a triple reload.
    float ReloadAnimSpeed = 1;
    bool UseTripleReload = false;
};

}  // namespace Zarn
