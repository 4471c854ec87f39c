#pragma once

#include "product/progress/glory_content.h"
#include "product/progress/medals.h"
#include "product/progress/progress_record.h"

namespace Zarn {

struct GloryPointsSettings final : UserSettings {
    static void Describe(Class<GloryPointsSettings>& c);

    int CurrentGloryPoints = 0;
    bool HasCompletedQuest = false;
    bool HasAcceptedQuest = false;
};

/// The balance of points, which medals pay and content costs. It is the same in both modes, and every change
/// is saved at once.
class GloryPointsManager final : public virtual Entity {
public:
    /// The reward of the quest.
    static constexpr int EventBonusGlory = 10000;

    static void Describe(Class<GloryPointsManager>& c);

    int CurrentGloryPointsValue() const { return record->CurrentGloryPoints; }
    /// Also saves to the cloud.
    void AddGloryPoints(int value);
    /// False, with nothing changed, when the balance is too small. The unlock that follows saves to the
    /// cloud.
    bool SpendGloryPoints(int value);

    /// Keeps every change of progress made while it lasts in one write: all of them survive a kill, or none.
    [[nodiscard]] ProgressRecord::Batch KeepTogether() { return ProgressRecord::Batch(*progress); }

    /// Multiplies what medals pay and fact cards cost. Each weapon's scenes set it.
    int CurrentGloryCoefficient() const { return coefficient; }
    void SetCurrentGloryCoefficient(int value) { coefficient = value; }

    int BonusValue(AchievementType medal) const;
    int Specialist3BonusValue() const { return BonusValue(AchievementType::specialist3); }
    int Specialist2BonusValue() const { return BonusValue(AchievementType::specialist2); }
    int Specialist1BonusValue() const { return BonusValue(AchievementType::specialist1); }
    int SpecialistmBonusValue() const { return BonusValue(AchievementType::master); }
    int SpecialistgmBonusValue() const { return BonusValue(AchievementType::grandmaster); }

    void AddGloryFor3Specialist() { AddGloryPoints(Specialist3BonusValue()); }
    void AddGloryFor2Specialist() { AddGloryPoints(Specialist2BonusValue()); }
    void AddGloryFor1Specialist() { AddGloryPoints(Specialist1BonusValue()); }
    void AddGloryFormSpecialist() { AddGloryPoints(SpecialistmBonusValue()); }
    void AddGloryForgmSpecialist() { AddGloryPoints(SpecialistgmBonusValue()); }

    /// Once it has been asked while no content was known, true for the rest of the run.
    bool IsFirstRun();
    /// The number of known fact cards.
    int UnlockedCount() const { return content->FactCount(); }

    bool IsQuestStarted() const { return record->HasAcceptedQuest; }
    bool IsRewardRecevied() const { return record->HasCompletedQuest; }
    void AcceptQuestHandle();
    /// Pays the reward, once.
    void OnCompleteEventQuest();

    // For applying the cloud's copy: none of these saves to the cloud.
    void ForceOverrideShareCount(int count);
    void ForceQuestCompleted();
    void ForceQuestStarted();
    void ForceOverrideGloryPoints(int newValue);

    Event<> OnPointsChanged;

private:
    void Start();

    std::shared_ptr<GloryPointsSettings> record;
    std::shared_ptr<GloryContentSettings> content;
    std::shared_ptr<AchievementsSettings> medals;
    std::shared_ptr<ProgressRecord> progress;
    int coefficient = 1;
    bool isFirstRun = false;
};

class GloryPointsManagerModule final : public Module {
public:
    static void Describe(Class<GloryPointsManagerModule>& c) { DependsOn<UserSettingsModule>(c); }

    void RegisterTypes(Container& container) override;
};

}  // namespace Zarn
