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

/// What one run of the application on one device has added to the progress: points earned and spent, the
/// items bought, shares and medals. Every figure only grows, so that of two copies of one part the higher
/// figure is always the later, and taking in the same part twice changes nothing.
struct DeviceProgress {
    static void Describe(Class<DeviceProgress>& c);

    /// Takes the higher of each figure, and every item bought.
    void Join(const DeviceProgress& other);
    /// Whether no figure of this is above the same of `other`, nor any item bought that `other` lacks.
    bool Within(const DeviceProgress& other) const;
    bool Empty() const;
    bool operator==(const DeviceProgress&) const = default;

    int64_t Earned = 0;
    /// Everything spent, the prices of the items bought included.
    int64_t Spent = 0;
    /// By item, what it cost here. An item bought on several devices is paid once: the others are refunded.
    std::map<std::string, int64_t> Bought;
    AchievementSaveData Medals;
};

/// Every part added up, in 64 bits; clamped only where a figure is shown.
struct ProgressTotal {
    /// Everything earned less everything spent, counting an item bought on several devices once at its lowest
    /// price; below 0 when two devices have spent the same points.
    int64_t Balance() const;
    void Add(const DeviceProgress& part);

    int64_t Earned = 0;
    int64_t Spent = 0;
    int64_t Refunded = 0;
    /// By item, the lowest price it was bought for.
    std::map<std::string, int64_t> Cheapest;
    int64_t ShareCount = 0;
    /// The medal counts, weapons in order of first use.
    AchievementSaveData Medals;
};

struct AchievementsSettings final : UserSettings {
    static void Describe(Class<AchievementsSettings>& c);

    AchievementSaveData saveData;
    std::optional<std::string> LastLaunchedVersion;
};

}  // namespace Zarn
