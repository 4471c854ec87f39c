/*
 * Turns a press of the escape key into a call of OnBackKey, whose answer decides whether the event
 * is marked as handled. The exit panel's class answers false, so targets behind it still get the
 * key; the other two answer true and keep it.
 */
#include "product/shell/back_key.h"

#include "engine/engine.h"

namespace Zarn {

void BackKeyTarget::Describe(Class<BackKeyTarget>& c) {
    c.Inject<&BackKeyTarget::inputSystem>("inputSystem");
}

void BackKeyTarget::HandleEvent(Keyboard::Event& ev) {
    // The tests run from left to right, so OnBackKey, which has side effects, is not called for a
    // key already handled.
    if (ev.eventType == Keyboard::EventType::KeyDown && !ev.IsHandled() && OnBackKey()) ev.MarkHandled();
}

void ExitAppOnBackButton::Describe(Class<ExitAppOnBackButton>& c) {
    c.Field<&ExitAppOnBackButton::ShowOnExitObj>("ShowOnExitObj");
    c.Method<&ExitAppOnBackButton::ConfirmExit>("ConfirmExit");
    c.Method<&ExitAppOnBackButton::Return>("Return");
}

void ExitAppOnBackButton::ConfirmExit() {
    flagQuit = true;
    Return();
}

bool ExitAppOnBackButton::OnBackKey() {
    ShowOnExitObj->SetActive(true);
    return false;
}

void ExitAppOnBackButton::OnUpdate() {
    // One update passes before the quit: the first after ConfirmExit sees 1 and leaves 0, the
    // second sees 0 and asks to quit.
    if (flagQuit && frameBeforeQuit-- == 0) Engine::RequestQuit();
}

void HideStagentOnBackButton::Describe(Class<HideStagentOnBackButton>& c) {
    c.Field<&HideStagentOnBackButton::ToHide>("ToHide");
}

bool HideStagentOnBackButton::OnBackKey() {
    ToHide->SetActive(false);
    return true;
}

void CallOnBackButton::Describe(Class<CallOnBackButton>& c) { c.Field<&CallOnBackButton::onBack>("onBack"); }

bool CallOnBackButton::OnBackKey() {
    onBack.Raise();
    return true;
}

}  // namespace Zarn
