#pragma once

#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "framework/di/pimo_behaviour_inject.h"
#include "product/progress/achievements_settings_manager.h"
#include "product/progress/glory_points.h"

namespace Zarn {

/// The medals that one weapon has earned, in its menu.
class WeaponMenuMedalsUI final : public PimoBehaviourInject {
public:
    static void Describe(Class<WeaponMenuMedalsUI>& c);

private:
    void OnStart() override;
    Routine FillInGradeTimes();

    std::shared_ptr<AchievementsSettingsManagerWrapper> achievementsSettingsManager;
    std::shared_ptr<GloryPointsManager> gloryManager;
    std::string WeaponName;
    // The grand master's are the ones with an n.
    Ref<Image> Rank3Locked, Rank2Locked, Rank1Locked, RankmLocked, RanknLocked;
    Ref<Image> Rank3Unlocked, Rank2Unlocked, Rank1Unlocked, RankmUnlocked, RanknUnlocked;
    Ref<Text> Rank3Counter, Rank2Counter, Rank1Counter, RankmCounter, RanknCounter;
    Ref<Text> GloryPointsValueText;
    Ref<Text> MasterText, GrandMasterText;  ///< With "{0}" for the minutes.
};

/// What each medal of the present weapon pays.
class WeaponMenuGloryBonusesUI final : public PimoBehaviourInject {
public:
    static void Describe(Class<WeaponMenuGloryBonusesUI>& c);

private:
    void OnStart() override;

    std::shared_ptr<GloryPointsManager> gloryManager;
    Ref<Text> Specialist3Text, Specialist2Text, Specialist1Text, SpecialistmText, SpecialistgmText;
};

/// Counts the shares towards their achievement, and hides its object once that is complete.
class ShareCountObjects final : public PimoBehaviourInject {
public:
    static void Describe(Class<ShareCountObjects>& c);

private:
    void OnStart() override;
    void OnEnable() override { Refresh(); }
    void Refresh();

    std::shared_ptr<AchievementsSettingsManagerWrapper> achievementsSettingsManager;
    Ref<Text> CountText;
};

}  // namespace Zarn
