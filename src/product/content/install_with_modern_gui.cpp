/*
 * Drives one weapon's tile in the main menu: draws the state of the weapon's content and turns
 * presses into downloads, deletions, purchases and the opening of its scene. OnEnable registers
 * the weapon and obtains the content record that the other methods work on. Changes mostly raise a
 * flag, and OnUpdate then redraws the buttons once from the current state. Opening goes through a
 * package load and a flag that the tiles share, so a second tile cannot open while the first is at
 * it.
 */
#include "product/content/install_with_modern_gui.h"

#include "engine/assets/package.h"
#include "engine/core/run_local.h"
#include "engine/ui/controls/button.h"
#include "framework/launcher/install_manager.h"
#include "framework/localization/localization.h"
#include "product/content/content_helper.h"
#include "product/content/main_menu_lists.h"
#include "product/loading/progress_text.h"
#include "product/loading/scenes_manager.h"
#include "product/progress/achievements_settings_manager.h"
#include "product/progress/game_mode.h"
#include "product/progress/glory_content.h"
#include "product/progress/glory_points.h"
#include "product/services/analytics.h"
#include "product/shell/main_menu_panels.h"
#include "product/shell/ui_settings.h"

namespace Zarn {
namespace {

using enum WeaponDescContentCacheState;

/// Shared by all tiles, and kept until the next main menu: only one weapon can be opening.
RunLocal<std::unique_ptr<PackageLoad>> requestLoadAB;
/// Whether a tile has begun to open its weapon, built in or not, since the main menu came.
RunLocal<bool> opening;

// Lets a tile leave out objects that it has no use for.
void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void InstallWithModernGUI::Describe(Class<InstallWithModernGUI>& c) {
    using Tile = InstallWithModernGUI;
    c.Inject<&Tile::scenes>("scenes");
    c.Inject<&Tile::uiSettings>("uiSettings");
    c.Inject<&Tile::achievementsSettingsManager>("achievementsSettingsManager");
    c.Inject<&Tile::gloryManager>("gloryManager");
    c.Inject<&Tile::gloryContent>("gloryContent");
    c.Inject<&Tile::gameModeManager>("gameModeManager");
    c.Inject<&Tile::localization>("localization");
    c.Inject<&Tile::weaponContentManager>("weaponContentManager");
    c.Field<&Tile::weaponPreview>("weaponPreview");
    c.Field<&Tile::weaponNameText>("weaponNameText");
    c.Field<&Tile::UpdateObject>("UpdateObject");
    c.Field<&Tile::DownloadObject>("DownloadObject");
    c.Field<&Tile::ProgressObject>("ProgressObject");
    c.Field<&Tile::StartObject>("StartObject");
    c.Field<&Tile::DisableObject>("DisableObject");
    c.Field<&Tile::ErrorObject>("ErrorObject");
    c.Field<&Tile::CheckingObject>("CheckingObject");
    c.Field<&Tile::FailedObject>("FailedObject");
    c.Field<&Tile::SlowObject>("SlowObject");
    c.Field<&Tile::NoEnoughPointsObject>("NoEnoughPointsObject");
    c.Field<&Tile::panelProgress>("panelProgress");
    c.Field<&Tile::ProgressImage>("ProgressImage");
    c.Field<&Tile::ProgressText>("ProgressText");
    c.Field<&Tile::CostText>("CostText");
    c.Field<&Tile::ProgressSlider>("ProgressSlider");
    c.Field<&Tile::BundleID>("BundleID");
    c.Field<&Tile::contentId>("contentId");
    c.Field<&Tile::LocksOnFirstRun>("LocksOnFirstRun");
    c.Field<&Tile::GloryPointsCost>("GloryPointsCost");
    c.Field<&Tile::pressHoldDuration>("pressHoldDuration");
    c.Method<&Tile::RunClick>("RunClick");
    c.Method<&Tile::UpdateClick>("UpdateClick");
    c.Method<&Tile::DeleteClick>("DeleteClick");
    c.Method<&Tile::AfterErrorClick>("AfterErrorClick");
    c.Method<&Tile::CancelClick>("CancelClick");
    c.Method<&Tile::AskServerAgain>("AskServerAgain");
    c.Method<&Tile::RequestUpdate>("RequestUpdate");
    c.Method<&Tile::RequestDelete>("RequestDelete");
    c.Method<&Tile::StartHoldingPress>("StartHoldingPress");
    c.Method<&Tile::StopHoldingPress>("StopHoldingPress");
}

// A tile that is disabled when created skips the whole setup, including the reset of the shared
// opening state.
void InstallWithModernGUI::OnCreate() {
    if (!Enabled()) return;
    // The text set on the label is taken as a localization key; UpdateButtonsState replaces it
    // while the price locks the tile.
    if (CostText) costLocKey = CostText->GetText();
    requestLoadAB->reset();
    *opening = false;
    savingPath = ContentHelper::GetLocalCacheFolderForWeapon(BundleID);
    BundleURL = ContentHelper::GetBundleUrlForWeapon(BundleID);
    // These are the names of objects below the tile. An update goes through MainMenuUIHelper
    // first, while a download starts directly.
    BindButton("ButtonUpdate", &InstallWithModernGUI::RequestUpdate);
    BindButton("ButtonDownload", &InstallWithModernGUI::UpdateClick);
    BindButton("ButtonPlay", &InstallWithModernGUI::RunClick);
    BindButton("ButtonError", &InstallWithModernGUI::AfterErrorClick);
    BindButton("Unavailable", &InstallWithModernGUI::AskServerAgain);
    BindButton("ButtonCancel", &InstallWithModernGUI::CancelClick);

    ClickableInject::OnCreate();
    // A weapon that was being opened has been left.
    scenes->DropMainPackageAhead();
    gloryContent->OnChanges.Subscribe(this, [this](auto&&...) { ReEvaluateConditions(); });
    gameModeManager->OnModeChanged.Subscribe(this, [this](auto&&...) { ReEvaluateConditions(); });
    // Buying one weapon may leave too little for another.
    gloryManager->OnPointsChanged.Subscribe(this, [this](auto&&...) { RequestUpdateButtonsState(); });
}

// Subscribes to the first button of that name. Inactive ones are searched too, because the tile
// hides its buttons' objects according to state. A tile without such a button is left as it is.
void InstallWithModernGUI::BindButton(std::string_view name, void (InstallWithModernGUI::*handler)()) {
    for (Button* button : Object().GetComponentsInChildren<Button>(Inactive::Include)) {
        if (button->Object().Name() == name) return button->onClick.Subscribe(this, handler);
    }
}

// The redraw is requested before the early return, so that a tile without a record still gets to
// show its error object.
void InstallWithModernGUI::OnEnable() {
    RequestUpdateButtonsState();
    weaponDescContent = weaponContentManager->RegisterWeapon(BundleID);
    if (!weaponDescContent) return;

    const auto redraw = [this](auto&&...) { RequestUpdateButtonsState(); };
    weaponDescContent->OnIsBuildInStateChanged.Subscribe(this, redraw);
    weaponDescContent->OnLocalCacheStateStateChanged.Subscribe(this, redraw);
    weaponDescContent->OnAvaliableOnServerStateChanged.Subscribe(this, redraw);
    weaponDescContent->OnDownloadStart.Subscribe(this, redraw);
    weaponDescContent->OnDownloadEnd.Subscribe(this, redraw);
    // Progress goes straight to the widgets, without a redraw of all the buttons.
    weaponDescContent->OnDownloadProgress.Subscribe(
        this, [this](auto&, float progress) { UpdateProgress(progress); });
}

// Mirrors OnEnable: an event subscribed there needs its counterpart here.
void InstallWithModernGUI::OnDisable() {
    if (!weaponDescContent) return;
    weaponContentManager->UnregisterWeapon(*weaponDescContent);
    weaponDescContent->OnIsBuildInStateChanged.Unsubscribe(this);
    weaponDescContent->OnLocalCacheStateStateChanged.Unsubscribe(this);
    weaponDescContent->OnAvaliableOnServerStateChanged.Unsubscribe(this);
    weaponDescContent->OnDownloadStart.Unsubscribe(this);
    weaponDescContent->OnDownloadEnd.Unsubscribe(this);
    weaponDescContent->OnDownloadProgress.Unsubscribe(this);
}

void InstallWithModernGUI::OnStart() {
    ReEvaluateConditions();
    achievementsSettingsManager->GetOrCreateWeaponData(BundleID);
    InstallSystemsList::Instance->RegisterInstallObject(*this);
    localization->LanguageChanged.Subscribe(this, &InstallWithModernGUI::UpdateConstText);
}

void InstallWithModernGUI::OnUpdate() {
    // The flag is cleared before the redraw, so a request made during it is kept for the next
    // frame.
    if (std::exchange(shouldUpdateButtonsState, false)) UpdateButtonsState();
    // No event tells of a server that fails to answer.
    Show(CheckingObject, weaponDescContent && IsBeingChecked());
    const bool downloading = weaponDescContent && weaponDescContent->IsDownloading();
    // Restarts the clock whenever the progress moves, and on each frame without a download.
    // SlowObject thus needs a download that has stood still for more than SlowSeconds. The -1
    // differs even from a progress of 0, so a new download starts with a fresh clock.
    if (!downloading || weaponDescContent->DownloadProgress() != lastProgress) {
        lastProgress = downloading ? weaponDescContent->DownloadProgress() : -1;
        movedAt = Time::RealNow();
    }
    Show(SlowObject, downloading && Time::RealNow() - movedAt > SlowSeconds);
}

void InstallWithModernGUI::OnDestroy() {
    if (InstallSystemsList::Instance) InstallSystemsList::Instance->UnRegisterInstallObject(*this);
}

// Logs as well as tests. OnUpdate checks the pointer itself, which spares the log an error in
// every frame.
bool InstallWithModernGUI::HasContent() const {
    if (!weaponDescContent) Log::Error("no weapon content desc for [{0}]", BundleID);
    return weaponDescContent != nullptr;
}

// An outdated copy counts too, so that it can still be opened or deleted. Like the three tests
// below, this needs a record: callers check `weaponDescContent` first.
bool InstallWithModernGUI::IsCached() const {
    const WeaponDescContentCacheState state = weaponDescContent->LocalCacheState();
    return state == Actual || state == Outdated;
}

bool InstallWithModernGUI::IsInstalled() const { return weaponDescContent->IsBuildIn() || IsCached(); }

// Whether the cache state can be acted on: no download runs and the check of the local copy has
// come to a result.
bool InstallWithModernGUI::IsSettled() const {
    const WeaponDescContentCacheState state = weaponDescContent->LocalCacheState();
    return !weaponDescContent->IsDownloading() && state != Checking && state != Unknown;
}

// An installed weapon is not shown as being checked, since it can be opened whatever the server
// says. For others the check lasts until the cache state and the server's answer are both known.
bool InstallWithModernGUI::IsBeingChecked() const {
    if (IsInstalled() || weaponDescContent->IsDownloading()) return false;
    return !IsSettled() || !weaponDescContent->IsServerStateKnown();
}

// HasContent must come first, as IsSettled reads the record.
bool InstallWithModernGUI::AcceptsCommands() const {
    return HasContent() && !uiSettings->UiLocked() && IsSettled();
}

bool InstallWithModernGUI::IsPriced() const {
    return GloryPointsCost > 0 && !gloryContent->IsContentUnlocked(contentId);
}

// The price bars the tile in GameMode::Game only; in another mode RunClick goes on to open an
// installed weapon without a purchase.
bool InstallWithModernGUI::IsPriceLocked() const {
    return gameModeManager->Mode() == GameMode::Game && IsPriced();
}

// Gives content that `gloryContent` does not know yet its first state: locked on the first run,
// unlocked on a later one. Content that it knows keeps the state it has.
void InstallWithModernGUI::ReEvaluateConditions() {
    if (IsPriced() && LocksOnFirstRun && !gloryContent->IsContentExists(contentId)) {
        if (gloryManager->IsFirstRun()) {
            gloryContent->LockContent(contentId, true);
        } else {
            gloryContent->UnlockContent(contentId, true);
        }
    }
    BasicLogicInit();
    RequestUpdateButtonsState();
}

// StartDownload is called here only if InstallManager is already installing from this address, so
// that the record takes up that install. With none running, nothing is started.
void InstallWithModernGUI::BasicLogicInit() {
    if (!HasContent() || weaponDescContent->IsBuildIn()) return;
    if (InstallManager::Instance().IsInstalling(BundleURL)) weaponDescContent->StartDownload();
}

void InstallWithModernGUI::UpdateClick() {
    if (!AcceptsCommands() || IsPriced()) return;
    OnClick();
    weaponDescContent->StartDownload();
    TaSendEvent::SendEvent("MainMenuEvent", {{"download", BundleID}});
}

// An outdated copy is fetched without asking about the server, a missing one only when the server
// offers it. Going through UpdateClick keeps its guards in force, such as the UI lock.
void InstallWithModernGUI::UpdateIfNeeded() {
    if (!weaponDescContent || weaponDescContent->IsBuildIn()) return;
    const WeaponDescContentCacheState state = weaponDescContent->LocalCacheState();
    if (state == Outdated || (state == Missing && weaponDescContent->IsAvaliableOnServer())) UpdateClick();
}

// AcceptsCommands would not do as the guard: it is false throughout a download, the only time when
// there is something to cancel.
void InstallWithModernGUI::CancelClick() {
    if (!HasContent() || !weaponDescContent->IsDownloading()) return;
    OnClick();
    weaponDescContent->AbortDownload();
    RequestUpdateButtonsState();
}

void InstallWithModernGUI::DeleteClick() {
    if (!AcceptsCommands()) return;
    OnClick();
    weaponDescContent->DeleteLocalCache();
    RequestUpdateButtonsState();
}

void InstallWithModernGUI::RequestUpdate() { MainMenuUIHelper::Instance->UpdateClick(*this); }

// The conditions are tested before the helper is asked, so a long press on a weapon that is not
// installed has no effect.
void InstallWithModernGUI::RequestDelete() {
    if (AcceptsCommands() && IsInstalled()) MainMenuUIHelper::Instance->DeleteClick(*this);
}

// The earlier wait is stopped first; otherwise two quick presses would leave two routines, each
// asking for the deletion.
void InstallWithModernGUI::StartHoldingPress() {
    holding.Stop();
    holding = StartRoutine(WaitAndRequestDelete());
}

// The request is reached only if `holding` is not stopped within `pressHoldDuration`.
Routine InstallWithModernGUI::WaitAndRequestDelete() {
    co_await Seconds{pressHoldDuration};
    RequestDelete();
}

// The price is tested before the state of the content, so a weapon can be bought before it has
// been downloaded.
void InstallWithModernGUI::RunClick() {
    if (!HasContent()) return;
    OnClick();
    if (uiSettings->UiLocked()) return;
    if (IsPriceLocked()) return Buy();
    if (gameModeManager->Mode() == GameMode::Museum) BasicLogicInit();
    if (!IsSettled()) return;

    // The price object changes only with a redraw, so it may still be visible just after the lock
    // has gone. A press in that moment opens nothing and only asks for the redraw.
    const bool priceShown = NoEnoughPointsObject && NoEnoughPointsObject->ActiveSelf();
    if (IsInstalled() && !priceShown) OpenScene();
    RequestUpdateButtonsState();
}

void InstallWithModernGUI::Buy() {
    // Held by name to the end of the method, so that it spans both the spending and the unlocking;
    // an unnamed result would be gone before the points are spent.
    const auto together = gloryManager->KeepTogether();
    // The points are taken before the unlock, so a refusal leaves the content locked. A purchase
    // does not open the weapon: that takes another press.
    if (!gloryManager->SpendGloryPoints(GloryPointsCost)) {
        return MainMenuNoEnoughGloryHelper::Instance->ShowNoEnoughHonor(GloryPointsCost);
    }
    gloryContent->UnlockContent(contentId, true);
    Show(NoEnoughPointsObject, false);
    MainMenuNoEnoughGloryHelper::Instance->ShowUnlocked();
    BasicLogicInit();
    RequestUpdateButtonsState();
}

void InstallWithModernGUI::OpenScene() {
    // Another tile was tapped first, maybe in the same frame.
    if (std::exchange(*opening, true)) return;
    Show(panelProgress, true);
    // No package is at hand yet. A built-in weapon goes on without one, and OpenFromPackage
    // repeats this call with the loaded package.
    scenes->InitLoadingScene(nullptr, savingPath);
    if (weaponDescContent->IsBuildIn()) return scenes->LoadLoadingScene(weaponDescContent.get());

    *requestLoadAB = std::make_unique<PackageLoad>(savingPath + "/" + ContentHelper::LoadingPackageName);
    StartRoutine(OpenFromPackage());
}

Routine InstallWithModernGUI::OpenFromPackage() {
    // Refers to the shared slot and not to the load in it. If a new tile's OnCreate empties the
    // slot during the wait, the loop sees null and ends, where a plain pointer would dangle.
    std::unique_ptr<PackageLoad>& load = *requestLoadAB;
    while (load && !load->IsDone()) co_await NextFrame{};
    if (const std::shared_ptr<Package> package = load ? load->Result() : nullptr) {
        // While the loading scene comes, so that it has less to wait for. Not sooner: two packages opening
        // side by side leave more memory behind.
        scenes->OpenMainPackageAhead(savingPath);
        scenes->InitLoadingScene(package, savingPath);
        // `opening` stays set on this path, so no other tile can open until the tiles of the next
        // menu clear it.
        scenes->LoadLoadingScene(weaponDescContent.get());
    } else {
        // A load that another tile has let go of says nothing of this package.
        if (load) weaponContentManager->ReportDamaged(BundleID);
        // Puts the tile and the shared state back, so that a later press can try again.
        Show(panelProgress, false);
        load.reset();
        *opening = false;
    }
}

// Works out the objects from the current state alone, so it can run at any time and any number of
// times. CheckingObject and SlowObject are left to OnUpdate, as they can change without an event.
void InstallWithModernGUI::UpdateButtonsState() {
    Show(ErrorObject, !weaponDescContent);
    if (!weaponDescContent) {
        for (const auto& object : {UpdateObject, DownloadObject, ProgressObject, StartObject, DisableObject})
            Show(object, false);
        return;
    }

    const bool locked = IsPriceLocked();
    Show(NoEnoughPointsObject, locked);
    if (locked) {
        // Having exactly the cost is enough: at a cost of 50, 50 points select the text for buying
        // and 49 the other.
        const bool affordable = gloryManager->CurrentGloryPointsValue() >= GloryPointsCost;
        costLocKey = affordable ? "##buyMainMenu" : "##noenoughgloryMainMenu";
        UpdateConstText();
    }

    const bool downloading = weaponDescContent->IsDownloading();
    Show(ProgressObject, downloading && !locked);
    UpdateProgress(weaponDescContent->DownloadProgress());

    const bool builtIn = weaponDescContent->IsBuildIn();
    const bool onServer = weaponDescContent->IsAvaliableOnServer();
    const WeaponDescContentCacheState state = weaponDescContent->LocalCacheState();
    // For an unlocked weapon with no download running, a Missing state and an offer on the server
    // show DownloadObject. Outdated shows UpdateObject instead, because IsCached is then true; the
    // two never show together.
    const bool canFetch = !builtIn && !locked && !downloading && state != Unknown;
    Show(DisableObject, !builtIn && !onServer);
    Show(StartObject, builtIn || state == Actual);
    const bool offersUpdate = canFetch && state == Outdated;
    const bool offersDownload = canFetch && !IsCached() && onServer;
    Show(UpdateObject, offersUpdate);
    Show(DownloadObject, offersDownload);
    // A failure is shown only beside an offer to try again, so it disappears once a new download
    // starts.
    const bool failed = (offersUpdate || offersDownload) && weaponDescContent->HasLastDownloadFailed();
    Show(FailedObject, failed);
    if (failed) ShowFailure();
}

void InstallWithModernGUI::ShowFailure() {
    // The label is searched for among inactive objects too; without one, FailedObject appears with
    // the text it has.
    Text* label = FailedObject ? FailedObject->GetComponentInChildren<Text>(Inactive::Include) : nullptr;
    if (!label) return;
    // Trying again mends a failed download, but not a full disk.
    constexpr std::int64_t Megabyte = 1 << 20;
    const std::int64_t missing = weaponDescContent->LastDownloadMissingSpace();
    // Rounds up to whole megabytes, so that freeing the amount shown is enough: 1 missing byte
    // gives 1, and 1048577 bytes give 2.
    label->SetText(missing > 0
                       ? Format(localization->Localize("##tileNoSpace"), (missing + Megabyte - 1) / Megabyte)
                       : localization->Localize("##tileFailed"));
}

void InstallWithModernGUI::UpdateProgress(float progress) {
    if (ProgressText) ProgressText->SetText(ProgressTextFromFloat(progress));
    // The image covers what is still to come: at a progress of 0.25 it is filled to 0.75, while
    // the slider stands at 0.25.
    if (ProgressImage) ProgressImage->SetFillAmount(1 - progress);
    if (ProgressSlider) ProgressSlider->SetValue(progress);
}

// Translates the key afresh on each call, so the same method serves a change of key and a change
// of language.
void InstallWithModernGUI::UpdateConstText() {
    if (CostText) CostText->SetText(Format(localization->Localize(costLocKey), GloryPointsCost));
}

}  // namespace Zarn
