#pragma once

#include <functional>

#include "framework/settings/user_settings.h"
#include "product/prelude.h"

namespace Zarn {

/// The five medals of a weapon.
enum class AchievementType {
    specialist3,  ///< The firing demonstration was emptied and reloaded.
    specialist2,  ///< Taken apart without hints.
    specialist1,  ///< Put together without hints.
    master,       ///< The timed game, without hints and within its time.
    grandmaster   ///< The same within a shorter time.
};

/// Counts and points stop at the ends of their range rather than wrapping round.
constexpr int Saturated(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

/// How often each medal of one weapon has been earned.
struct WeaponProgress {
    static void Describe(Class<WeaponProgress>& c);

    /// Null for a value that is no medal.
    static int WeaponProgress::*CounterOf(AchievementType type);

    std::string WeaponName;
    int UsedInAllModesCount = 0;
    int HasDissasembledCount = 0;
    int HasAssembledCount = 0;
    int GameModeNoHintCount = 0;
    int GameModeNoHintNoMissesCount = 0;

    bool operator==(const WeaponProgress&) const = default;
};

struct AchievementSaveData {
    static void Describe(Class<AchievementSaveData>& c);

    /// Adds a record when there is none. The reference is good until the next is added.
    WeaponProgress& Weapon(const std::string& name);
    /// How many of the recorded weapons have never earned that medal.
    int CountWithout(AchievementType type) const;

    /// Calls `change` with each counter of this record and the same counter of `other`'s record of that
    /// weapon, which is added when there is none.
    void EachCounter(AchievementSaveData& other, const std::function<void(int& mine, int& theirs)>& change);
    bool operator==(const AchievementSaveData&) const = default;

    int ShareCount = 0;
    std::vector<WeaponProgress> WeaponProgressData;  ///< In order of first use.
};

/// What one device has added to the progress: points earned and spent, shares and medals. Every figure only
/// grows, so that of two copies of one device's progress the higher figure is always the later.
struct DeviceProgress {
    static void Describe(Class<DeviceProgress>& c);

    /// Takes the higher of each figure.
    void Join(const DeviceProgress& other);
    /// Adds each figure of the other.
    void Add(const DeviceProgress& other);
    /// Adds what `wanted` holds beyond `known`, figure by figure.
    void AddWhatLacks(const DeviceProgress& wanted, const DeviceProgress& known);
    /// What was earned less what was spent; below 0 when two devices spent the same points.
    int64_t Balance() const { return int64_t(Earned) - Spent; }
    bool operator==(const DeviceProgress&) const = default;

    int Earned = 0;
    int Spent = 0;
    AchievementSaveData Medals;
};

struct AchievementsSettings final : UserSettings {
    static void Describe(Class<AchievementsSettings>& c);

    AchievementSaveData saveData;
    std::optional<std::string> LastLaunchedVersion;
};

}  // namespace Zarn
