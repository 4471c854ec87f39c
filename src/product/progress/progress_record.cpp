/*
 * Books progress as parts, one for each run, and makes the stores follow the sum of them. A
 * store's save reaches Saving, then Keep, which adds to this run's part whatever the store shows
 * beyond Total. Write puts the record on the device before FollowRecord sets the stores from it.
 * Merge and a change of player alter the record from outside, then take the same two steps and
 * raise OnChanged. Document makes the copy for the cloud, and Sent compares it with the present
 * state once it has arrived.
 */
#include "product/progress/progress_record.h"

#include <charconv>
#include <random>
#include <ranges>

#include "engine/core/log.h"
#include "framework/io/file.h"
#include "framework/misc/json.h"
#include "product/progress/glory_points.h"

namespace Zarn {
namespace {

// The lowest value drawn is 2 to the power 60, which is 1 followed by fifteen zeros in
// hexadecimal, so the id has exactly 16 digits and fills the buffer. No terminator is needed,
// since the string is made from the two ends.
std::string NewDeviceId() {
    std::random_device source;
    std::uniform_int_distribution<uint64_t> any(uint64_t(1) << 60);
    char text[16];
    return {text, std::to_chars(std::begin(text), std::end(text), any(source), 16).ptr};
}

/// Where two devices have spent the same points, 0.
int Shown(int64_t figure) { return static_cast<int>(std::clamp<int64_t>(figure, 0, INT32_MAX)); }

/// The record's list of weapons, in its order, with the counts of `total`.
AchievementSaveData Counted(AchievementSaveData record, const ProgressTotal& total) {
    // A copy, because EachCounter may add weapons to the record it is given, and the total must
    // stay as it is.
    AchievementSaveData counts = total.Medals;
    record.ShareCount = Shown(total.ShareCount);
    record.EachCounter(counts, [](int& mine, int& theirs) { mine = theirs; });
    return record;
}

/// Calls `each` with every counter of the weapons of `record`, and the same counter of `counts`.
void EachMedal(const AchievementSaveData& record, AchievementSaveData counts,
               const std::function<void(const std::string& weapon, int WeaponProgress::*counter, int mine,
                                        int counted)>& each) {
    // The counts come by value because Weapon() adds a record for a weapon they lack, which then
    // compares as 0. The reference it returns is used only until the next weapon is looked up.
    for (const WeaponProgress& weapon : record.WeaponProgressData) {
        const WeaponProgress& counted = counts.Weapon(weapon.WeaponName);
        // Relies on the medals being numbered from 0 with grandmaster last; one declared after it
        // would be passed over.
        for (int medal = 0; medal <= static_cast<int>(AchievementType::grandmaster); ++medal) {
            const auto counter = WeaponProgress::CounterOf(static_cast<AchievementType>(medal));
            each(weapon.WeaponName, counter, weapon.*counter, counted.*counter);
        }
    }
}

// Goes field by field, so that the UserSettings base of the target keeps its own state. A field
// added to CloudSyncSettings must be added here too, or it is lost when the spare is read.
void Copy(CloudSyncSettings& to, const CloudSyncSettings& from) {
    to.DeviceId = from.DeviceId;
    to.Own = from.Own;
    to.Others = from.Others;
    to.Unmerged = from.Unmerged;
    to.BoughtContent = from.BoughtContent;
    to.HasAcceptedQuest = from.HasAcceptedQuest;
    to.HasCompletedQuest = from.HasCompletedQuest;
    to.HasUnsentChanges = from.HasUnsentChanges;
    to.SeenSums = from.SeenSums;
    to.Player = from.Player;
    to.Players = from.Players;
}

}  // namespace

void PlayerProgress::Describe(Class<PlayerProgress>& c) {
    c.Field<&PlayerProgress::Parts>("Parts");
    c.Field<&PlayerProgress::SeenSums>("SeenSums");
    c.Field<&PlayerProgress::BoughtContent>("BoughtContent");
    c.Field<&PlayerProgress::HasAcceptedQuest>("HasAcceptedQuest");
    c.Field<&PlayerProgress::HasCompletedQuest>("HasCompletedQuest");
}

void CloudSyncSettings::Describe(Class<CloudSyncSettings>& c) {
    c.Field<&CloudSyncSettings::DeviceId>("DeviceId");
    c.Field<&CloudSyncSettings::Own>("Own");
    c.Field<&CloudSyncSettings::Others>("Others");
    c.Field<&CloudSyncSettings::Unmerged>("Unmerged");
    c.Field<&CloudSyncSettings::BoughtContent>("BoughtContent");
    c.Field<&CloudSyncSettings::HasAcceptedQuest>("HasAcceptedQuest");
    c.Field<&CloudSyncSettings::HasCompletedQuest>("HasCompletedQuest");
    c.Field<&CloudSyncSettings::HasUnsentChanges>("HasUnsentChanges");
    c.Field<&CloudSyncSettings::SeenSums>("SeenSums");
    c.Field<&CloudSyncSettings::Player>("Player");
    c.Field<&CloudSyncSettings::Players>("Players");
}

void ProgressRecord::Describe(Class<ProgressRecord>& c) {
    c.Inject<&ProgressRecord::sync>("sync");
    c.Inject<&ProgressRecord::points>("points");
    c.Inject<&ProgressRecord::content>("content");
    c.Inject<&ProgressRecord::medals>("medals");
    c.AfterInject<&ProgressRecord::Start>("Start");
}

ProgressRecord::Batch::~Batch() {
    // With nested batches only the last to end keeps the changes; an inner one leaves the held
    // mark standing for it. When no save came in the meantime, nothing is done.
    if (--record.batches == 0 && std::exchange(record.held, false)) record.Keep();
}

void ProgressRecord::Start() {
    for (UserSettings* store :
         std::initializer_list<UserSettings*>{points.get(), content.get(), medals.get()})
        store->OnSaving.Subscribe(this, [this](UserSettings&) { Saving(); });
    bool fromSpare = false;
    // A loaded record has an id, as one is set before the record is first written; an empty one
    // means the record is new or could not be read.
    if (sync->DeviceId.empty()) {
        // The record can't be read: its spare holds the same, unless a kill came between the two writes.
        try {
            if (File::Exists(SpareFile)) {
                const auto spare =
                    Json::Deserialize(File::ReadAllText(SpareFile), TypeOf<CloudSyncSettings>());
                const auto* read = dynamic_cast<const CloudSyncSettings*>(spare.get());
                // A spare without an id counts as no spare, and the start goes on as for a new
                // record.
                if (read && !read->DeviceId.empty()) Copy(*sync, *read), fromSpare = true;
            }
        } catch (const std::exception& error) {
            Log::Warning("The spare of the progress record can't be read either: {0}", error.what());
        }
    }
    if (!sync->DeviceId.empty()) {
        // What earlier runs added is theirs for good; this run adds to a part of its own.
        if (!sync->Own.Empty()) sync->Others[sync->DeviceId].Join(sync->Own);
        sync->Own = {};
        sync->DeviceId = NewDeviceId();
        // Replaces the unreadable record at once. Otherwise the move of Own into Others may wait
        // for the next write: after a kill the next start repeats it from the same file, and Join
        // makes the same of it.
        if (fromSpare) Write();
        return FollowRecord();
    }

    // Made before this record existed, or kept in one that could not be read: nothing of it is known to be
    // in the cloud, nor known not to be.
    sync->DeviceId = NewDeviceId();
    sync->Own = {};
    sync->Others.clear();
    // Counted in Total() from here on, so the stores already agree with the record and need no
    // FollowRecord().
    sync->Unmerged =
        DeviceProgress{.Earned = std::max(0, points->CurrentGloryPoints), .Medals = medals->saveData};
    sync->BoughtContent = content->BoughtContent;
    sync->HasAcceptedQuest = points->HasAcceptedQuest;
    sync->HasCompletedQuest = points->HasCompletedQuest;
    sync->HasUnsentChanges = true;
    Write();
}

ProgressTotal ProgressRecord::Total() const {
    ProgressTotal total;
    if (sync->Unmerged) total.Add(*sync->Unmerged);
    for (const DeviceProgress& part : sync->Others | std::views::values) total.Add(part);
    total.Add(sync->Own);
    return total;
}

void ProgressRecord::Saving() {
    // FollowRecord() saves the stores itself, and those saves come back here; without this check
    // they would start Keep() again from within it.
    if (following) return;
    if (batches > 0) {
        held = true;
    } else {
        Keep();
    }
}

void ProgressRecord::Keep() {
    const ProgressTotal total = Total();
    DeviceProgress& own = sync->Own;
    const DeviceProgress ownBefore = own;
    // Compared with the balance as shown, since that is what the store was given. With a balance
    // of 100, a store at 130 adds 30 to Earned, and one at 60 adds 40 to Spent. With a balance of
    // -50 the store shows 0; a store at 30 then earns 30, the balance becomes -20, and the store
    // goes back to 0.
    const int64_t gained = int64_t(points->CurrentGloryPoints) - Shown(total.Balance());
    if (gained > 0) own.Earned += gained;
    if (gained < 0) own.Spent -= gained;
    // Only a rise is booked, here and for the medals below; a lower count in a store is put back
    // by FollowRecord().
    const int64_t shared = int64_t(medals->saveData.ShareCount) - Shown(total.ShareCount);
    if (shared > 0) own.Medals.ShareCount = Saturated(own.Medals.ShareCount + shared);
    EachMedal(medals->saveData, total.Medals,
              [&](const std::string& weapon, int WeaponProgress::*counter, int mine, int counted) {
                  if (mine > counted)
                      own.Medals.Weapon(weapon).*counter =
                          Saturated(int64_t(own.Medals.Weapon(weapon).*counter) + mine - counted);
              });

    bool changed = own != ownBefore;
    std::vector<std::string> unlocked;
    for (const auto& [id, isUnlocked] : content->BoughtContent) {
        const auto [entry, added] = sync->BoughtContent.try_emplace(id, isUnlocked);
        changed |= added;
        // Collects the items that were not unlocked in the record before this change. A locked
        // entry in the store never locks one that the record has unlocked.
        if (isUnlocked && (added || !std::exchange(entry->second, true))) unlocked.push_back(id);
    }
    // What was spent in the same change as one unlock is its price.
    if (gained < 0 && unlocked.size() == 1) own.Bought.try_emplace(unlocked.front(), -gained);
    changed |= !unlocked.empty();
    // The exchange yields the old flag, so only the first acceptance counts as a change. The flags
    // are never cleared from a store.
    changed |= points->HasAcceptedQuest && !std::exchange(sync->HasAcceptedQuest, true);
    changed |= points->HasCompletedQuest && !std::exchange(sync->HasCompletedQuest, true);
    if (changed) {
        sync->HasUnsentChanges = true;
        Write();
    }
    // The stores show what the record makes of it: a gain in debt makes the debt good first.
    FollowRecord();
}

void ProgressRecord::FollowRecord() {
    following = true;
    const ProgressTotal total = Total();
    const int balance = Shown(total.Balance());
    // Each store is saved only when it differs, so a call with nothing to correct writes no file.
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

void ProgressRecord::Write() {
    bool failed = false;
    // Turns a failure reported during Save() into a flag. The handler refers to a local variable,
    // so it must be unsubscribed before this method returns.
    sync->OnSaveFailed.Subscribe(this, [&failed](UserSettings&, const std::string&) { failed = true; });
    sync->Save();
    sync->OnSaveFailed.Unsubscribe(this);
    try {
        // Written after the record itself, and also when that failed, but success here doesn't
        // count as the record being written.
        File::WriteAllText(SpareFile, Json::Serialize(*sync, true));
    } catch (const std::exception&) {
        // Said with the record's own failure, if it fails too; a spare is only a spare.
    }
    if (!failed) {
        unwritten = false;
    } else if (!std::exchange(unwritten, true)) {
        // Logged and raised for the first failure only; a later success clears the mark, and the
        // next failure is reported again.
        Log::Error("The progress could not be kept on this device; it is kept until it can be");
        OnUnwritten.Raise();
    }
}

void ProgressRecord::Retry() {
    if (unwritten) Write();
}

void ProgressRecord::SignedInAs(const std::string& player) {
    if (player.empty() || player == sync->Player) return;
    // The first player to sign in takes over what the device has gathered so far.
    if (sync->Player.empty()) {
        sync->Player = player;
        return Write();
    }
    PlayerProgress& before = sync->Players[sync->Player];
    before.Parts = sync->Others;
    if (!sync->Own.Empty()) before.Parts[sync->DeviceId].Join(sync->Own);
    // Gets an id of its own because Join takes the higher figure: 30 earned in Own and 50 in
    // Unmerged would make 50 under one id, but add up to 80 under two.
    if (sync->Unmerged) before.Parts[NewDeviceId()] = *sync->Unmerged;
    before.SeenSums = sync->SeenSums;
    before.BoughtContent = sync->BoughtContent;
    before.HasAcceptedQuest = sync->HasAcceptedQuest;
    before.HasCompletedQuest = sync->HasCompletedQuest;

    PlayerProgress now;
    // A player not seen here before starts from empty progress. A known one is taken out of
    // Players, which holds only those who are not signed in.
    if (const auto known = sync->Players.find(player); known != sync->Players.end()) {
        now = std::move(known->second);
        sync->Players.erase(known);
    }
    sync->Player = player;
    // What this run adds from now on belongs to another player, so it needs a part apart from the
    // one just put aside.
    sync->DeviceId = NewDeviceId();
    sync->Own = {};
    sync->Others = std::move(now.Parts);
    sync->Unmerged.reset();
    sync->SeenSums = now.SeenSums;
    sync->BoughtContent = std::move(now.BoughtContent);
    sync->HasAcceptedQuest = now.HasAcceptedQuest;
    sync->HasCompletedQuest = now.HasCompletedQuest;
    sync->HasUnsentChanges = true;
    Write();
    FollowRecord();
    OnChanged.Raise();
}

void ProgressRecord::TakeOlder(const CloudSavedGameData& cloud) {
    const DeviceProgress sums{.Earned = cloud.GloryPoints,
                              .Medals = cloud.achievementSaveData.value_or(AchievementSaveData{})};
    DeviceProgress& seen = sync->SeenSums;
    // If the sums seen were 100 and the copy says 130, the 30 between them goes to the older part.
    // A copy that says 70 gives 0, not a loss.
    DeviceProgress beyond{.Earned = std::max<int64_t>(0, sums.Earned - seen.Earned), .Medals = sums.Medals};
    beyond.Medals.ShareCount = std::max(0, sums.Medals.ShareCount - seen.Medals.ShareCount);
    beyond.Medals.EachCounter(seen.Medals,
                              [](int& there, int& before) { there = std::max(0, there - before); });
    if (beyond.Empty()) return;
    DeviceProgress& older = sync->Others[OlderDevice];
    older.Earned += beyond.Earned;
    older.Medals.ShareCount = Saturated(int64_t(older.Medals.ShareCount) + beyond.Medals.ShareCount);
    older.Medals.EachCounter(beyond.Medals,
                             [](int& mine, int& more) { mine = Saturated(int64_t(mine) + more); });
    // The same copy again adds nothing.
    seen.Join(sums);
}

void ProgressRecord::Merge(const CloudSavedGameData& cloud) {
    if (cloud.Devices) {
        // Judged on the whole copy before the first part is taken: with 2001 parts no unknown one
        // is accepted, while a smaller copy can still fill Others up to the limit.
        const bool tooMany = cloud.Devices->size() > MostParts;
        size_t refused = 0;
        for (const auto& [id, part] : *cloud.Devices) {
            if (id == sync->DeviceId) {
                sync->Own.Join(part);
            } else if (const auto known = sync->Others.find(id); known != sync->Others.end()) {
                known->second.Join(part);
            } else if (tooMany || sync->Others.size() >= MostParts) {
                // Skips the unlocks below as well, so a refused part leaves nothing behind but the
                // warning.
                ++refused;
                continue;
            } else {
                sync->Others[id].Join(part);
            }
            // What was bought anywhere is unlocked everywhere.
            for (const std::string& item : part.Bought | std::views::keys) sync->BoughtContent[item] = true;
        }
        if (refused > 0)
            Log::Warning("{0} parts of the saved game are refused: more than a player's devices make",
                         refused);
        // Replaced rather than joined, because a balance falls when points are spent and the next
        // copy without parts is measured against this one.
        sync->SeenSums = {.Earned = cloud.GloryPoints,
                          .Medals = cloud.achievementSaveData.value_or(AchievementSaveData{})};
    } else if (cloud.UnlockedContent && !cloud.DevicesRefused) {
        TakeOlder(cloud);
    }
    if (sync->Unmerged) {
        // What the device held before its record, beyond what the cloud holds, is this device's.
        const DeviceProgress held = *std::exchange(sync->Unmerged, std::nullopt);
        // Summed after Unmerged has been emptied, or the held figures would be compared with a
        // total that includes them. If 120 was held and the rest comes to 80, 40 is added to Own;
        // if the rest comes to 150, nothing is.
        const ProgressTotal known = Total();
        DeviceProgress& own = sync->Own;
        if (const int64_t beyond = held.Earned - Shown(known.Balance()); beyond > 0) own.Earned += beyond;
        if (const int64_t beyond = held.Medals.ShareCount - known.ShareCount; beyond > 0)
            own.Medals.ShareCount = Saturated(own.Medals.ShareCount + beyond);
        EachMedal(held.Medals, known.Medals,
                  [&](const std::string& weapon, int WeaponProgress::*counter, int mine, int counted) {
                      if (mine > counted) own.Medals.Weapon(weapon).*counter += mine - counted;
                  });
    }
    for (const auto& [id, unlocked] : cloud.UnlockedContent.value_or(std::map<std::string, bool>{})) {
        // A locked entry is known: a priced exhibit that the player has not bought stays priced.
        bool& entry = sync->BoughtContent[id];
        // A new entry starts locked, and one already unlocked stays so whatever the copy says.
        entry = entry || unlocked;
    }
    sync->HasAcceptedQuest |= cloud.HasQuestStarted;
    sync->HasCompletedQuest |= cloud.HasQuestCompleted;
    Write();
    // Comes before the event, so that its handlers find the stores already in step.
    FollowRecord();
    OnChanged.Raise();
}

CloudSavedGameData ProgressRecord::Document() const {
    const ProgressTotal total = Total();
    CloudSavedGameData document{.UnlockedContent = sync->BoughtContent,
                                .GloryPoints = Shown(total.Balance()),
                                .achievementSaveData = Counted(medals->saveData, total),
                                .HasQuestStarted = sync->HasAcceptedQuest,
                                .HasQuestCompleted = sync->HasCompletedQuest,
                                .Devices = sync->Others};
    // A run that has added nothing leaves no empty part in the saved game.
    if (!sync->Own.Empty()) (*document.Devices)[sync->DeviceId] = sync->Own;
    return document;
}

void ProgressRecord::Sent(CloudSavedGameData sent) {
    // Document() sets no Kept, so what the sent copy carries there must not decide the comparison
    // below.
    sent.Kept.clear();
    const DeviceProgress sums{.Earned = sent.GloryPoints,
                              .Medals = sent.achievementSaveData.value_or(AchievementSaveData{})};
    bool changed = std::exchange(sync->SeenSums, sums) != sums;
    // Progress made while the copy was on its way makes the two texts differ, and the mark then
    // stays for another sending.
    if (sync->HasUnsentChanges && sent.SerialiseToString() == Document().SerialiseToString()) {
        sync->HasUnsentChanges = false;
        changed = true;
    }
    if (changed) Write();
}

}  // namespace Zarn
