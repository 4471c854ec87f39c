/*
 * Holds the medal counters of each weapon and the arithmetic that combines progress from several
 * sources. Join merges two versions of the same tallies by taking the larger numbers, whereas
 * ProgressTotal::Add sums separate parts and gives back what was paid twice for one item. Both
 * walk the medals through EachCounter, which pairs up the weapons of two records and adds those
 * that either side lacks. Since that changes both sides, callers with a const record pass a copy.
 */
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

// Gives a pointer to member, so one piece of code can read or write whichever counter a medal
// uses. A new medal needs a case here.
int WeaponProgress::*WeaponProgress::CounterOf(AchievementType type) {
    switch (type) {
        case AchievementType::specialist3: return &WeaponProgress::UsedInAllModesCount;
        case AchievementType::specialist2: return &WeaponProgress::HasDissasembledCount;
        case AchievementType::specialist1: return &WeaponProgress::HasAssembledCount;
        case AchievementType::master: return &WeaponProgress::GameModeNoHintCount;
        case AchievementType::grandmaster: return &WeaponProgress::GameModeNoHintNoMissesCount;
    }
    // Reached for a value outside the enum; callers that apply the result unchecked must not pass
    // one.
    return nullptr;
}

void AchievementSaveData::Describe(Class<AchievementSaveData>& c) {
    c.Field<&AchievementSaveData::ShareCount>("ShareCount");
    c.Field<&AchievementSaveData::WeaponProgressData>("WeaponProgressData");
}

// Adds an entry for an unknown name. That may move the whole list, so a reference from an earlier
// call must not be kept across a call with a new name.
WeaponProgress& AchievementSaveData::Weapon(const std::string& name) {
    const auto found = std::ranges::find(WeaponProgressData, name, &WeaponProgress::WeaponName);
    return found != WeaponProgressData.end() ? *found : WeaponProgressData.emplace_back(name);
}

int AchievementSaveData::CountWithout(AchievementType type) const {
    const auto counter = WeaponProgress::CounterOf(type);
    // Counts the weapons whose counter is exactly 0. An empty list also gives 0, so callers must
    // check for that themselves.
    return counter ? static_cast<int>(std::ranges::count(WeaponProgressData, 0, counter)) : 0;
}

void AchievementSaveData::EachCounter(AchievementSaveData& other,
                                      const std::function<void(int& mine, int& theirs)>& change) {
    // Afterwards this side has every weapon of the other, so the loop below misses none.
    for (const WeaponProgress& weapon : std::vector(other.WeaponProgressData)) Weapon(weapon.WeaponName);
    for (WeaponProgress& mine : WeaponProgressData) {
        // Fetched anew for each weapon, because this call may add an entry and move the other's
        // list.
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
    c.Field<&DeviceProgress::Bought>("Bought");
    c.Field<&DeviceProgress::Medals>("Medals");
}

// Taking the larger number makes repeats harmless: 100 earned joined with 80 stays 100, and
// joining the same copy again changes nothing. An item on both sides keeps its lower price.
void DeviceProgress::Join(const DeviceProgress& other) {
    DeviceProgress copy = other;
    Earned = std::max(Earned, copy.Earned);
    Spent = std::max(Spent, copy.Spent);
    for (const auto& [item, price] : copy.Bought) {
        const auto [entry, added] = Bought.try_emplace(item, price);
        if (!added) entry->second = std::min(entry->second, price);
    }
    Medals.ShareCount = std::max(Medals.ShareCount, copy.Medals.ShareCount);
    Medals.EachCounter(copy.Medals, [](int& mine, int& theirs) { mine = std::max(mine, theirs); });
}

// True when nothing here goes beyond the other. Prices are not compared, just whether each bought
// item is present there.
bool DeviceProgress::Within(const DeviceProgress& other) const {
    // EachCounter may add weapons to both sides, so it works on copies and leaves the real records
    // alone.
    DeviceProgress mine = *this, theirs = other;
    bool within =
        Earned <= other.Earned && Spent <= other.Spent && Medals.ShareCount <= other.Medals.ShareCount &&
        std::ranges::all_of(Bought, [&](const auto& item) { return other.Bought.contains(item.first); });
    mine.Medals.EachCounter(theirs.Medals, [&](int& a, int& b) { within &= a <= b; });
    return within;
}

// Weapon entries whose counters are all 0 still count as empty, but a single bought item does not.
bool DeviceProgress::Empty() const {
    DeviceProgress none;
    return Within(none);
}

int64_t ProgressTotal::Balance() const { return Earned - Spent + Refunded; }

// Each part must be added once, since everything here is summed.
void ProgressTotal::Add(const DeviceProgress& part) {
    Earned += part.Earned;
    Spent += part.Spent;
    for (const auto& [item, price] : part.Bought) {
        const auto [entry, added] = Cheapest.try_emplace(item, price);
        if (added) continue;
        // An item bought in several parts costs its lowest price in the end. Paid 300 and 200, it
        // adds 500 to Spent and 300 to Refunded, a net 200. A third purchase at 250 refunds 250,
        // and the net stays 200.
        Refunded += std::max(entry->second, price);
        entry->second = std::min(entry->second, price);
    }
    ShareCount += part.Medals.ShareCount;
    DeviceProgress copy = part;
    Medals.EachCounter(copy.Medals, [](int& mine, int& theirs) { mine = Saturated(int64_t(mine) + theirs); });
}

void AchievementsSettings::Describe(Class<AchievementsSettings>& c) {
    c.Field<&AchievementsSettings::saveData>("saveData");
    c.Field<&AchievementsSettings::LastLaunchedVersion>("LastLaunchedVersion");
}

}  // namespace Zarn
