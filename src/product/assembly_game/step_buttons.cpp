/*
 * The step buttons, the help button and the instructions link pass their clicks on to
 * ActionStarter, UIHelper and MenuHandler, while the training checks decide what is visible.
 * StepBack and StepForward differ only in the method and the key they hand to Step. StepAgainHint
 * takes no clicks: it polls the state of ActionStarter and the settings in each late update.
 */
#include "product/assembly_game/step_buttons.h"

#include "product/assembly_game/action_starter.h"
#include "product/assembly_game/ui_helper.h"
#include "product/services/analytics.h"
#include "product/shell/menu_handler.h"

namespace Zarn {

void StepButton::Describe(Class<StepButton>& c) {
    c.Inject<&StepButton::uiSettings>("uiSettings");
    c.Inject<&StepButton::settings>("settings");
}

void StepButton::OnCreate() {
    ClickableInject::OnCreate();
    // Decided once, at creation: a later change of the play type does not bring the button back.
    if (!IsTraining(settings->gamePlayType())) Object().SetActive(false);
}

void StepButton::Step(void (ActionStarter::*step)(), const char* analyticsKey) {
    // A locked UI swallows the click whole, before the base class reacts to it. Without an
    // ActionStarter the base still reacts, but no step is taken and no event is sent.
    if (uiSettings->UiLocked()) return;
    ClickableInject::OnClick();
    if (!ActionStarter::Instance) return;
    (*ActionStarter::Instance.*step)();
    SendWeaponEvent(analyticsKey);
}

void StepBack::OnClick() { Step(&ActionStarter::StepBack, "back"); }

void StepForward::OnClick() { Step(&ActionStarter::StepForward, "forward"); }

void StepAgainHint::Describe(Class<StepAgainHint>& c) {
    c.Inject<&StepAgainHint::settings>("settings");
    c.Field<&StepAgainHint::shown>("shown");
}

void StepAgainHint::OnCreate() {
    PimoBehaviourInject::OnCreate();
    // Keeps the hint from showing before the first late update has judged the state.
    if (shown) shown->SetActive(false);
}

void StepAgainHint::OnLateUpdate() {
    const Ref<ActionStarter>& starter = ActionStarter::Instance;
    // While the step is being performed IsActing takes the hint away, although a part may still be
    // activated.
    const bool selected = starter && IsTraining(settings->gamePlayType()) && !starter->IsActing() &&
                          !settings->IsGameFinished() && starter->ActivatedAction();
    // Compared first, so that SetActive is called on a change and not in each frame.
    if (shown && shown->ActiveSelf() != selected) shown->SetActive(selected);
}

void StepBackButtonHider::Describe(Class<StepBackButtonHider>& c) {
    c.Inject<&StepBackButtonHider::settings>("settings");
}

void StepBackButtonHider::OnCreate() {
    PimoBehaviourInject::OnCreate();
    if (!IsTraining(settings->gamePlayType())) Object().SetActive(false);
}

void GameSceneUI::Describe(Class<GameSceneUI>& c) { c.Method<&GameSceneUI::HelpClick>("HelpClick"); }

void GameSceneUI::HelpClick() {
    // The part may be tiny, or on the far side.
    if (ActionStarter::Instance->HelpClick()) ActionStarter::Instance->SetCamera();
    SendWeaponEvent("help");
}

void ShowInstructionsOnClick::Describe(Class<ShowInstructionsOnClick>& c) {
    c.Method<&ShowInstructionsOnClick::OnClick>("OnClick");
    c.Method<&ShowInstructionsOnClick::HideInstructions>("HideInstructions");
}

void ShowInstructionsOnClick::OnClick() {
    MenuHandler::Instance->UnLoadMenu();
    // In a scene without a UIHelper, the click does no more than close the menu.
    if (UIHelper::Instance) UIHelper::Instance->ShowInstructions();
}

void ShowInstructionsOnClick::HideInstructions() { UIHelper::Instance->HideInstructions(); }

}  // namespace Zarn
