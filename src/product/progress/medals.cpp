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

void AchievementsSettings::Describe(Class<AchievementsSettings>& c) {
    c.Field<&AchievementsSettings::saveData>("saveData");
    c.Field<&AchievementsSettings::LastLaunchedVersion>("LastLaunchedVersion");
}

}  // namespace Zarn
