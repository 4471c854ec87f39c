#pragma once

#include <unordered_map>

#include "engine/scene/scene_event.h"
#include "framework/ui/lists/customization.h"
#include "framework/ui/lists/list_view.h"

namespace Halvane {

/// Keeps the items and the selection of a list. Placing the items is left to a layout group beside it.
class ListViewImpl : public UiBehaviour, public ListViewInternal, public CustomizationTarget {
public:
    /// Of Items and KnownItems: as they came, as the sort provider on this object says, or as the children
    /// stand.
    enum class Order { Uncontrolled, CustomSort, Transform };

    static void Describe(Class<ListViewImpl>& c);

    const ListItems& Items() override { return Sorted(items); }
    void SetItems(ListItems value) override;
    const ListItems& KnownItems() override { return Sorted(knownItems); }
    const ListItems& Selection() override;
    void SetSelection(ListItems value) override;
    bool HasItem(const ListItem& item) const override { return items.Has(item); }
    void AppendItem(ListItem& item) override;

    void AcceptListItemClick(const PointerEvent& eventData, ListItem& listItem) override;
    void AttachItem(ListItem& item) override { knownItems.Add(item); }
    void DeattachItem(ListItem& item) override;
    void EnableItem(ListItem& item) override { items.Add(item); }
    void DisableItem(ListItem& item) override;

    void ProviderOnDestroy(CustomizationProvider& provider) override { FindSortProvider(&provider); }
    void ProviderOnChangeActivity(CustomizationProvider&, bool) override { FindSortProvider(); }

    /// Makes known the items that have never been active, and so have not reported. Clears the selection.
    void ReCollectItems();

    Order ItemsOrder() const { return itemsOrder; }
    void SetItemsOrder(Order value);
    /// Only stored: a click always asks for a single item.
    bool AllowMultyplySelection() const { return allowMultyplySelection; }
    void SetAllowMultyplySelection(bool value) { allowMultyplySelection = value; }
    SceneObject& ContainerStagent() const { return Object(); }

    SceneEvent<> OnSelectionChanged;
    /// After every accepted click, with whether it changed the selection.
    SceneEvent<bool> OnSelectionSetByUser;
    /// May veto a click, or change the selection that it asks for.
    Hook<bool(ListItems&)> OnSelectionChangeRequestByUser;

protected:
    void OnCreate() override { FindSortProvider(); }
    void OnParentChanged() override { FindSortProvider(); }
    void OnChildrenChanged() override { MarkForSorting(); }

private:
    /// A set that changes in constant time, and is put in order when it is next read.
    struct ItemSet {
        struct Member {
            Ref<ListItem> item;
            /// Gives the order in which it was last read, with newcomers at the end.
            size_t place = 0;
        };

        void Add(ListItem& item);
        void Remove(const ListItem& item);
        /// False when it is no member.
        bool MoveToEnd(const ListItem* item);
        bool Has(const ListItem& item) const;

        std::unordered_map<const ListItem*, Member> members;
        size_t places = 0;
        ListItems sorted;
        bool needResort = false;
    };

    const ListItems& Sorted(ItemSet& set);
    void ApplyCustomSort(ListItems& list) const;
    void FindSortProvider(const CustomizationProvider* leaving = nullptr);
    void MarkForSorting() { items.needResort = knownItems.needResort = true; }

    ListItems selection;
    ItemSet items;
    ItemSet knownItems;
    Order itemsOrder = Order::Transform;
    bool allowMultyplySelection = false;
    bool keepDisabledItemsInSelection = true;
    Ref<FrameletsSortProvider> sortProvider;
};

}  // namespace Halvane
