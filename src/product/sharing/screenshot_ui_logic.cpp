/*
 * Takes a screenshot through the scene's graph and runs the panel that follows. A click starts
 * TakeScreenshot, which hides objects, waits for the camera, sends the signal, then opens the
 * panel and pauses the game. The back button, the escape key and the return from a share all end
 * in OnBackClick, which brings the hidden objects back, closes the panel and restores the time
 * scale.
 */
#include "product/sharing/screenshot_ui_logic.h"

#include "engine/graph_runtime/standard_nodes.h"
#include "engine/input/input.h"
#include "product/assembly_game/time_scale_manager.h"
#include "product/camera_control/camera_anchor_controller.h"
#include "product/progress/achievements_settings_manager.h"
#include "product/shell/menu_handler.h"

namespace Zarn {
namespace {

constexpr RealSeconds ShotTime{0.35};
// Real time, because CloseSoon can run while the game is paused, when a wait in game time would
// not end.
constexpr RealSeconds CloseDelay{0.05};

// Null entries are passed over, so a list may hold empty slots.
void SetActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) object->SetActive(active);
    }
}

}  // namespace

void SendNodraSignal::Describe(Class<SendNodraSignal>& c) {
    c.Field<&SendNodraSignal::objectToSignal>("objectToSignal");
    c.Field<&SendNodraSignal::signalName>("signalName");
    c.Method<&SendNodraSignal::SendSignal>("SendSignal");
}

void SendNodraSignal::SendSignal() {
    if (objectToSignal) SignalReceiver::Send(*objectToSignal, signalName);
}

void ScreenShotUILogic::Describe(Class<ScreenShotUILogic>& c) {
    c.Inject<&ScreenShotUILogic::achievementsSettingsManager>("achievementsSettingsManager");
    c.Field<&ScreenShotUILogic::ScreenShotPanel>("ScreenShotPanel");
    c.Field<&ScreenShotUILogic::ToHide>("ToHide");
    c.Field<&ScreenShotUILogic::ToHideAndRestore>("ToHideAndRestore");
    c.Field<&ScreenShotUILogic::Signal>("Signal");
    c.Field<&ScreenShotUILogic::PauseGame>("PauseGame");
    c.Method<&ScreenShotUILogic::OnClick>("OnClick");
    c.Method<&ScreenShotUILogic::OnShareClick>("OnShareClick");
    c.Method<&ScreenShotUILogic::OnBackClick>("OnBackClick");
}

void ScreenShotUILogic::OnClick() {
    if (!shot.IsRunning()) shot = StartRoutine(TakeScreenshot());
}

Routine ScreenShotUILogic::TakeScreenshot() {
    SetActive(ToHide, false);
    SetActive(ToHideAndRestore, false);
    // During a flight no camera is active, and a shot would fail.
    const Ref<CameraAnchorController> flights = CameraAnchorController::Instance;
    // Waits at least one frame even when no flight is on, so that the hidden objects are gone from
    // the picture before the signal is sent.
    do {
        co_await NextFrame{};
    } while (flights && flights->isMoving());

    Guarded([&] { Signal->SendSignal(); });
    co_await ShotTime;
    ScreenShotPanel->SetActive(true);
    SetActive(ToHideAndRestore, true);
    TimeScaleManager::Pause();
}

void ScreenShotUILogic::OnShareClick() {
    catchUnPause = true;
    achievementsSettingsManager->MadeSharing();
}

void ScreenShotUILogic::OnUpdate() {
    if (Input::KeyPressed(KeyCode::Escape) && ScreenShotPanel->ActiveSelf()) OnBackClick();
}

void ScreenShotUILogic::OnApplicationPause(bool paused) {
    // The exchange uses the flag up, so one share closes the panel at one resume; a resume without
    // a share leaves it open.
    if (!paused && std::exchange(catchUnPause, false)) StartRoutine(CloseSoon());
}

Routine ScreenShotUILogic::CloseSoon() {
    co_await CloseDelay;
    OnBackClick();
}

void ScreenShotUILogic::OnBackClick() {
    // The graph shows the panel before the shot's routine has ended, which must not open it again.
    shot.Stop();
    // Going back by hand cancels the close that a share has pending; otherwise the next resume
    // would run this method again.
    catchUnPause = false;
    SetActive(ToHideAndRestore, true);
    SetActive(ToHide, true);
    ScreenShotPanel->SetActive(false);
    TimeScaleManager::ReturnOldTimeScale();
    if (MenuHandler::Instance) MenuHandler::Instance->UnLoadMenu();
}

}  // namespace Zarn
