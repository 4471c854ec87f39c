#include "product/progress/medals.h"

namespace Zarn {

void WeaponProgress::Describe(Class<WeaponProgress>& c) {
    c.Field<&WeaponProgress::WeaponName>("WeaponName");
    c.Field<&WeaponProgress::UsedInAllModesCount>("UsedInAllModesCount");
    c.Field<&WeaponProgress::HasDissasembledCount>("HasDissasembledCount");
    c.Field<&WeaponProgress::HasAssembledCount>("HasAssembledCount");
    c.Field<&WeaponProgress::GameModeNoHintCount>("GameModeNoHintCount");
    c.Field<&WeaponProgress::GameModeNoHintNoMissesCount>("GameModeNoHintNoMissesCount");
}

int WeaponProgress::*WeaponProgress::CounterOf(AchievementType type) {
    switch (type) {
        case AchievementType::specialist3: return &WeaponProgress::UsedInAllModesCount;
        case AchievementType::specialist2: return &WeaponProgress::HasDissasembledCount;
        case AchievementType::specialist1: return &WeaponProgress::HasAssembledCount;
        case AchievementType::master: return &WeaponProgress::GameModeNoHintCount;
        case AchievementType::grandmaster: return &WeaponProgress::GameModeNoHintNoMissesCount;
    }
    return nullptr;
}

void AchievementSaveData::Describe(Class<AchievementSaveData>& c) {
    c.Field<&AchievementSaveData::ShareCount>("ShareCount");
    c.Field<&AchievementSaveData::WeaponProgressData>("WeaponProgressData");
}

WeaponProgress& AchievementSaveData::Weapon(const std::string& name) {
    const auto found = std::ranges::find(WeaponProgressData, name, &WeaponProgress::WeaponName);
    return found != WeaponProgressData.end() ? *found : WeaponProgressData.emplace_back(name);
}

int AchievementSaveData::CountWithout(AchievementType type) const {
    const auto counter = WeaponProgress::CounterOf(type);
    return counter ? static_cast<int>(std::ranges::count(WeaponProgressData, 0, counter)) : 0;
}

void AchievementSaveData::EachCounter(AchievementSaveData& other,
                                      const std::function<void(int& mine, int& theirs)>& change) {
    for (const WeaponProgress& weapon : std::vector(other.WeaponProgressData)) Weapon(weapon.WeaponName);
    for (WeaponProgress& mine : WeaponProgressData) {
        WeaponProgress& theirs = other.Weapon(mine.WeaponName);
        for (int medal = 0; medal <= static_cast<int>(AchievementType::grandmaster); ++medal) {
            const auto counter = WeaponProgress::CounterOf(static_cast<AchievementType>(medal));
            change(mine.*counter, theirs.*counter);
        }
    }
}

void DeviceProgress::Describe(Class<DeviceProgress>& c) {
    c.Field<&DeviceProgress::Earned>("Earned");
    c.Field<&DeviceProgress::Spent>("Spent");
    c.Field<&DeviceProgress::Medals>("Medals");
}

void DeviceProgress::Join(const DeviceProgress& other) {
    DeviceProgress copy = other;
    Earned = std::max(Earned, copy.Earned);
    Spent = std::max(Spent, copy.Spent);
    Medals.ShareCount = std::max(Medals.ShareCount, copy.Medals.ShareCount);
    Medals.EachCounter(copy.Medals, [](int& mine, int& theirs) { mine = std::max(mine, theirs); });
}

void DeviceProgress::Add(const DeviceProgress& other) {
    DeviceProgress copy = other;
    Earned = Saturated(int64_t(Earned) + copy.Earned);
    Spent = Saturated(int64_t(Spent) + copy.Spent);
    Medals.ShareCount = Saturated(int64_t(Medals.ShareCount) + copy.Medals.ShareCount);
    Medals.EachCounter(copy.Medals, [](int& mine, int& theirs) { mine = Saturated(int64_t(mine) + theirs); });
}

void DeviceProgress::AddWhatLacks(const DeviceProgress& wanted, const DeviceProgress& known) {
    DeviceProgress lacking = wanted, copy = known;
    lacking.Earned = Saturated(std::max<int64_t>(0, wanted.Balance() - known.Balance()));
    lacking.Spent = 0;
    lacking.Medals.ShareCount = std::max(0, wanted.Medals.ShareCount - known.Medals.ShareCount);
    lacking.Medals.EachCounter(copy.Medals, [](int& want, int& have) { want = std::max(0, want - have); });
    Add(lacking);
}

void AchievementsSettings::Describe(Class<AchievementsSettings>& c) {
    c.Field<&AchievementsSettings::saveData>("saveData");
    c.Field<&AchievementsSettings::LastLaunchedVersion>("LastLaunchedVersion");
}

}  // namespace Zarn
