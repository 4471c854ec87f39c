#include "framework/ui/popups/popup_window.h"

#include "engine/scene/scene_file.h"
#include "engine/ui/canvas.h"
#include "framework/ui/popups/popup_manager.h"

namespace Halvane {
namespace {

constexpr const char* HostName = "PopupWindowManagerImpl";
constexpr const char* HostTemplate = "resources/PopupWindowManagerImpl.tovra";

}  // namespace

void Window::Describe(Class<Window>& c) { c.Field<&Window::OnChangePopupState>("OnChangePopupState"); }

void PopupWindowImpl::SetParentTransform(UiRect* parent) {
    Rectangle().MoveUnder(parent ? &parent->Object() : nullptr);
}

void PopupWindowImpl::OnCreate() {
    Window::OnCreate();
    if (!popupWindowManager) FindManager();
}

void PopupWindowImpl::OnEnable() {
    Window::OnEnable();
    // The manager belongs to one scene, which this popup may outlive.
    if (!popupWindowManager && hadManager) FindManager();
    hadManager = static_cast<bool>(popupWindowManager);
    if (popupWindowManager) popupWindowManager->OpenPopup(*this, nullptr);
}

void PopupWindowImpl::OnDisable() {
    if (popupWindowManager) popupWindowManager->ClosePopup(*this);
    Window::OnDisable();
}

void PopupWindowImpl::FindManager() {
    const Canvas* canvas = Object().GetComponentInParent<Canvas>();
    if (!canvas) {
        Log::Error("Should have Canvas in parent to Automatically create PopupWindowManager");
        return;
    }
    SceneObject* host = canvas->Object().Find(HostName);
    if (!host && !Assets::BuiltIn().Contains(HostTemplate)) {
        Log::Warning("error loading prefab PopupWindowManagerImpl");
        return;
    }
    if (!host) host = &Instantiate(HostTemplate, &canvas->Object());

    Ref<PopupWindowManagerPimobehavior> manager = host->GetComponent<PopupWindowManagerPimobehavior>();
    if (!manager) {
        HelpersExtensions::ReportMissing(*this, "PopupWindowManager");
        return;
    }
    manager->OnDestroying.Subscribe(manager.Get(), [] { popupWindowManager = nullptr; });
    popupWindowManager = manager;
}

}  // namespace Halvane
