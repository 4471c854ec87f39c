#pragma once

#include "engine/ui/controls/selectable.h"
#include "framework/ui/popups/popup_window.h"

namespace Halvane {

class PopupWindowManagerPimobehavior final : public UiBehaviour, public PopupWindowManager {
public:
    static void Describe(Class<PopupWindowManagerPimobehavior>& c);

    std::vector<Ref<PopupWindow>> OpendPopUps() const override;
    void OpenPopup(PopupWindow& popupWindow, Ref<PopupWindow> parent) override;
    void ClosePopup(PopupWindow& popupWindow) override;
    void CloseAllPopUps() override;

    /// Where open popups are put; its own rectangle when empty.
    Ref<UiRect> PopUpWindowsRoot;
    Event<> OnDestroying;

private:
    struct Record {
        Ref<PopupWindow> popup;
        /// The popup under which it was opened.
        Ref<PopupWindow> parent;
        /// Where it goes back to; none for the top of the scene.
        std::optional<Ref<UiRect>> home;
    };

    struct Closing {
        Ref<PopupWindow> popup;
        RoutineHandle routine;
    };

    void OnDisable() override;
    void OnDestroy() override;

    Routine OpenNextFrame(Ref<PopupWindow> popup, Ref<PopupWindow> parent);
    Routine CloseNextFrame(Ref<PopupWindow> popup);
    void Forget(const Ref<PopupWindow>& popup);
    const Record* FindRecord(const Ref<PopupWindow>& popup) const;
    bool IsUnder(Ref<PopupWindow> popup, const Ref<PopupWindow>& parent) const;

    std::vector<Record> openedPopupWindows;
    std::vector<Closing> closing;
    bool destroyed = false;
};

/// Covers the screen behind the open popups, and closes them all when it is pressed.
class PopupWindowMissclickHook final : public Selectable {
public:
    static void Describe(Class<PopupWindowMissclickHook>& c);

    void OnPointerDown(PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void UpdateActivity();

    /// Found among its ancestors unless the scene sets it.
    Ref<PopupWindowManagerPimobehavior> popupWindowManager;
};

}  // namespace Halvane
