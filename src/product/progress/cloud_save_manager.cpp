#include "product/progress/cloud_save_manager.h"

namespace Zarn {

void CloudSyncSettings::Describe(Class<CloudSyncSettings>& c) {
    c.Field<&CloudSyncSettings::HasUnsentChanges>("HasUnsentChanges");
    c.Field<&CloudSyncSettings::CloudGloryPoints>("CloudGloryPoints");
}

void CloudSaveManager::Describe(Class<CloudSaveManager>& c) {
    c.Inject<&CloudSaveManager::gameModeManager>("gameModeManager");
    c.Inject<&CloudSaveManager::achievementsManagerWrapper>("achievementsManagerWrapper");
    c.Inject<&CloudSaveManager::gloryManager>("gloryManager");
    c.Inject<&CloudSaveManager::gloryContent>("gloryContent");
    c.Inject<&CloudSaveManager::achievementsSettingsManager>("achievementsSettingsManager");
    c.Inject<&CloudSaveManager::sync>("sync");
    c.Inject<&CloudSaveManager::pointsRecord>("pointsRecord");
    c.Inject<&CloudSaveManager::contentRecord>("contentRecord");
    c.Inject<&CloudSaveManager::medalsRecord>("medalsRecord");
}

void CloudSaveManager::OnCreate() {
    if (Instance) return Object().Destroy();
    PimoBehaviourInject::OnCreate();
    Instance = this;
    Object().KeepAcrossLoads();
    cloudLogic.CurrentSaveData = {this, &CloudSaveManager::LocalProgress};
    cloudLogic.OnCloudLoadComplete.Subscribe(this, &CloudSaveManager::HandleLoadedData);
    cloudLogic.OnCloudSaveComplete.Subscribe(this, &CloudSaveManager::HandleSaved);
    for (UserSettings* record :
         std::initializer_list<UserSettings*>{pointsRecord.get(), contentRecord.get(), medalsRecord.get()}) {
        record->OnSave.Subscribe(this, [this](UserSettings&) { ProgressSaved(); });
    }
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
    if (data && data->UnlockedContent) {
        applying = true;
        const bool merged = Guarded([&] { sync->HasUnsentChanges ? Merge(*data) : Apply(*data); });
        applying = false;
        if (!merged) return;
        sync->CloudGloryPoints = data->GloryPoints;
        sync->Save();
    }
    // The cloud lacks what the device has earned: it gets it now rather than at the next gain.
    if (sync->HasUnsentChanges && gameModeManager->Mode() == GameMode::Game) SaveToCloud();
}

void CloudSaveManager::Apply(const CloudSavedGameData& data) {
    if (data.achievementSaveData) {
        gloryManager->ForceOverrideShareCount(data.achievementSaveData->ShareCount);
        AchievementsSettingsManager& medals = *achievementsSettingsManager;
        for (const WeaponProgress& weapon : data.achievementSaveData->WeaponProgressData) {
            const std::string& name = weapon.WeaponName;
            medals.OverrideAchievementDataAssemble(name, weapon.HasAssembledCount);
            medals.OverrideAchievementDataDissassemble(name, weapon.HasDissasembledCount);
            medals.OverrideAchievementDataGameModeNoHinNoMisses(name, weapon.GameModeNoHintNoMissesCount);
            medals.OverrideAchievementDataGameModeNoHint(name, weapon.GameModeNoHintCount);
            medals.OverrideAchievementUsedInAllModes(name, weapon.UsedInAllModesCount);
        }
    }
    Unite(data);
    gloryManager->ForceOverrideGloryPoints(data.GloryPoints);
}

void CloudSaveManager::Unite(const CloudSavedGameData& data) {
    if (data.HasQuestCompleted) gloryManager->ForceQuestCompleted();
    if (data.HasQuestStarted) gloryManager->ForceQuestStarted();
    for (const auto& [id, unlocked] : *data.UnlockedContent) {
        if (unlocked && !gloryContent->IsContentUnlocked(id)) gloryContent->UnlockContent(id, false);
    }
}

void CloudSaveManager::Merge(const CloudSavedGameData& data) {
    if (data.achievementSaveData) {
        const int shares = data.achievementSaveData->ShareCount;
        if (shares > achievementsSettingsManager->GetShareCount())
            gloryManager->ForceOverrideShareCount(shares);
        for (const WeaponProgress& weapon : data.achievementSaveData->WeaponProgressData) {
            const WeaponProgress local =
                achievementsSettingsManager->GetOrCreateWeaponData(weapon.WeaponName);
            for (int medal = 0; medal <= static_cast<int>(AchievementType::grandmaster); ++medal) {
                const auto type = static_cast<AchievementType>(medal);
                const int cloud = weapon.*WeaponProgress::CounterOf(type);
                if (cloud > local.*WeaponProgress::CounterOf(type))
                    achievementsSettingsManager->Override(weapon.WeaponName, type, cloud);
            }
        }
    }
    Unite(data);
    // What another device gained or spent since the cloud's last known balance, on top of this one's.
    const int64_t cloudChange = int64_t(data.GloryPoints) - sync->CloudGloryPoints;
    gloryManager->ForceOverrideGloryPoints(
        std::max(0, Saturated(gloryManager->CurrentGloryPointsValue() + cloudChange)));
    Log::Info("Merged the saved game with the progress made on the device");
}

void CloudSaveManager::HandleSaved(const CloudSavedGameData& sent) {
    sync->CloudGloryPoints = sent.GloryPoints;
    sync->HasUnsentChanges = sent.SerialiseToString() != LocalProgress().SerialiseToString();
    sync->Save();
}

void CloudSaveManager::ProgressSaved() {
    if (applying || sync->HasUnsentChanges) return;
    sync->HasUnsentChanges = true;
    sync->Save();
}

CloudSavedGameData CloudSaveManager::LocalProgress() const {
    return {gloryContent->GetUnlockedContent(), gloryManager->CurrentGloryPointsValue(),
            achievementsSettingsManager->Settings().saveData, gloryManager->IsQuestStarted(),
            gloryManager->IsRewardRecevied()};
}

}  // namespace Zarn
