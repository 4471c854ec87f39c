#pragma once

#include "product/progress/cloud_save_logic.h"
#include "product/progress/glory_content.h"

namespace Zarn {

struct GloryPointsSettings;

/// The whole of the progress as this device knows it, kept in one file that is replaced in one write: what
/// this device has added, what the cloud has shown of every other, the unlocks and the quest flags. The
/// balance, the medal counts and the unlocks in the stores' own records follow from it.
struct CloudSyncSettings final : UserSettings {
    static void Describe(Class<CloudSyncSettings>& c);

    /// Names this device's part of the saved game; chosen at random when the record is made.
    std::string DeviceId;
    DeviceProgress Own;
    /// By device, as the cloud last showed them; "older" for a saved game written without devices.
    std::map<std::string, DeviceProgress> Others;
    /// What the stores held when the record was made, before any cloud copy was compared with it. The first
    /// copy read takes what it lacks of it into this device's part.
    std::optional<DeviceProgress> Unmerged;
    std::map<std::string, bool> BoughtContent;
    bool HasAcceptedQuest = false;
    bool HasCompletedQuest = false;
    /// The cloud may lack something of this device's.
    bool HasUnsentChanges = false;
};

/// Keeps every change of the points, medal and content records in the sync record before the change reaches
/// their own files, and after a kill puts those files back in step with it. A change that is not in the sync
/// record did not happen; one that is, is never lost.
///
/// The balance is everything earned on every device less everything spent, and shows 0 when two devices
/// have spent the same points; counts add up over the devices; unlocks and quest flags unite. Taking in the
/// same cloud copy again, or one that holds this device's own part, changes nothing.
class ProgressRecord final : public virtual Entity {
public:
    /// The part of a saved game written without devices.
    static constexpr char OlderDevice[] = "older";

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

    /// Every device's part added up.
    DeviceProgress Total() const;
    /// Takes in what could be read of a cloud copy, and brings the stores' records in step.
    void Merge(const CloudSavedGameData& cloud);
    /// The saved game that holds it all.
    CloudSavedGameData Document() const;
    /// The cloud holds that document now.
    void Sent(const CloudSavedGameData& sent);
    bool HasUnsentChanges() const { return sync->HasUnsentChanges; }

    /// A merge has changed the stores' records.
    Event<> OnChanged;

private:
    void Start();
    void Saving();
    /// Takes what the stores' records hold beyond the sync record into this device's part, and writes it.
    void Keep();
    /// Sets the stores' records to what the sync record makes them.
    void FollowRecord();

    std::shared_ptr<CloudSyncSettings> sync;
    std::shared_ptr<GloryPointsSettings> points;
    std::shared_ptr<GloryContentSettings> content;
    std::shared_ptr<AchievementsSettings> medals;
    int batches = 0;
    bool held = false;       ///< A save came while a batch lasted.
    bool following = false;  ///< The records' saves are the sync record's own.
};

}  // namespace Zarn
