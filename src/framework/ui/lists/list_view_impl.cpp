#include "framework/ui/lists/list_view_impl.h"

#include "framework/ui/arranging.h"
#include "framework/ui/dragging/draggable.h"
#include "framework/ui/lists/list_item_impl.h"

namespace Halvane {
namespace {

void ShowSelected(ListItems items, bool selected) {
    for (const Ref<ListItem>& item : items) {
        if (auto* internal = item.As<ListItemInternal>()) internal->SetSelected(selected);
    }
}

}  // namespace

void ListViewImpl::Describe(Class<ListViewImpl>& c) {
    c.Field<&ListViewImpl::OnSelectionChanged>("OnSelectionChanged");
    c.Field<&ListViewImpl::OnSelectionSetByUser>("OnSelectionSetByUser");
    c.Field<&ListViewImpl::itemsOrder>("itemsOrder");
    c.Field<&ListViewImpl::allowMultyplySelection>("allowMultyplySelection");
    c.Field<&ListViewImpl::keepDisabledItemsInSelection>("keepDisabledItemsInSelection");
}

void ListViewImpl::SetItems(ListItems value) {
    if (value == Items()) return;
    const auto release = [](ListItem& item) { ObjectOf(Ref<ListItem>(item))->SetParent(nullptr, false); };
    Rearrange(Object(), Items(), value, release, [this](ListItem& item) {
        if (!HasItem(item)) AppendItem(item);
    });
    for (const Ref<ListItem>& item : value) {
        items.MoveToEnd(item.Get());
        knownItems.MoveToEnd(item.Get());
    }
    MarkForSorting();
}

const ListItems& ListViewImpl::Selection() {
    std::erase(selection, nullptr);
    return selection;
}

void ListViewImpl::SetSelection(ListItems value) {
    const ItemSet& eligible = keepDisabledItemsInSelection ? knownItems : items;
    std::erase_if(value, [&eligible](const Ref<ListItem>& item) { return !item || !eligible.Has(*item); });
    if (value == Selection()) return;
    ShowSelected(selection, false);
    selection = std::move(value);
    ShowSelected(selection, true);
    OnSelectionChanged.Raise();
}

void ListViewImpl::AppendItem(ListItem& item) {
    SceneObject* object = ObjectOf(Ref<ListItem>(item));
    if (!object) return;
    object->SetParent(&Object(), false);
    object->SetSiblingIndex(Object().ChildCount());
    if (auto* own = dynamic_cast<ListItemImpl*>(&item)) own->Attach();
}

void ListViewImpl::AcceptListItemClick(const PointerEvent&, ListItem& listItem) {
    const auto* container = Object().GetComponent<DraggableContainer>();
    if (container && container->DraggingInProgress()) return;
    ListItems request{listItem};
    if (!OnSelectionChangeRequestByUser.Allows(request)) return;
    const ListItems before = Selection();
    SetSelection(std::move(request));
    OnSelectionSetByUser.Raise(Selection() != before);
}

void ListViewImpl::DeattachItem(ListItem& item) {
    ListViewExtension::DeselectItem(*this, item);
    knownItems.Remove(item);
}

void ListViewImpl::DisableItem(ListItem& item) {
    items.Remove(item);
    if (!keepDisabledItemsInSelection) ListViewExtension::DeselectItem(*this, item);
}

void ListViewImpl::ReCollectItems() {
    for (const Ref<ListItem>& item : ListItems(KnownItems())) DeattachItem(*item);
    for (const auto& child : Object().Children()) {
        if (ListItem* item = child->GetComponent<ListItem>()) AttachItem(*item);
        // So that it takes its leave when it is moved to another list.
        if (auto* own = child->GetComponent<ListItemImpl>()) own->Attach();
    }
    FindSortProvider();
}

void ListViewImpl::SetItemsOrder(Order value) {
    if (std::exchange(itemsOrder, value) != value) MarkForSorting();
}

void ListViewImpl::ItemSet::Add(ListItem& item) {
    if (Has(item)) return;
    members[&item] = {item, places++};
    needResort = true;
}

void ListViewImpl::ItemSet::Remove(const ListItem& item) { needResort |= members.erase(&item) != 0; }

bool ListViewImpl::ItemSet::MoveToEnd(const ListItem* item) {
    const auto found = members.find(item);
    if (found != members.end()) found->second.place = places++;
    return found != members.end();
}

bool ListViewImpl::ItemSet::Has(const ListItem& item) const {
    const auto found = members.find(&item);
    return found != members.end() && found->second.item;
}

const ListItems& ListViewImpl::Sorted(ItemSet& set) {
    // An item that was never active does not report its end, nor does the engine tell a list that never was.
    const bool mayHaveLostOne = !IsLive() && std::ranges::count(set.sorted, Ref<ListItem>()) > 0;
    if (!std::exchange(set.needResort, false) && !mayHaveLostOne) return set.sorted;
    std::erase_if(set.members, [](const auto& entry) { return !entry.second.item; });

    set.sorted.clear();
    if (itemsOrder == Order::Transform) {
        for (const auto& child : Object().Children()) {
            ListItem* item = child->GetComponent<ListItem>();
            if (set.MoveToEnd(item)) set.sorted.emplace_back(item);
        }
        return set.sorted;
    }

    std::vector<ItemSet::Member> members;
    for (const auto& entry : set.members) members.push_back(entry.second);
    std::ranges::sort(members, {}, &ItemSet::Member::place);
    for (const ItemSet::Member& member : members) set.sorted.push_back(member.item);
    if (itemsOrder == Order::CustomSort && sortProvider) {
        ApplyCustomSort(set.sorted);
        for (const Ref<ListItem>& item : set.sorted) set.MoveToEnd(item.Get());
    }
    return set.sorted;
}

void ListViewImpl::ApplyCustomSort(ListItems& list) const {
    std::vector<UiRect*> rectangles;
    for (const Ref<ListItem>& item : list) {
        if (SceneObject* object = ObjectOf(item)) rectangles.push_back(&UiRect::Of(*object));
    }
    list.clear();
    for (const UiRect* rect : sortProvider->SortTransforms(rectangles)) {
        list.emplace_back(rect->Object().GetComponent<ListItem>());
    }
}

void ListViewImpl::FindSortProvider(const CustomizationProvider* leaving) {
    std::vector<FrameletsSortProvider*> providers = Object().GetComponents<FrameletsSortProvider>();
    std::erase(providers, leaving);
    FrameletsSortProvider* found = providers.empty() ? nullptr : providers.front();
    if (found == sortProvider.Get()) return;
    if (sortProvider) sortProvider->DeattachTarget(*this);
    sortProvider = found;
    if (found) found->AttachTarget(*this);
    MarkForSorting();
}

}  // namespace Halvane
