#include "product/progress/progress_record.h"

#include <charconv>
#include <random>
#include <ranges>

#include "product/progress/glory_points.h"

namespace Zarn {
namespace {

std::string NewDeviceId() {
    std::random_device source;
    std::uniform_int_distribution<uint64_t> any(uint64_t(1) << 60);
    char text[16];
    return {text, std::to_chars(std::begin(text), std::end(text), any(source), 16).ptr};
}

int Shown(int64_t balance) { return static_cast<int>(std::clamp<int64_t>(balance, 0, INT32_MAX)); }

/// The record's list of weapons, in its order, with the counts of `total`.
AchievementSaveData Counted(AchievementSaveData record, DeviceProgress total) {
    record.ShareCount = total.Medals.ShareCount;
    record.EachCounter(total.Medals, [](int& mine, int& theirs) { mine = theirs; });
    return record;
}

}  // namespace

void CloudSyncSettings::Describe(Class<CloudSyncSettings>& c) {
    c.Field<&CloudSyncSettings::DeviceId>("DeviceId");
    c.Field<&CloudSyncSettings::Own>("Own");
    c.Field<&CloudSyncSettings::Others>("Others");
    c.Field<&CloudSyncSettings::Unmerged>("Unmerged");
    c.Field<&CloudSyncSettings::BoughtContent>("BoughtContent");
    c.Field<&CloudSyncSettings::HasAcceptedQuest>("HasAcceptedQuest");
    c.Field<&CloudSyncSettings::HasCompletedQuest>("HasCompletedQuest");
    c.Field<&CloudSyncSettings::HasUnsentChanges>("HasUnsentChanges");
}

void ProgressRecord::Describe(Class<ProgressRecord>& c) {
    c.Inject<&ProgressRecord::sync>("sync");
    c.Inject<&ProgressRecord::points>("points");
    c.Inject<&ProgressRecord::content>("content");
    c.Inject<&ProgressRecord::medals>("medals");
    c.AfterInject<&ProgressRecord::Start>("Start");
}

ProgressRecord::Batch::~Batch() {
    if (--record.batches == 0 && std::exchange(record.held, false)) record.Keep();
}

void ProgressRecord::Start() {
    for (UserSettings* store :
         std::initializer_list<UserSettings*>{points.get(), content.get(), medals.get()})
        store->OnSaving.Subscribe(this, [this](UserSettings&) { Saving(); });
    if (!sync->DeviceId.empty()) return FollowRecord();

    // Made before this record existed, or kept in one that could not be read: nothing of it is known to be
    // in the cloud, nor known not to be.
    sync->DeviceId = NewDeviceId();
    sync->Own = {};
    sync->Others.clear();
    sync->Unmerged =
        DeviceProgress{.Earned = std::max(0, points->CurrentGloryPoints), .Medals = medals->saveData};
    sync->BoughtContent = content->BoughtContent;
    sync->HasAcceptedQuest = points->HasAcceptedQuest;
    sync->HasCompletedQuest = points->HasCompletedQuest;
    sync->HasUnsentChanges = true;
    sync->Save();
}

DeviceProgress ProgressRecord::Total() const {
    DeviceProgress total = sync->Unmerged.value_or(DeviceProgress{});
    total.Add(sync->Own);
    for (const DeviceProgress& other : sync->Others | std::views::values) total.Add(other);
    return total;
}

void ProgressRecord::Saving() {
    if (following) return;
    if (batches > 0) {
        held = true;
    } else {
        Keep();
    }
}

void ProgressRecord::Keep() {
    const DeviceProgress total = Total();
    DeviceProgress& own = sync->Own;
    const DeviceProgress ownBefore = own;
    const int64_t gained = int64_t(points->CurrentGloryPoints) - Shown(total.Balance());
    if (gained > 0) own.Earned = Saturated(own.Earned + gained);
    if (gained < 0) own.Spent = Saturated(own.Spent - gained);
    const int shared = medals->saveData.ShareCount - total.Medals.ShareCount;
    if (shared > 0) own.Medals.ShareCount = Saturated(int64_t(own.Medals.ShareCount) + shared);
    DeviceProgress known = total;
    for (const WeaponProgress& weapon : medals->saveData.WeaponProgressData) {
        WeaponProgress& mine = own.Medals.Weapon(weapon.WeaponName);
        const WeaponProgress& counted = known.Medals.Weapon(weapon.WeaponName);
        for (int medal = 0; medal <= static_cast<int>(AchievementType::grandmaster); ++medal) {
            const auto counter = WeaponProgress::CounterOf(static_cast<AchievementType>(medal));
            if (weapon.*counter > counted.*counter)
                mine.*counter = Saturated(int64_t(mine.*counter) + weapon.*counter - counted.*counter);
        }
    }

    bool changed = own != ownBefore;
    for (const auto& [id, unlocked] : content->BoughtContent) {
        const auto [entry, added] = sync->BoughtContent.try_emplace(id, unlocked);
        changed |= added || (unlocked && !std::exchange(entry->second, true));
    }
    changed |= points->HasAcceptedQuest && !std::exchange(sync->HasAcceptedQuest, true);
    changed |= points->HasCompletedQuest && !std::exchange(sync->HasCompletedQuest, true);
    if (!changed) return;
    sync->HasUnsentChanges = true;
    sync->Save();
}

void ProgressRecord::FollowRecord() {
    following = true;
    const DeviceProgress total = Total();
    const int balance = Shown(total.Balance());
    if (points->CurrentGloryPoints != balance || points->HasAcceptedQuest != sync->HasAcceptedQuest ||
        points->HasCompletedQuest != sync->HasCompletedQuest) {
        points->CurrentGloryPoints = balance;
        points->HasAcceptedQuest = sync->HasAcceptedQuest;
        points->HasCompletedQuest = sync->HasCompletedQuest;
        points->Save();
    }
    if (content->BoughtContent != sync->BoughtContent) {
        content->BoughtContent = sync->BoughtContent;
        content->Save();
    }
    if (AchievementSaveData counted = Counted(medals->saveData, total); counted != medals->saveData) {
        medals->saveData = std::move(counted);
        medals->Save();
    }
    following = false;
}

void ProgressRecord::Merge(const CloudSavedGameData& cloud) {
    std::map<std::string, DeviceProgress> devices;
    if (cloud.Devices) {
        devices = *cloud.Devices;
    } else if (cloud.UnlockedContent) {
        devices[OlderDevice] = {.Earned = std::max(0, cloud.GloryPoints),
                                .Medals = cloud.achievementSaveData.value_or(AchievementSaveData{})};
    }
    DeviceProgress known;
    for (const auto& [id, progress] : devices) {
        known.Add(progress);
        (id == sync->DeviceId ? sync->Own : sync->Others[id]).Join(progress);
    }
    if (sync->Unmerged) sync->Own.AddWhatLacks(*std::exchange(sync->Unmerged, std::nullopt), known);
    for (const auto& [id, unlocked] : cloud.UnlockedContent.value_or(std::map<std::string, bool>{})) {
        if (unlocked) sync->BoughtContent[id] = true;
    }
    sync->HasAcceptedQuest |= cloud.HasQuestStarted;
    sync->HasCompletedQuest |= cloud.HasQuestCompleted;
    sync->Save();
    FollowRecord();
    OnChanged.Raise();
}

CloudSavedGameData ProgressRecord::Document() const {
    const DeviceProgress total = Total();
    CloudSavedGameData document{.UnlockedContent = sync->BoughtContent,
                                .GloryPoints = Shown(total.Balance()),
                                .achievementSaveData = Counted(medals->saveData, total),
                                .HasQuestStarted = sync->HasAcceptedQuest,
                                .HasQuestCompleted = sync->HasCompletedQuest,
                                .Devices = sync->Others};
    (*document.Devices)[sync->DeviceId] = sync->Own;
    return document;
}

void ProgressRecord::Sent(const CloudSavedGameData& sent) {
    if (!sync->HasUnsentChanges || sent.SerialiseToString() != Document().SerialiseToString()) return;
    sync->HasUnsentChanges = false;
    sync->Save();
}

}  // namespace Zarn
