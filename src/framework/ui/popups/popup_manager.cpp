#include "framework/ui/popups/popup_manager.h"

#include "framework/ui/arranging.h"

namespace Halvane {

void PopupWindowManagerPimobehavior::Describe(Class<PopupWindowManagerPimobehavior>& c) {
    c.Field<&PopupWindowManagerPimobehavior::PopUpWindowsRoot>("PopUpWindowsRoot");
    c.Method<&PopupWindowManagerPimobehavior::CloseAllPopUps>("CloseAllPopUps");
}

std::vector<Ref<PopupWindow>> PopupWindowManagerPimobehavior::OpendPopUps() const {
    std::vector<Ref<PopupWindow>> popups;
    for (const Record& record : openedPopupWindows) {
        if (record.popup) popups.push_back(record.popup);
    }
    return popups;
}

void PopupWindowManagerPimobehavior::OpenPopup(PopupWindow& popupWindow, Ref<PopupWindow> parent) {
    if (destroyed) return Log::Warning("Host object invalid. Cant handle OpenPopUp");
    for (Closing& pending : closing) {
        if (pending.popup.Get() == &popupWindow) pending.routine.Stop();
    }
    if (Object().ActiveInHierarchy() && !FindRecord(popupWindow))
        StartRoutine(OpenNextFrame(popupWindow, parent));
}

void PopupWindowManagerPimobehavior::ClosePopup(PopupWindow& popupWindow) {
    if (destroyed) return Log::Warning("Host object invalid. Cant handle ClosePopUp");
    if (!Object().ActiveInHierarchy()) return Forget(popupWindow);
    std::erase_if(closing, [](const Closing& pending) { return !pending.routine.IsRunning(); });
    closing.push_back({popupWindow, StartRoutine(CloseNextFrame(popupWindow))});
}

void PopupWindowManagerPimobehavior::CloseAllPopUps() {
    for (const Ref<PopupWindow>& popup : OpendPopUps()) popup->Close();
}

void PopupWindowManagerPimobehavior::OnDisable() {
    CloseAllPopUps();
    if (Object().ActiveInHierarchy()) return;
    // Its routines end with it. A popup left on record would keep the catcher over the screen for good.
    for (const Closing& pending : std::exchange(closing, {})) {
        if (FindRecord(pending.popup)) Forget(pending.popup);
    }
}

void PopupWindowManagerPimobehavior::OnDestroy() {
    destroyed = true;
    OnDestroying.Raise();
}

Routine PopupWindowManagerPimobehavior::OpenNextFrame(Ref<PopupWindow> popup, Ref<PopupWindow> parent) {
    co_await NextFrame{};
    if (!popup || FindRecord(popup)) co_return;
    for (const Ref<PopupWindow>& other : OpendPopUps()) {
        if (IsUnder(other, parent)) other->Close();
    }
    Record& record = openedPopupWindows.emplace_back(Record{popup, parent});
    if (UiRect* home = popup->ParentTransform()) record.home = home;
    popup->SetParentTransform(PopUpWindowsRoot ? PopUpWindowsRoot.Get() : &Rectangle());
    PopupOpend.Raise(popup);
}

Routine PopupWindowManagerPimobehavior::CloseNextFrame(Ref<PopupWindow> popup) {
    co_await NextFrame{};
    if (const Record* record = FindRecord(popup)) {
        if (!record->home || *record->home) {
            popup->SetParentTransform(record->home.value_or(nullptr).Get());
        } else if (SceneObject* orphan = ObjectOf(popup)) {
            // It would have gone with its parent, had it not been lifted out.
            orphan->Destroy();
        }
    }
    Forget(popup);
}

void PopupWindowManagerPimobehavior::Forget(const Ref<PopupWindow>& popup) {
    std::erase_if(openedPopupWindows, [&popup](const Record& record) { return record.popup == popup; });
    PopupClosed.Raise(popup);
}

auto PopupWindowManagerPimobehavior::FindRecord(const Ref<PopupWindow>& popup) const -> const Record* {
    const auto found = std::ranges::find(openedPopupWindows, popup, &Record::popup);
    return popup && found != openedPopupWindows.end() ? &*found : nullptr;
}

bool PopupWindowManagerPimobehavior::IsUnder(Ref<PopupWindow> popup, const Ref<PopupWindow>& parent) const {
    // Counted, because popups may name each other as parents.
    for (size_t steps = 0; steps < openedPopupWindows.size(); ++steps) {
        const Record* record = FindRecord(popup);
        if (!record) break;
        popup = record->parent;
        if (popup == parent) return true;
    }
    return false;
}

void PopupWindowMissclickHook::Describe(Class<PopupWindowMissclickHook>& c) {
    c.Field<&PopupWindowMissclickHook::popupWindowManager>("popupWindowManager");
}

void PopupWindowMissclickHook::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (popupWindowManager) popupWindowManager->CloseAllPopUps();
}

void PopupWindowMissclickHook::OnCreate() {
    if (!popupWindowManager)
        popupWindowManager = Object().GetComponentInParent<PopupWindowManagerPimobehavior>();
    if (!popupWindowManager) {
        return HelpersExtensions::ReportMissing(*this, "popupWindowManager");
    }
    const auto update = [this](const Ref<PopupWindow>&) { UpdateActivity(); };
    popupWindowManager->PopupOpend.Subscribe(this, update);
    popupWindowManager->PopupClosed.Subscribe(this, update);
    UpdateActivity();
}

void PopupWindowMissclickHook::OnDestroy() {
    if (!popupWindowManager) return;
    popupWindowManager->PopupOpend.Unsubscribe(this);
    popupWindowManager->PopupClosed.Unsubscribe(this);
}

void PopupWindowMissclickHook::UpdateActivity() {
    Object().SetActive(!popupWindowManager->OpendPopUps().empty());
}

}  // namespace Halvane
