/*
 * Hands the progress classes to RegisterClasses from a single function, in two groups.
 */
#include "product/classes.h"

#include "product/progress/achievement_buttons.h"
#include "product/progress/achievement_progress_handler.h"
#include "product/progress/cloud_save_manager.h"
#include "product/progress/facts.h"
#include "product/progress/medal_board.h"

namespace Zarn {

void RegisterProgressClasses() {
    RegisterClasses<AchievementsSettings, CloudSyncSettings, GloryContentSettings, GloryPointsSettings>();
    // AchievementsBehaviour, the base of the buttons, is not listed itself, only the five classes
    // derived from it. A further one needs its own entry here as well as its declaration in the
    // header.
    RegisterClasses<AchievementProgressHandler, ActivityControlBasedOnGameMode, CloudSaveManager, FactAbout,
                    FactButton, FactPanel, FactsDemonstrationUI, SetGloryCoefficient, SetGradeTime,
                    ShareCountObjects, ShowAchievementsListOnClick, ShowLeaderBoardOnClick,
                    ShowSelectGameModePanelOnce, SignInOnStart, UnlockAchievementOnClick,
                    UnlockAchievementOnStart, WeaponMenuGloryBonusesUI, WeaponMenuMedalsUI>();
}

}  // namespace Zarn
