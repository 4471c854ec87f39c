#pragma once

#include "framework/ui/lists/list_item_impl.h"
#include "framework/ui/lists/list_view_impl.h"

namespace Halvane {

/// Lets buttons in a scene step through a list.
class ListViewChangeSelection final : public Behaviour {
public:
    static void Describe(Class<ListViewChangeSelection>& c);

    void SelectPreviousItem(ListViewImpl& list) { ListViewExtension::SelectPreviousItem(list); }
    void SelectNextItem(ListViewImpl& list) { ListViewExtension::SelectNextItem(list); }
    void SelectPreviousKnownItem(ListViewImpl& list) { ListViewExtension::SelectPreviousKnownItem(list); }
    void SelectNextKnownItem(ListViewImpl& list) { ListViewExtension::SelectNextKnownItem(list); }
};

/// Remembers a list's selection as the list is shown, and puts it back as the list is hidden.
class ListViewSelectionHolder final : public Behaviour {
public:
    static void Describe(Class<ListViewSelectionHolder>& c);

    void OnActivateList();
    void OnDeactivateList();

    Ref<ListViewImpl> ListView;
    ListItems Selection;

private:
    void OnCreate() override;
};

}  // namespace Halvane
