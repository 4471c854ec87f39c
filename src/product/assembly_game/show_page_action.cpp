/*
 * A ShowPageAction runs through a chain of one-time subscriptions: the base action starts,
 * OnStateExit hears that the animation finished, ShowPage puts the page up a frame later, and
 * OnPageClick raises OnActionEnd. ImagesContainer owns the pages and reports the press that
 * dismisses them. Both it and the current AnivoStatesHandle must exist by the time the step
 * reaches them.
 */
#include "product/assembly_game/show_page_action.h"

#include "engine/input/input.h"
#include "product/info_mode/anivo_states_handle.h"

namespace Zarn {

void ImagesContainer::Describe(Class<ImagesContainer>& c) {
    c.Name("Zarn.StateSystem.Images.ImagesContainer");
    c.Method<&ImagesContainer::Activate>("Activate");
}

void ImagesContainer::OnCreate() {
    HidePages();
    Instance = this;
}

void ImagesContainer::OnUpdate() {
    // This is true in each frame that the button is held, not just the first, so a handler has to
    // unsubscribe to be called once.
    if (!Input::MouseHeld(MouseButton::Left) || !OnImageClick.HasHandlers()) return;
    // Hidden before the event, so that a page which a handler activates stays up.
    HidePages();
    OnImageClick.Raise();
}

void ImagesContainer::Activate(const std::string& name) {
    HidePages();
    // An unknown name leaves all pages hidden, and a waiting step still needs its press.
    if (SceneObject* page = Object().Find(name)) page->SetActive(true);
}

void ImagesContainer::HidePages() {
    for (const auto& page : Object().Children()) page->SetActive(false);
}

void ShowPageAction::Describe(Class<ShowPageAction>& c) { c.Field<&ShowPageAction::PageName>("PageName"); }

void ShowPageAction::DoActionImpl() {
    BasicAction::DoActionImpl();
    AwaitStateExit();
}

void ShowPageAction::AltActionImpl() {
    BasicAction::AltActionImpl();
    AwaitStateExit();
}

void ShowPageAction::AwaitStateExit() {
    AnivoStatesHandle::CurrentHandle->OnAnimationFinish.Subscribe(this, &ShowPageAction::OnStateExit);
}

void ShowPageAction::OnStateExit(ActionType) {
    AnivoStatesHandle::CurrentHandle->OnAnimationFinish.Unsubscribe(this);
    StartRoutine(ShowPage());
}

Routine ShowPageAction::ShowPage() {
    co_await NextFrame{};
    // Only now: a finger that is already down would otherwise end the step first and leave the page up for
    // good.
    ImagesContainer::Instance->OnImageClick.Subscribe(this, &ShowPageAction::OnPageClick);
    ImagesContainer::Instance->Activate(PageName);
}

void ShowPageAction::OnPageClick() {
    // Comes first, since a button still held in the next frame would end the step again.
    ImagesContainer::Instance->OnImageClick.Unsubscribe(this);
    OnActionEnd.Raise(*this, ActionType::Unknown);
}

}  // namespace Zarn
