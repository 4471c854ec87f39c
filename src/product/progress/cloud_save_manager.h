#pragma once

#include "product/progress/achievements_manager.h"
#include "product/progress/achievements_settings_manager.h"
#include "product/progress/cloud_save_logic.h"
#include "product/progress/game_mode.h"
#include "product/progress/glory_points.h"

namespace Zarn {

/// What the cloud has not received yet.
struct CloudSyncSettings final : UserSettings {
    static void Describe(Class<CloudSyncSettings>& c);

    /// Progress has changed on the device since the cloud last received it.
    bool HasUnsentChanges = false;
    /// The cloud's balance when it was last read or written.
    int CloudGloryPoints = 0;
};

/// Mirrors the user's progress in the phone's saved game. After the first successful sign-in of a run the
/// cloud's copy is applied: it wins for the balance, the share count and the weapons it lists, while unlocks
/// and quest flags are united.
///
/// While the device holds changes that the cloud has not received (earned offline, or with the sign-in
/// refused), the two are merged instead, so that nothing earned on either side is lost: counters take the
/// higher value, and the balance keeps what each side has gained or spent since the cloud's last known
/// balance. The result is written back at once.
///
/// The first one keeps its object for the run; later ones destroy theirs.
class CloudSaveManager final : public PimoBehaviourInject {
public:
    static void Describe(Class<CloudSaveManager>& c);

    /// Saves to the cloud if there is a manager and this is the game mode.
    static void ProgressChanged();

    static inline Ref<CloudSaveManager> Instance;

    /// An error in the museum mode.
    void SaveToCloud();

private:
    void OnCreate() override;
    void HandleInit(AchievementsManager& sender, bool isSuccess);
    void HandleLoadedData(const CloudSavedGameData* data);
    void Apply(const CloudSavedGameData& data);
    void Merge(const CloudSavedGameData& data);
    /// The unlocks and the quest flags, which both ways unite.
    void Unite(const CloudSavedGameData& data);
    void HandleSaved(const CloudSavedGameData& sent);
    void ProgressSaved();
    CloudSavedGameData LocalProgress() const;

    std::shared_ptr<GameModeManager> gameModeManager;
    std::shared_ptr<AchievementsManagerWrapper> achievementsManagerWrapper;
    std::shared_ptr<GloryPointsManager> gloryManager;
    // The game mode's own stores, not their wrappers: the mode may change while a request is under way.
    std::shared_ptr<GloryContentManager> gloryContent;
    std::shared_ptr<AchievementsSettingsManager> achievementsSettingsManager;
    std::shared_ptr<CloudSyncSettings> sync;
    // The stores' files, whose every save is a change that the cloud must receive.
    std::shared_ptr<GloryPointsSettings> pointsRecord;
    std::shared_ptr<GloryContentSettings> contentRecord;
    std::shared_ptr<AchievementsSettings> medalsRecord;
    AndroidCloudSaveLogic cloudLogic;
    /// While a cloud copy is being applied, whose changes are not the device's own.
    bool applying = false;
};

}  // namespace Zarn
