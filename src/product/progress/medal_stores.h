#pragma once

#include "product/progress/achievements_manager.h"
#include "product/progress/achievements_settings_manager.h"
#include "product/progress/progress_record.h"

namespace Zarn {

/// What the stores of both modes have in common.
class MedalStore : public AchievementsSettingsManager {
public:
    const AchievementsSettings& Settings() const final { return *record; }
    WeaponProgress GetOrCreateWeaponData(const std::string& name) final {
        return record->saveData.Weapon(name);
    }

    float GradeMasterTime() const final { return masterMinutes; }
    void SetGradeMasterTime(float value) final { masterMinutes = value; }
    float GradeGrandMasterTime() const final { return grandMasterMinutes; }
    void SetGradeGrandMasterTime(float value) final { grandMasterMinutes = value; }

protected:
    std::shared_ptr<AchievementsSettings> record;

private:
    float masterMinutes = 5;
    float grandMasterMinutes = 3;
};

/// The game mode's store.
class AchievementsSettingsManagerImpl final : public MedalStore {
public:
    static void Describe(Class<AchievementsSettingsManagerImpl>& c);

    int GetShareCount() const override { return record->saveData.ShareCount; }
    void MadeSharing() override;
    std::string LastLaunchedVersion() const override { return record->LastLaunchedVersion.value_or(""); }
    void SaveCurrentVersion() override;
    int Complete(const std::string& name, AchievementType medal) override;
    void Override(const std::string& name, AchievementType medal, int count) override;

private:
    std::shared_ptr<AchievementsManagerWrapper> achievementsManagerWrapper;
    /// Made with the store, so that no save of its record escapes the sync record.
    std::shared_ptr<ProgressRecord> progress;
};

/// The museum mode's store: it counts nothing, and answers as if there were nothing left to earn.
class AchievementsSettingsManagerNoLimitsImpl final : public MedalStore {
public:
    AchievementsSettingsManagerNoLimitsImpl() { record = std::make_shared<AchievementsSettings>(); }

    int GetShareCount() const override { return MaxShareCount(); }
    void MadeSharing() override { OnShareCountChange.Raise(); }
    std::string LastLaunchedVersion() const override;
    void SaveCurrentVersion() override {}
    int Complete(const std::string&, AchievementType) override { return INT32_MAX; }
    void Override(const std::string&, AchievementType, int) override {}
};

}  // namespace Zarn
