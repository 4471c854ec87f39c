#pragma once

#include <string>
#include <vector>

#include "engine/ui/events/pointer_event.h"
#include "framework/prelude.h"

namespace Halvane {

class ListItem : public virtual Entity {
public:
    /// Empty once the item is destroyed.
    virtual std::string Name() const = 0;
    virtual bool Selected() const = 0;
};

using ListItems = std::vector<Ref<ListItem>>;

/// What a list calls.
class ListItemInternal : public ListItem {
public:
    virtual void SetSelected(bool selected) = 0;
};

/// A selectable list, whose items are the child objects of its own. Copy a list that it returns before
/// changing the view.
class ListView : public virtual Entity {
public:
    /// The enabled items.
    virtual const ListItems& Items() = 0;
    /// An item that is left out stays alive at the top of the scene.
    virtual void SetItems(ListItems value) = 0;
    /// Every item, enabled or not.
    virtual const ListItems& KnownItems() = 0;
    virtual const ListItems& Selection() = 0;
    /// Items that cannot be selected here are dropped.
    virtual void SetSelection(ListItems value) = 0;

    // These two do what could be done through Items, but take no longer for a long list.
    virtual bool HasItem(const ListItem& item) const = 0;
    virtual void AppendItem(ListItem& item) = 0;
};

/// What items call.
class ListViewInternal : public ListView {
public:
    virtual void AcceptListItemClick(const PointerEvent& eventData, ListItem& listItem) = 0;
    virtual void AttachItem(ListItem& item) = 0;
    virtual void DeattachItem(ListItem& item) = 0;
    virtual void EnableItem(ListItem& item) = 0;
    virtual void DisableItem(ListItem& item) = 0;
};

/// Those that answer do so with whether they changed the list.
namespace ListViewExtension {

bool AddItem(ListView& list, Ref<ListItem> item);
bool RemoveItem(ListView& list, Ref<ListItem> item);
bool MoveItemUp(ListView& list, Ref<ListItem> item);
bool MoveItemDown(ListView& list, Ref<ListItem> item);
/// Destroys every item, enabled or not. Nothing for an empty reference.
void Clear(Ref<ListView> list);
void DeselectItem(ListView& list, Ref<ListItem> item);

// These wrap around. Unless exactly one item is selected, "next" takes the last and "previous" the first.
void SelectNextItem(ListView& list);
void SelectPreviousItem(ListView& list);
void SelectNextKnownItem(ListView& list);
void SelectPreviousKnownItem(ListView& list);

/// The item one step (1 or -1) from `current` by that rule; empty when there are none.
Ref<ListItem> StepFrom(const ListItems& items, Ref<ListItem> current, int step);

}  // namespace ListViewExtension
}  // namespace Halvane
