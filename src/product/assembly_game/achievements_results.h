#pragma once

#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "framework/di/pimo_behaviour_inject.h"
#include "framework/localization/localization.h"
#include "product/assembly_game/game_settings.h"
#include "product/progress/achievement_progress_handler.h"
#include "product/progress/achievements_settings_manager.h"

namespace Zarn {

enum class AchieventFinishResult { FirstAcvieved, NeverAchieved, Confirmed };

namespace AchievementsResultsLogic {

/// The sentences for a medal that was earned or missed. `remaining` weapons still lack it.
std::string GeneratePhaseForData(Localization& localization, AchievementType type,
                                 AchieventFinishResult result, int remaining);

}  // namespace AchievementsResultsLogic

/// Says, each time it is shown, which medal the scene has just awarded or why it has not.
class AchievementsResultsUI final : public PimoBehaviourInject {
public:
    static void Describe(Class<AchievementsResultsUI>& c);

    static inline Ref<AchievementsResultsUI> Instance;

    void OnClick() { Object().SetActive(false); }

private:
    void OnCreate() override;
    void OnEnable() override;

    std::shared_ptr<GameSettings> settings;
    std::shared_ptr<Localization> localization;
    std::shared_ptr<AchievementsSettingsManagerWrapper> achievementsSettingsManager;

    Ref<Text> MainText;
    /// Optional. It shows the entry of `medalSprites` for the medal's type, or else `missedSprite`.
    Ref<Image> medal;
    std::vector<std::shared_ptr<Sprite>> medalSprites;
    std::shared_ptr<Sprite> missedSprite;
};

}  // namespace Zarn
