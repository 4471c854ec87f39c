#pragma once

#include "product/progress/cloud_save_logic.h"
#include "product/progress/glory_content.h"

namespace Zarn {

struct GloryPointsSettings;

/// One player's progress, kept aside while another player is signed in on the device.
struct PlayerProgress {
    static void Describe(Class<PlayerProgress>& c);

    std::map<std::string, DeviceProgress> Parts;
    DeviceProgress SeenSums;
    std::map<std::string, bool> BoughtContent;
    bool HasAcceptedQuest = false;
    bool HasCompletedQuest = false;
};

/// The whole of the progress as this device knows it, kept in one file that is replaced in one write: what
/// this run of the application has added, what the cloud has shown of every other part, the unlocks and the
/// quest flags. The balance, the medal counts and the unlocks in the stores' own records follow from it.
struct CloudSyncSettings final : UserSettings {
    static void Describe(Class<CloudSyncSettings>& c);

    /// Names this run's part of the saved game; chosen at random at every start, so that two devices that
    /// started from one copy of the data folder never add to one part.
    std::string DeviceId;
    DeviceProgress Own;
    /// By the run that made them: this device's earlier runs, other devices' runs as the cloud last showed
    /// them, and "older" for what saved games written without parts hold beyond them.
    std::map<std::string, DeviceProgress> Others;
    /// What the stores held when the record was made, before any cloud copy was compared with it. The first
    /// copy read takes what it lacks of it into this device's part.
    std::optional<DeviceProgress> Unmerged;
    std::map<std::string, bool> BoughtContent;
    bool HasAcceptedQuest = false;
    bool HasCompletedQuest = false;
    /// The cloud may lack something of this device's.
    bool HasUnsentChanges = false;
    /// The sums of the last copy read that had parts: what a copy written by an older build, which keeps
    /// only sums, holds beyond them is that build's.
    DeviceProgress SeenSums;
    /// The player of the game services whose progress this is; empty until the first sign-in.
    std::string Player;
    /// Other players' progress, by player.
    std::map<std::string, PlayerProgress> Players;
};

/// Keeps every change of the points, medal and content records in the sync record before the change reaches
/// their own files, and after a kill puts those files back in step with it. A change that is not in the sync
/// record did not happen; one that is, is never lost.
///
/// The balance is everything earned on every device less everything spent, an item bought on several
/// devices paid once; it shows 0 when two devices have spent the same points. Counts add up over the parts;
/// unlocks and quest flags unite. Taking in the same cloud copy again, or one that holds this device's own
/// part, changes nothing.
class ProgressRecord final : public virtual Entity {
public:
    /// The part of the saved games written without parts.
    static constexpr char OlderDevice[] = "older";
    /// A copy with more parts than this was not made by a player's devices: of it, only parts already known
    /// are taken.
    static constexpr size_t MostParts = 2000;
    /// Where the record is written a second time, to be read when the first can't be.
    static constexpr char SpareFile[] = "($persistent)/Settings/CloudSyncSettings.spare.json";

    static void Describe(Class<ProgressRecord>& c);

    /// Holds the records' saves while it lasts, and keeps them all in one write when it ends, so that a
    /// medal and its points, or a price and its unlock, are kept together or not at all.
    class Batch {
    public:
        explicit Batch(ProgressRecord& record) : record(record) { ++record.batches; }
        Batch(const Batch&) = delete;
        ~Batch();

    private:
        ProgressRecord& record;
    };

    /// Every part added up.
    ProgressTotal Total() const;
    /// The progress is that player's from now on; another player's is kept aside until they sign in again.
    /// Nothing for an empty id.
    void SignedInAs(const std::string& player);
    /// Takes in what could be read of a cloud copy, and brings the stores' records in step.
    void Merge(const CloudSavedGameData& cloud);
    /// The saved game that holds it all.
    CloudSavedGameData Document() const;
    /// The cloud holds that document now.
    void Sent(CloudSavedGameData sent);
    bool HasUnsentChanges() const { return sync->HasUnsentChanges; }
    /// The last change could not be written to the device: it is kept in memory, and written with the next.
    bool IsUnwritten() const { return unwritten; }
    /// Tries again to write a record that could not be written.
    void Retry();

    /// A merge has changed the stores' records.
    Event<> OnChanged;
    /// The record could not be written; raised once until it is written again.
    Event<> OnUnwritten;

private:
    void Start();
    void Saving();
    /// Takes what the stores' records hold beyond the sync record into this device's part, and writes it.
    void Keep();
    /// Sets the stores' records to what the sync record makes them.
    void FollowRecord();
    /// Writes the record, and its spare.
    void Write();
    /// Adds to the part of older saved games what the copy's sums hold beyond every other part.
    void TakeOlder(const CloudSavedGameData& cloud);

    std::shared_ptr<CloudSyncSettings> sync;
    std::shared_ptr<GloryPointsSettings> points;
    std::shared_ptr<GloryContentSettings> content;
    std::shared_ptr<AchievementsSettings> medals;
    int batches = 0;
    bool held = false;       ///< A save came while a batch lasted.
    bool following = false;  ///< The records' saves are the sync record's own.
    bool unwritten = false;
};

}  // namespace Zarn
