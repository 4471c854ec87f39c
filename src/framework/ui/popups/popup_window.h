#pragma once

#include "engine/scene/scene_event.h"
#include "framework/ui/helpers.h"

namespace Halvane {

/// A panel that is open while it is enabled.
class Window : public UIBehaviourInject {
public:
    static void Describe(Class<Window>& c);

    SceneEvent<bool> OnChangePopupState;

protected:
    void OnEnable() override { OnChangePopupState.Raise(true); }
    void OnDisable() override { OnChangePopupState.Raise(false); }
};

class PopupWindow : public virtual Entity {
public:
    /// Null when its parent has no rectangle.
    virtual UiRect* ParentTransform() const = 0;
    /// The popup stays where it is on the screen.
    virtual void SetParentTransform(UiRect* parent) = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
};

/// Keeps the record of open popups, and holds them above the rest of the interface. Opening and closing take
/// effect a frame later.
class PopupWindowManager : public virtual Entity {
public:
    virtual std::vector<Ref<PopupWindow>> OpendPopUps() const = 0;
    /// Closes the popups that were opened under `parent`: all of them when that is empty.
    virtual void OpenPopup(PopupWindow& popupWindow, Ref<PopupWindow> parent) = 0;
    virtual void ClosePopup(PopupWindow& popupWindow) = 0;
    virtual void CloseAllPopUps() = 0;

    Event<Ref<PopupWindow>> PopupOpend;
    /// The reference is empty for a popup that was closed by being destroyed.
    Event<Ref<PopupWindow>> PopupClosed;
};

/// A window that the shared manager lifts above everything else while it is open.
class PopupWindowImpl : public Window, public PopupWindow {
public:
    UiRect* ParentTransform() const override { return Rectangle().Parent(); }
    void SetParentTransform(UiRect* parent) override;
    void Open() override { Object().SetActive(true); }
    void Close() override { Object().SetActive(false); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FindManager();

    static inline Ref<PopupWindowManager> popupWindowManager;
    bool hadManager = false;
};

}  // namespace Halvane
