/*
 * Records medals and shares for the game mode and reports them to the analytics and achievement
 * services. A new count is saved before anything is reported, so a report follows progress that is
 * already stored. The museum mode's one method here just answers with the running version.
 */
#include "product/progress/medal_stores.h"

#include "engine/device/phone_services.h"
#include "product/content/version_desc.h"
#include "product/services/analytics.h"
#include "product/services/service_config.h"

namespace Zarn {
namespace {

struct MedalReport {
    const char* analyticsId;
    // A pointer to member, so the id is read from the configuration current when the medal is
    // earned.
    std::string ServiceConfig::*allWeaponsAchievement;
};

/// By AchievementType. The last two identifiers are crossed, and recorded statistics depend on that.
constexpr MedalReport MedalReports[] = {
    {"specialist3", &ServiceConfig::UsedAllModesAchievementId},
    {"specialist2", &ServiceConfig::DissasembledAllAchievementId},
    {"specialist1", &ServiceConfig::AssasembledAllAchievementId},
    {"specialistGM", &ServiceConfig::NoHintsAchievementId},
    {"specialistM", &ServiceConfig::NoHintsNoMissClicksAchievementId},
};

}  // namespace

void AchievementsSettingsManagerImpl::Describe(Class<AchievementsSettingsManagerImpl>& c) {
    c.Inject<&AchievementsSettingsManagerImpl::record>("record");
    c.Inject<&AchievementsSettingsManagerImpl::achievementsManagerWrapper>("achievementsManagerWrapper");
    c.Inject<&AchievementsSettingsManagerImpl::progress>("progress");
}

void AchievementsSettingsManagerImpl::MadeSharing() {
    // The 1LL widens the sum, so a count at the int limit does not overflow before Saturated.
    const int count = record->saveData.ShareCount = Saturated(GetShareCount() + 1LL);
    record->Save();

    const std::string& achievement = ServiceConfig::Current().MuseumFriendAchievementId;
    const auto& games = PhoneServices::Current().games;
    // With a maximum of 5, shares 1 to 4 each add a step, the fifth unlocks the achievement, and
    // later ones just raise the count. The step is skipped where there is no games service.
    if (count < MaxShareCount() && games) games->IncrementAchievement(achievement, 1);
    if (count == MaxShareCount()) achievementsManagerWrapper->UnlockAchievement(achievement);
    OnShareCountChange.Raise();
}

void AchievementsSettingsManagerImpl::SaveCurrentVersion() {
    record->LastLaunchedVersion = VersionDesc::Version();
    record->Save();
}

int AchievementsSettingsManagerImpl::Complete(const std::string& name, AchievementType medal) {
    AchievementSaveData& data = record->saveData;
    const int count = Saturated(data.Weapon(name).*WeaponProgress::CounterOf(medal) + 1LL);
    // Goes through Override to store and save the count, which was worked out beforehand from the
    // old one.
    Override(name, medal, count);

    const MedalReport& report = MedalReports[static_cast<int>(medal)];
    TaSendEvent::SendEvent(name + "Achievements", {{"achievementId", report.analyticsId}});
    // Just weapons that have an entry are counted. At least two are required, or the first
    // weapon's medal would already pass for all of them. Counters of 1, 0 and 4 leave one weapon
    // without the medal; 1, 2 and 4 unlock.
    if (data.WeaponProgressData.size() >= 2 && data.CountWithout(medal) == 0) {
        achievementsManagerWrapper->UnlockAchievement(ServiceConfig::Current().*report.allWeaponsAchievement);
    }
    return count;
}

void AchievementsSettingsManagerImpl::Override(const std::string& name, AchievementType medal, int count) {
    record->saveData.Weapon(name).*WeaponProgress::CounterOf(medal) = count;
    record->Save();
}

// Gives the running version, so a comparison with it finds no update.
std::string AchievementsSettingsManagerNoLimitsImpl::LastLaunchedVersion() const {
    return VersionDesc::Version();
}

}  // namespace Zarn
