#pragma once

#include "product/progress/achievements_manager.h"
#include "product/progress/game_mode.h"
#include "product/progress/glory_points.h"
#include "product/progress/progress_record.h"

namespace Zarn {

/// Mirrors the user's progress in the phone's saved game. After the first successful sign-in of a run, and
/// before every write, the cloud's copy is read and merged with the device's (see `ProgressRecord`); the
/// result is written back whenever the cloud lacks any of it.
///
/// A copy that can't be read in full gives what can be read of it, and is first kept in "SavedGameCopies"
/// below the persistent folder, so that writing over it loses nothing; the visitor is told once. A record of
/// the progress that can't be written on the device is said to the visitor too, and tried again every few
/// seconds; meanwhile the cloud still receives it.
///
/// The first one keeps its object for the run; later ones destroy theirs.
class CloudSaveManager final : public PimoBehaviourInject {
public:
    static void Describe(Class<CloudSaveManager>& c);

    /// Where copies that could not be read in full are kept, each named by its digest.
    static constexpr char KeptCopies[] = "($persistent)/SavedGameCopies/";

    /// Saves to the cloud if there is a manager and this is the game mode.
    static void ProgressChanged();

    static inline Ref<CloudSaveManager> Instance;

    /// An error in the museum mode.
    void SaveToCloud();
    void CloseKeptCopyPanel();
    void CloseUnwrittenPanel();

private:
    void OnCreate() override;
    void HandleInit(AchievementsManager& sender, bool isSuccess);
    void HandleLoadedData(const CloudCopy* copy);
    std::optional<CloudSavedGameData> ToWrite(const CloudCopy& copy, bool writeAsked);
    /// Whether it was not kept before.
    bool KeepAside(const Bytes& bytes);
    void Unwritten();
    Routine RetryWriting();

    std::shared_ptr<GameModeManager> gameModeManager;
    std::shared_ptr<AchievementsManagerWrapper> achievementsManagerWrapper;
    std::shared_ptr<ProgressRecord> progress;
    AndroidCloudSaveLogic cloudLogic;
    /// Tells the visitor that a copy has been kept.
    Ref<SceneObject> KeptCopyPanel;
    /// Tells the visitor that the progress could not be kept on the device.
    Ref<SceneObject> UnwrittenPanel;
};

}  // namespace Zarn
