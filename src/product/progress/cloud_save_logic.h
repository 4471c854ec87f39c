#pragma once

#include "engine/device/game_services.h"
#include "product/progress/medals.h"

namespace Zarn {

/// All of the user's progress, as the saved game holds it.
struct CloudSavedGameData {
    static void Describe(Class<CloudSavedGameData>& c);

    /// A part beyond these was not made by play, and is refused.
    static constexpr int64_t MostPointsInAPart = 100'000'000;
    static constexpr int64_t MostCountInAPart = 1'000'000;

    /// Throws FormatException.
    static CloudSavedGameData CreateFromJson(std::string_view text);
    /// What can be read of the text. Each key that can't, being malformed, missing or out of its range, is
    /// logged and added to `refused`; a device's part is taken whole or refused whole; a text that is no
    /// JSON object at all refuses "". Keys that this build does not know are kept as they are, in `Kept`.
    static CloudSavedGameData Read(std::string_view text, std::vector<std::string>& refused);
    /// With the kept keys after the known ones.
    std::string SerialiseToString() const;

    std::optional<std::map<std::string, bool>> UnlockedContent;
    int GloryPoints = 0;
    std::optional<AchievementSaveData> achievementSaveData;
    bool HasQuestStarted = false;
    bool HasQuestCompleted = false;
    /// Each part of the progress, by the id of the device's run that made it; absent in older copies.
    std::optional<std::map<std::string, DeviceProgress>> Devices;

    /// There were parts, but they could not be read: the sums then tell nothing beyond them.
    bool DevicesRefused = false;
    /// Keys of newer builds, each with its JSON text as it was read.
    std::vector<std::pair<std::string, std::string>> Kept;
};

/// A saved game as the cloud gave it.
struct CloudCopy {
    Bytes bytes;
    /// What could be read of it.
    CloudSavedGameData document;
    std::vector<std::string> refused;
};

/// Moves the document to and from a platform's saved games.
class BasicCloudSaveLogic : public virtual Entity {
public:
    /// Opens the saved game, reads it, and writes it.
    virtual void SaveToCloud() = 0;
    /// The same, writing only when the cloud lacks something.
    virtual void LoadFromCloud() = 0;

    /// With each copy read; null when there are no saved games.
    Event<const CloudCopy*> OnCloudLoadComplete;
    /// With the document that the cloud has now received.
    Event<const CloudSavedGameData&> OnCloudSaveComplete;
    /// Asked once a copy has been taken in, with whether a write was asked for: the document to write over
    /// it, or none.
    Delegate<std::optional<CloudSavedGameData>(const CloudCopy&, bool writeAsked)> CurrentSaveData;
};

/// Every write opens the saved game and reads it first, so that what another device has written meanwhile is
/// taken in rather than written over. One such round runs at a time; what is asked meanwhile runs after it.
class AndroidCloudSaveLogic final : public BasicCloudSaveLogic {
public:
    static constexpr char m_saveName[] = "BrenmorSave";

    void SaveToCloud() override;
    void LoadFromCloud() override;

    /// Takes these bytes as the cloud's copy.
    void ProcessCloudData(const Bytes& data);
    /// Opens the platform's list of saved games, again and again until one is chosen.
    void ShowSaveSystemUI(const std::string& user, Delegate<void(const SavedGame&)> callback);

private:
    void Sync(bool write);
    void Opened(SavedGameStatus status, const SavedGame& game);
    void Loaded(const SavedGame& game, SavedGameStatus status, const Bytes& data);
    void Finish();

    bool busy = false;
    bool due = false;         ///< Another round was asked for while one ran.
    bool writeAsked = false;  ///< Until a round has written.
};

}  // namespace Zarn
