#pragma once

#include "product/progress/achievements_settings_manager.h"
#include "product/progress/game_mode.h"
#include "product/progress/glory_points.h"
#include "product/progress/leader_boards.h"

namespace Zarn {

/// Where the modes of a weapon's scene hand in their results. The assembly game's medals pay their points in
/// the museum mode too, although they are not counted there.
class AchievementProgressHandler final : public PimoBehaviourInject {
public:
    static void Describe(Class<AchievementProgressHandler>& c);

    static inline Ref<AchievementProgressHandler> Instance;

    void CompleteDissaseble() { Award(AchievementType::specialist2); }
    void CompeteAssemble() { Award(AchievementType::specialist1); }
    void CompleteMasterAchievement() { Award(AchievementType::master); }
    void CompleteGrandMasterAchievement() { Award(AchievementType::grandmaster); }
    /// The time of the timed game, in seconds.
    void PostResult(int64_t value) { leaderBoardsManager->SubmitValue(value * 1000, LeaderBoardId); }

    // Together they earn the firing demonstration's medal, once a visit.
    void HasMadeFullyEmpty() { Learn(hasMadeFullyEmpty); }
    void HasReloaded() { Learn(hasReloaded); }

    // What this visit has earned.
    bool HasLearned() const { return awarded.contains(AchievementType::specialist3); }
    bool HasCompletedDissasemble() const { return awarded.contains(AchievementType::specialist2); }
    bool HasCompletedAssemble() const { return awarded.contains(AchievementType::specialist1); }
    bool HasCompletedNoHint() const { return awarded.contains(AchievementType::master); }
    bool HasCompletedNoMissClicks() const { return awarded.contains(AchievementType::grandmaster); }

    WeaponProgress GetAchievementData() {
        return achievementsSettingsManager->GetOrCreateWeaponData(WeaponName);
    }
    /// How many of the recorded weapons still lack that medal.
    int GetRemainingAchievementProgress(AchievementType type) const;
    int CurrentWeaponGlory() const { return gloryManager->CurrentGloryPointsValue(); }

    std::string WeaponName;
    std::string LeaderBoardId;
    Ref<SceneObject> ResultsPanel;  ///< Shown the first two times that the demonstration's medal is earned.

private:
    void OnCreate() override;
    void Award(AchievementType medal);
    void Learn(bool& condition);

    std::shared_ptr<AchievementsSettingsManagerWrapper> achievementsSettingsManager;
    std::shared_ptr<GloryPointsManager> gloryManager;
    std::shared_ptr<LeaderBoardsManager> leaderBoardsManager;
    std::shared_ptr<GameModeManager> gameModeManager;
    std::set<AchievementType> awarded;
    bool hasMadeFullyEmpty = false;
    bool hasReloaded = false;
};

/// Sets, for its scene's weapon, what medals pay and fact cards cost.
class SetGloryCoefficient final : public PimoBehaviourInject {
public:
    static void Describe(Class<SetGloryCoefficient>& c);

private:
    void OnCreate() override;

    std::shared_ptr<GloryPointsManager> gloryManager;
    int GloryCoefficient = 1;
};

/// Sets, for its scene's weapon, the minutes within which the timed game earns its medals.
class SetGradeTime final : public PimoBehaviourInject {
public:
    static void Describe(Class<SetGradeTime>& c);

private:
    void OnCreate() override;

    std::shared_ptr<AchievementsSettingsManagerWrapper> achievementsSettingsManager;
    float MasterTime = 5;
    float GrandMasterTime = 3;
};

}  // namespace Zarn
