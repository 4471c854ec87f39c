#include "product/progress/cloud_save_manager.h"

namespace Zarn {

void CloudSaveManager::Describe(Class<CloudSaveManager>& c) {
    c.Inject<&CloudSaveManager::gameModeManager>("gameModeManager");
    c.Inject<&CloudSaveManager::achievementsManagerWrapper>("achievementsManagerWrapper");
    c.Inject<&CloudSaveManager::gloryManager>("gloryManager");
    c.Inject<&CloudSaveManager::gloryContent>("gloryContent");
    c.Inject<&CloudSaveManager::achievementsSettingsManager>("achievementsSettingsManager");
}

void CloudSaveManager::OnCreate() {
    if (Instance) return Object().Destroy();
    PimoBehaviourInject::OnCreate();
    Instance = this;
    Object().KeepAcrossLoads();
    cloudLogic.CurrentSaveData = {this, &CloudSaveManager::LocalProgress};
    cloudLogic.OnCloudLoadComplete.Subscribe(this, &CloudSaveManager::HandleLoadedData);
    achievementsManagerWrapper->OnSignIn.Subscribe(this, &CloudSaveManager::HandleInit);
}

void CloudSaveManager::ProgressChanged() {
    if (Instance && Instance->gameModeManager->Mode() == GameMode::Game) Instance->SaveToCloud();
}

void CloudSaveManager::SaveToCloud() {
    if (gameModeManager->Mode() == GameMode::Museum)
        return Log::Error("saving state disallowed in museum mode");
    cloudLogic.SaveToCloud();
}

void CloudSaveManager::HandleInit(AchievementsManager& sender, bool isSuccess) {
    if (!isSuccess) return;
    sender.OnSignIn.Unsubscribe(this);
    cloudLogic.LoadFromCloud();
}

void CloudSaveManager::HandleLoadedData(const CloudSavedGameData* data) {
    if (!data || !data->UnlockedContent) return;
    if (data->achievementSaveData) {
        gloryManager->ForceOverrideShareCount(data->achievementSaveData->ShareCount);
        AchievementsSettingsManager& medals = *achievementsSettingsManager;
        for (const WeaponProgress& weapon : data->achievementSaveData->WeaponProgressData) {
            const std::string& name = weapon.WeaponName;
            medals.OverrideAchievementDataAssemble(name, weapon.HasAssembledCount);
            medals.OverrideAchievementDataDissassemble(name, weapon.HasDissasembledCount);
            medals.OverrideAchievementDataGameModeNoHinNoMisses(name, weapon.GameModeNoHintNoMissesCount);
            medals.OverrideAchievementDataGameModeNoHint(name, weapon.GameModeNoHintCount);
            medals.OverrideAchievementUsedInAllModes(name, weapon.UsedInAllModesCount);
        }
    }
    if (data->HasQuestCompleted) gloryManager->ForceQuestCompleted();
    if (data->HasQuestStarted) gloryManager->ForceQuestStarted();
    for (const auto& [id, unlocked] : *data->UnlockedContent) {
        if (unlocked) gloryContent->UnlockContent(id, false);
    }
    gloryManager->ForceOverrideGloryPoints(data->GloryPoints);
}

CloudSavedGameData CloudSaveManager::LocalProgress() const {
    return {gloryContent->GetUnlockedContent(), gloryManager->CurrentGloryPointsValue(),
            achievementsSettingsManager->Settings().saveData, gloryManager->IsQuestStarted(),
            gloryManager->IsRewardRecevied()};
}

}  // namespace Zarn
