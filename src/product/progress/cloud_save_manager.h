#pragma once

#include "product/progress/achievements_manager.h"
#include "product/progress/achievements_settings_manager.h"
#include "product/progress/cloud_save_logic.h"
#include "product/progress/game_mode.h"
#include "product/progress/glory_points.h"

namespace Zarn {

/// Mirrors the user's progress in the phone's saved game. After the first successful sign-in of a run the
/// cloud's copy is applied: it wins for the balance, the share count and the weapons it lists, while unlocks
/// and quest flags are united.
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
    CloudSavedGameData LocalProgress() const;

    std::shared_ptr<GameModeManager> gameModeManager;
    std::shared_ptr<AchievementsManagerWrapper> achievementsManagerWrapper;
    std::shared_ptr<GloryPointsManager> gloryManager;
    // The game mode's own stores, not their wrappers: the mode may change while a request is under way.
    std::shared_ptr<GloryContentManager> gloryContent;
    std::shared_ptr<AchievementsSettingsManager> achievementsSettingsManager;
    AndroidCloudSaveLogic cloudLogic;
};

}  // namespace Zarn
