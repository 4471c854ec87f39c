/*
 * Joins the device's progress record to the cloud's saved game. A successful sign-in, a progress
 * change or a return to the game mode asks cloudLogic for a round, which calls back here.
 * HandleLoadedData merges the copy that was read into the record, then ToWrite compares the merged
 * document with that copy to decide on a write. The record hears through Sent that the cloud holds
 * the document, whether or not a write was needed.
 */
#include "product/progress/cloud_save_manager.h"

#include "engine/core/md5.h"
#include "engine/device/phone_services.h"
#include "framework/io/directory.h"
#include "framework/io/file.h"

namespace Zarn {

void CloudSaveManager::Describe(Class<CloudSaveManager>& c) {
    c.Inject<&CloudSaveManager::gameModeManager>("gameModeManager");
    c.Inject<&CloudSaveManager::achievementsManagerWrapper>("achievementsManagerWrapper");
    c.Inject<&CloudSaveManager::progress>("progress");
    c.Field<&CloudSaveManager::KeptCopyPanel>("KeptCopyPanel");
    c.Field<&CloudSaveManager::UnwrittenPanel>("UnwrittenPanel");
    c.Method<&CloudSaveManager::CloseKeptCopyPanel>("CloseKeptCopyPanel");
    c.Method<&CloudSaveManager::CloseUnwrittenPanel>("CloseUnwrittenPanel");
}

void CloudSaveManager::OnCreate() {
    if (Instance) return Object().Destroy();
    PimoBehaviourInject::OnCreate();
    Instance = this;
    Object().KeepAcrossLoads();
    if (KeptCopyPanel) KeptCopyPanel->SetActive(false);
    if (UnwrittenPanel) UnwrittenPanel->SetActive(false);
    progress->OnUnwritten.Subscribe(this, &CloudSaveManager::Unwritten);
    // A write may have failed before this subscription, and its event would then have been missed.
    if (progress->IsUnwritten()) Unwritten();
    // What was earned in the museum reaches the cloud as soon as the game mode is back.
    gameModeManager->OnModeChanged.Subscribe(this, [this](GameModeManager& modes) {
        // The event also comes when the mode is set to what it already was, so the check for
        // unsent changes spares a needless round.
        if (modes.Mode() == GameMode::Game && progress->HasUnsentChanges()) cloudLogic.SaveToCloud();
    });
    cloudLogic.CurrentSaveData = {this, &CloudSaveManager::ToWrite};
    cloudLogic.OnCloudLoadComplete.Subscribe(this, &CloudSaveManager::HandleLoadedData);
    cloudLogic.OnCloudSaveComplete.Subscribe(
        this, [this](const CloudSavedGameData& sent) { progress->Sent(sent); });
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

void CloudSaveManager::CloseKeptCopyPanel() {
    if (KeptCopyPanel) KeptCopyPanel->SetActive(false);
}

void CloudSaveManager::CloseUnwrittenPanel() {
    if (UnwrittenPanel) UnwrittenPanel->SetActive(false);
}

void CloudSaveManager::Unwritten() {
    if (UnwrittenPanel) UnwrittenPanel->SetActive(true);
    StartRoutine(RetryWriting());
}

Routine CloudSaveManager::RetryWriting() {
    // The wait comes first because a write has just failed; the routine ends once the record is
    // written.
    while (progress->IsUnwritten()) {
        co_await Seconds{5};
        progress->Retry();
    }
}

void CloudSaveManager::HandleInit(AchievementsManager& sender, bool isSuccess) {
    if (!isSuccess) return;
    // Dropped only on success, so that after a failed sign-in a later one can still start the
    // load.
    sender.OnSignIn.Unsubscribe(this);
    cloudLogic.LoadFromCloud();
}

void CloudSaveManager::HandleLoadedData(const CloudCopy* copy) {
    if (!copy) return;
    // KeepAside stands before the panel test, so the copy is kept even where no panel is assigned.
    // It returns false for a copy already on disk, which therefore does not show the panel again.
    if (!copy->refused.empty() && KeepAside(copy->bytes) && KeptCopyPanel) KeptCopyPanel->SetActive(true);
    if (const auto& games = PhoneServices::Current().games) progress->SignedInAs(games->PlayerId());
    // Without its unlocks nothing of a copy is applied; what the device holds is then all it knows.
    progress->Merge(copy->document.UnlockedContent ? copy->document : CloudSavedGameData{});
}

std::optional<CloudSavedGameData> CloudSaveManager::ToWrite(const CloudCopy& copy, bool writeAsked) {
    if (gameModeManager->Mode() != GameMode::Game) return std::nullopt;
    CloudSavedGameData document = progress->Document();
    // Carried over so that a write does not drop these keys, and so that they do not count as a
    // difference below.
    document.Kept = copy.document.Kept;
    // Equal text proves nothing for a copy with refused keys, since its document leaves them out;
    // in the game mode such a copy, like an empty one, is written over.
    if (copy.refused.empty() && !copy.bytes.empty() &&
        document.SerialiseToString() == copy.document.SerialiseToString()) {
        progress->Sent(document);
        return std::nullopt;
    }
    if (!writeAsked) Log::Info("The saved game lacks progress of the device's, which is sent now");
    return document;
}

bool CloudSaveManager::KeepAside(const Bytes& bytes) {
    if (bytes.empty()) return false;
    // Equal bytes give an equal name, so the same copy is recognised in later runs too.
    const std::string path = KeptCopies + Md5::Of(AsText(bytes)) + ".save";
    if (File::Exists(path)) return false;
    Directory::CreateDirectory(KeptCopies);
    File::WriteAllBytes(path, bytes);
    Log::Warning("The saved game could not be read in full, and is kept in \"{0}\"", path);
    return true;
}

}  // namespace Zarn
