/*
 * Turns what a player does in a weapon's scene into medals and glory points. Award and Learn both
 * record the medal through achievementsSettingsManager, pay for it through gloryManager and note
 * it in awarded, which the getters in the header read to tell what this visit has earned. The two
 * smaller behaviours push their scene's numbers into the shared managers when they are created.
 */
#include "product/progress/achievement_progress_handler.h"

namespace Zarn {

void AchievementProgressHandler::Describe(Class<AchievementProgressHandler>& c) {
    c.Inject<&AchievementProgressHandler::achievementsSettingsManager>("achievementsSettingsManager");
    c.Inject<&AchievementProgressHandler::gloryManager>("gloryManager");
    c.Inject<&AchievementProgressHandler::leaderBoardsManager>("leaderBoardsManager");
    c.Inject<&AchievementProgressHandler::gameModeManager>("gameModeManager");
    c.Field<&AchievementProgressHandler::WeaponName>("WeaponName");
    c.Field<&AchievementProgressHandler::LeaderBoardId>("LeaderBoardId");
    c.Field<&AchievementProgressHandler::ResultsPanel>("ResultsPanel");
}

void AchievementProgressHandler::OnCreate() {
    PimoBehaviourInject::OnCreate();
    // The newest handler wins: a second one is reported, but it still takes over Instance.
    if (Instance) Log::Error("two achievement progress handlers detected");
    Instance = this;
}

int AchievementProgressHandler::GetRemainingAchievementProgress(AchievementType type) const {
    return achievementsSettingsManager->GetSettings().saveData.CountWithout(type);
}

void AchievementProgressHandler::Award(AchievementType medal) {
    // Held until the method returns, so that the medal and its points both fall within it.
    const auto together = gloryManager->KeepTogether();
    achievementsSettingsManager->Complete(WeaponName, medal);
    gloryManager->AddGloryPoints(gloryManager->BonusValue(medal));
    awarded.insert(medal);
}

void AchievementProgressHandler::Learn(bool& condition) {
    // The exchange gives the old value, so a repeated report ends here. After HasReloaded alone
    // the next line returns; HasMadeFullyEmpty then gets past both, and later calls of either stop
    // here, which keeps the medal to one a visit.
    if (std::exchange(condition, true)) return;
    if (!hasMadeFullyEmpty || !hasReloaded || gameModeManager->Mode() != GameMode::Game) return;
    const auto together = gloryManager->KeepTogether();
    const bool familiar = achievementsSettingsManager->CompleteInfoModeAchievement(WeaponName);
    awarded.insert(AchievementType::specialist3);
    gloryManager->AddGloryFor3Specialist();
    if (!familiar && ResultsPanel) ResultsPanel->SetActive(true);
}

void SetGloryCoefficient::Describe(Class<SetGloryCoefficient>& c) {
    c.Inject<&SetGloryCoefficient::gloryManager>("gloryManager");
    c.Field<&SetGloryCoefficient::GloryCoefficient>("GloryCoefficient");
}

void SetGloryCoefficient::OnCreate() {
    PimoBehaviourInject::OnCreate();
    gloryManager->SetCurrentGloryCoefficient(GloryCoefficient);
}

void SetGradeTime::Describe(Class<SetGradeTime>& c) {
    c.Inject<&SetGradeTime::achievementsSettingsManager>("achievementsSettingsManager");
    c.Field<&SetGradeTime::MasterTime>("MasterTime");
    c.Field<&SetGradeTime::GrandMasterTime>("GrandMasterTime");
}

void SetGradeTime::OnCreate() {
    PimoBehaviourInject::OnCreate();
    achievementsSettingsManager->SetGradeMasterTime(MasterTime);
    achievementsSettingsManager->SetGradeGrandMasterTime(GrandMasterTime);
}

}  // namespace Zarn
