/*
 * Exposes selection stepping to scenes by method name, and keeps a copy of a list's selection
 * between two calls. OnActivateList has to come before OnDeactivateList, or the list is given
 * whatever Selection already holds.
 */
#include "framework/ui/lists/list_helpers.h"

#include "framework/ui/helpers.h"

namespace Halvane {

void ListViewChangeSelection::Describe(Class<ListViewChangeSelection>& c) {
    c.Method<&ListViewChangeSelection::SelectPreviousItem>("SelectPreviousItem");
    c.Method<&ListViewChangeSelection::SelectNextItem>("SelectNextItem");
    c.Method<&ListViewChangeSelection::SelectPreviousKnownItem>("SelectPreviousKnownItem");
    c.Method<&ListViewChangeSelection::SelectNextKnownItem>("SelectNextKnownItem");
}

void ListViewSelectionHolder::Describe(Class<ListViewSelectionHolder>& c) {
    c.Field<&ListViewSelectionHolder::ListView>("ListView");
    c.Field<&ListViewSelectionHolder::Selection>("Selection");
    c.Method<&ListViewSelectionHolder::OnActivateList>("OnActivateList");
    c.Method<&ListViewSelectionHolder::OnDeactivateList>("OnDeactivateList");
}

void ListViewSelectionHolder::OnActivateList() {
    // Overwrites the earlier copy; without a list it is left alone.
    if (ListView) Selection = ListView->Selection();
}

void ListViewSelectionHolder::OnDeactivateList() {
    if (ListView) ListView->SetSelection(Selection);
}

void ListViewSelectionHolder::OnCreate() {
    // A list that is already set is kept. Otherwise the search by type comes first, ahead of the
    // lookup by name.
    if (!ListView) ListView = Object().GetComponentInChildren<ListViewImpl>();
    HelpersExtensions::UpdateComponentReference(*this, ListView, "ListView");
}

}  // namespace Halvane
