/*
 * Ties an item to the list on its parent object and reports to that list when the item is enabled,
 * disabled, clicked or gone. Creation, a change of parent and destruction all pass through Attach,
 * which finds the list and hands it to SetAttachedTo.
 */
#include "framework/ui/lists/list_item_impl.h"

namespace Halvane {

void ListItemImpl::Describe(Class<ListItemImpl>& c) {
    c.Field<&ListItemImpl::SelectedImage>("SelectedImage");
    c.Field<&ListItemImpl::UnSelectedImage>("UnSelectedImage");
    c.Field<&ListItemImpl::OnSelectedChanged>("OnSelectedChanged");
    c.Field<&ListItemImpl::OnClick>("OnClick");
    c.Field<&ListItemImpl::selected>("selected");
}

void ListItemImpl::SetSelected(bool value) {
    if (std::exchange(selected, value) == value) return;
    RefreshImage();
    OnSelectedChanged.Raise(value);
}

std::string ListItemImpl::ToString() const {
    const std::string_view kind = Type::Of(*this).Name();
    return containsNameIfDead ? Format("DEAD {0}-{1}", kind, *containsNameIfDead)
                              : Format("{0}-{1}", kind, Name());
}

void ListItemImpl::Attach() {
    // A dead item counts as having no parent, so the same path detaches it.
    const SceneObject* parent = containsNameIfDead ? nullptr : Object().Parent();
    ListViewInternal* list = parent ? parent->GetComponent<ListViewInternal>() : nullptr;
    if (parent && !list && Object().ActiveInHierarchy()) {
        Log::Error("{0}: no ListView found on the parent. Scene path [{1}]", Type::Of(*this).Name(),
                   Object().Path());
    }
    SetAttachedTo(list);
}

void ListItemImpl::OnPointerClick(PointerEvent& event) {
    if (!IsUsable()) return;
    if (attachedTo) {
        attachedTo->AcceptListItemClick(event, *this);
    } else {
        Log::Error("Can't handle Click. ListItem not attached to ListView [{0}]", Object().Path());
    }
    // Raised after the list has handled the click, and also when there is no list.
    OnClick.Raise();
}

void ListItemImpl::OnEnable() {
    Selectable::OnEnable();
    SetEnableChangeState(true);
    RefreshImage();
}

void ListItemImpl::OnDisable() {
    SetEnableChangeState(false);
    Selectable::OnDisable();
}

void ListItemImpl::OnDestroy() {
    // The name has to be stored before Attach: its presence is what makes Attach let go of the
    // list.
    containsNameIfDead = Object().Name();
    Attach();
}

void ListItemImpl::SetAttachedTo(ListViewInternal* list) {
    if (list == attachedTo.Get()) return;
    if (attachedTo) {
        // The old list must hear of the disabling while attachedTo still points to it.
        SetEnableChangeState(false);
        attachedTo->DeattachItem(*this);
    }
    attachedTo = list;
    // Without this reset, a disabled item that moves would still be marked Disabled from its old
    // list, and the new one would never be told.
    enableChangeState = NotificationEnableChangeState::NotNotified;
    if (!list) return;
    list->AttachItem(*this);
    SetEnableChangeState(Enabled() && Object().ActiveInHierarchy());
}

void ListItemImpl::SetEnableChangeState(bool isEnabled) {
    using State = NotificationEnableChangeState;
    const State state = isEnabled ? State::Enabled : State::Disabled;
    // Without a list the state is not recorded, so a later list still gets its first report.
    if (!attachedTo || std::exchange(enableChangeState, state) == state) return;
    if (isEnabled) {
        attachedTo->EnableItem(*this);
    } else {
        attachedTo->DisableItem(*this);
    }
}

void ListItemImpl::RefreshImage() {
    Image* image = TargetImage();
    if (image && SelectedImage && UnSelectedImage)
        image->SetSprite(selected ? SelectedImage : UnSelectedImage);
}

}  // namespace Halvane
