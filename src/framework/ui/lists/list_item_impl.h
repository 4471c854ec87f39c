#pragma once

#include "engine/scene/scene_event.h"
#include "engine/ui/controls/selectable.h"
#include "framework/ui/lists/list_view.h"

namespace Halvane {

/// An item of the list on its parent object.
class ListItemImpl : public Selectable, public ListItemInternal {
public:
    static void Describe(Class<ListItemImpl>& c);

    std::string Name() const override { return containsNameIfDead ? "" : Object().Name(); }
    bool Selected() const override { return selected; }
    void SetSelected(bool value) override;
    /// For logs.
    std::string ToString() const;

    /// Joins the list of its present parent. That happens by itself once the item has been active.
    void Attach();

    void OnPointerClick(PointerEvent& event) override;

    /// Shown only when both are set.
    std::shared_ptr<Sprite> SelectedImage;
    std::shared_ptr<Sprite> UnSelectedImage;
    SceneEvent<bool> OnSelectedChanged;
    SceneEvent<> OnClick;

protected:
    void OnCreate() override { Attach(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnParentChanged() override { Attach(); }

private:
    enum class NotificationEnableChangeState { NotNotified, Enabled, Disabled };

    void SetAttachedTo(ListViewInternal* list);
    void SetEnableChangeState(bool isEnabled);
    void RefreshImage();

    Ref<ListViewInternal> attachedTo;
    bool selected = false;
    std::optional<std::string> containsNameIfDead;
    /// What the list was last told.
    NotificationEnableChangeState enableChangeState = NotificationEnableChangeState::NotNotified;
};

}  // namespace Halvane
