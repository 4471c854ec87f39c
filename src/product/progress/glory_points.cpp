/*
 * Keeps the balance of points and the state of the quest in a saved record. Adding and spending
 * both end in ForceOverrideGloryPoints, which stores the balance, saves it and then tells the
 * listeners. Medal rewards are worked out from a fixed table and the present coefficient, then
 * added like other points.
 */
#include "product/progress/glory_points.h"

#include "product/progress/cloud_save_manager.h"

namespace Zarn {

void GloryPointsSettings::Describe(Class<GloryPointsSettings>& c) {
    c.Field<&GloryPointsSettings::CurrentGloryPoints>("CurrentGloryPoints");
    c.Field<&GloryPointsSettings::HasCompletedQuest>("HasCompletedQuest");
    c.Field<&GloryPointsSettings::HasAcceptedQuest>("HasAcceptedQuest");
}

void GloryPointsManager::Describe(Class<GloryPointsManager>& c) {
    c.Inject<&GloryPointsManager::record>("record");
    c.Inject<&GloryPointsManager::content>("content");
    c.Inject<&GloryPointsManager::medals>("medals");
    c.Inject<&GloryPointsManager::progress>("progress");
    c.AfterInject<&GloryPointsManager::Start>("Start");
}

void GloryPointsManager::Start() {
    // Passes on changes of the progress record without checking whether the balance moved, so
    // listeners should simply read it again.
    progress->OnChanged.Subscribe(this, [this] { OnPointsChanged.Raise(); });
}

void GloryPointsManager::AddGloryPoints(int value) {
    // The sum is formed in 64 bits, because a large balance plus a reward could overflow an int
    // before Saturated sees it.
    ForceOverrideGloryPoints(Saturated(int64_t(CurrentGloryPointsValue()) + value));
    CloudSaveManager::ProgressChanged();
}

bool GloryPointsManager::SpendGloryPoints(int value) {
    // A price equal to the balance is accepted: 50 points pay for 50 and leave 0.
    if (CurrentGloryPointsValue() < value) return false;
    ForceOverrideGloryPoints(Saturated(int64_t(CurrentGloryPointsValue()) - value));
    return true;
}

// The medal's enum value is the index, so the table must keep the enum's order; at() throws beyond
// its five entries. With a coefficient of 2, an entry of 15 pays 30.
int GloryPointsManager::BonusValue(AchievementType medal) const {
    constexpr std::array<int64_t, 5> PointCoefficients{1, 8, 8, 15, 30};
    return Saturated(PointCoefficients.at(static_cast<size_t>(medal)) * coefficient);
}

// Stores its answer as it returns it. Ask before the first content is recorded, since a first
// question after that gives false.
bool GloryPointsManager::IsFirstRun() { return isFirstRun = isFirstRun || content->BoughtContent.empty(); }

void GloryPointsManager::AcceptQuestHandle() {
    if (!IsRewardRecevied()) ForceQuestStarted();
}

void GloryPointsManager::OnCompleteEventQuest() {
    // The flag is saved together with the points, so the reward is neither lost nor paid twice.
    if (!std::exchange(record->HasCompletedQuest, true)) AddGloryPoints(EventBonusGlory);
}

// Writes to the medals' record rather than the points' one, and raises no event itself.
void GloryPointsManager::ForceOverrideShareCount(int count) {
    medals->saveData.ShareCount = count;
    medals->Save();
}

void GloryPointsManager::ForceQuestCompleted() {
    record->HasCompletedQuest = true;
    record->Save();
}

void GloryPointsManager::ForceQuestStarted() {
    record->HasAcceptedQuest = true;
    record->Save();
}

// Replaces the balance unchecked. The save precedes the event, so listeners react to a balance
// that is already stored.
void GloryPointsManager::ForceOverrideGloryPoints(int newValue) {
    record->CurrentGloryPoints = newValue;
    record->Save();
    OnPointsChanged.Raise();
}

void GloryPointsManagerModule::RegisterTypes(Container& container) {
    container.RegisterType<ProgressRecord>(Singleton());
    container.RegisterType<GloryPointsManager>(Singleton());
}

}  // namespace Zarn
