#pragma once

#include "product/progress/medals.h"

namespace Zarn {

/// The store of medals and shares. Every change is saved at once. Ask for the wrapper, which follows the game
/// mode.
class AchievementsSettingsManager : public virtual Entity {
public:
    /// The number of shares that completes their achievement.
    static constexpr int MaxShareCount() { return 5; }

    virtual const AchievementsSettings& Settings() const = 0;
    const AchievementsSettings& GetSettings() const { return Settings(); }
    /// A new record is saved with the next change.
    virtual WeaponProgress GetOrCreateWeaponData(const std::string& name) = 0;

    // The minutes within which the timed game earns each of its medals.
    virtual float GradeMasterTime() const = 0;
    virtual void SetGradeMasterTime(float value) = 0;
    virtual float GradeGrandMasterTime() const = 0;
    virtual void SetGradeGrandMasterTime(float value) = 0;

    virtual int GetShareCount() const = 0;
    virtual void MadeSharing() = 0;

    /// Empty before the first SaveCurrentVersion.
    virtual std::string LastLaunchedVersion() const = 0;
    virtual void SaveCurrentVersion() = 0;

    // Each counts one medal.

    /// True from the third time on, when the user no longer needs telling.
    bool CompleteInfoModeAchievement(const std::string& name) { return Complete(name, specialist3) > 2; }
    void CompleteDissaseble(const std::string& name) { Complete(name, specialist2); }
    void CompleteAssaseble(const std::string& name) { Complete(name, specialist1); }
    void CompleteMasterAchievent(const std::string& name) { Complete(name, master); }
    void CompleteGrandMasterAchievement(const std::string& name) { Complete(name, grandmaster); }
    /// Gives how often the weapon has now earned it.
    virtual int Complete(const std::string& name, AchievementType medal) = 0;

    // Each sets one counter, lower too, and reports nothing.

    void OverrideAchievementUsedInAllModes(const std::string& name, int count) {
        Override(name, specialist3, count);
    }
    void OverrideAchievementDataDissassemble(const std::string& name, int count) {
        Override(name, specialist2, count);
    }
    void OverrideAchievementDataAssemble(const std::string& name, int count) {
        Override(name, specialist1, count);
    }
    void OverrideAchievementDataGameModeNoHint(const std::string& name, int count) {
        Override(name, master, count);
    }
    void OverrideAchievementDataGameModeNoHinNoMisses(const std::string& name, int count) {
        Override(name, grandmaster, count);
    }
    virtual void Override(const std::string& name, AchievementType medal, int count) = 0;

    /// Raised by the wrapper when the mode is set.
    Event<AchievementsSettingsManager&> OnChanges;
    Event<> OnShareCountChange;

private:
    using enum AchievementType;
};

class AchievementsSettingsManagerWrapper : public AchievementsSettingsManager {
public:
    virtual AchievementsSettingsManager& Inner() const = 0;
    virtual void SetInner(AchievementsSettingsManager& value) = 0;
};

class AchievementsSettingsModule final : public Module {
public:
    static void Describe(Class<AchievementsSettingsModule>& c);

    void RegisterTypes(Container& container) override;
};

}  // namespace Zarn
