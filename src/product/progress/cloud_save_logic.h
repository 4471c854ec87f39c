#pragma once

#include "engine/device/game_services.h"
#include "product/progress/medals.h"

namespace Zarn {

/// All of the user's progress, as the saved game holds it.
struct CloudSavedGameData {
    static void Describe(Class<CloudSavedGameData>& c);

    /// Throws FormatException.
    static CloudSavedGameData CreateFromJson(std::string_view text);
    std::string SerialiseToString() const;

    std::optional<std::map<std::string, bool>> UnlockedContent;
    int GloryPoints = 0;
    std::optional<AchievementSaveData> achievementSaveData;
    bool HasQuestStarted = false;
    bool HasQuestCompleted = false;
};

/// Moves the document to and from a platform's saved games.
class BasicCloudSaveLogic : public virtual Entity {
public:
    virtual void SaveToCloud() = 0;
    virtual void LoadFromCloud() = 0;

    /// With null when the cloud has no document that can be used.
    Event<const CloudSavedGameData*> OnCloudLoadComplete;
    /// With the document that the cloud has now received.
    Event<const CloudSavedGameData&> OnCloudSaveComplete;
    /// Asked at the last moment, so that what is written is never stale.
    Delegate<CloudSavedGameData()> CurrentSaveData;
};

/// Nothing is written until a read has succeeded and its handlers have run; otherwise a fresh install could
/// replace the saved game with its own empty progress. A write that comes too early waits, and starts the
/// read if none is under way.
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
    enum class Read { Due, UnderWay, Done };

    void OpenedForReading(SavedGameStatus status, const SavedGame& game);
    void SavedGameLoaded(SavedGameStatus status, const Bytes& data);
    void OpenedForWriting(SavedGameStatus status, const SavedGame& game);

    Read read = Read::Due;
    bool writeWaits = false;
};

}  // namespace Zarn
