#include "framework/ui/lists/list_view.h"

#include <ranges>

#include "framework/ui/arranging.h"

namespace Halvane::ListViewExtension {
namespace {

bool Move(ListView& list, const Ref<ListItem>& item, int step) {
    ListItems items = list.Items();
    if (!Shift(items, item, step)) return false;
    list.SetItems(std::move(items));
    return true;
}

void StepSelection(ListView& list, const ListItems& items, int step) {
    const ListItems& selection = list.Selection();
    const Ref<ListItem> next = StepFrom(items, selection.size() == 1 ? selection.front() : nullptr, step);
    if (next) list.SetSelection({next});
}

}  // namespace

bool AddItem(ListView& list, Ref<ListItem> item) {
    if (!item || list.HasItem(*item)) return false;
    list.AppendItem(*item);
    return true;
}

bool RemoveItem(ListView& list, Ref<ListItem> item) {
    ListItems items = list.Items();
    if (std::erase(items, item) == 0) return false;
    list.SetItems(std::move(items));
    return true;
}

bool MoveItemUp(ListView& list, Ref<ListItem> item) { return Move(list, item, -1); }

bool MoveItemDown(ListView& list, Ref<ListItem> item) { return Move(list, item, 1); }

void Clear(Ref<ListView> list) {
    const SceneObject* object = ObjectOf(list);
    if (!object) return;
    for (const auto& child : std::views::reverse(object->Children())) {
        if (child->GetComponent<ListItem>()) child->Destroy();
    }
}

void DeselectItem(ListView& list, Ref<ListItem> item) {
    if (!Holds(list.Selection(), item)) return;
    ListItems selection = list.Selection();
    std::erase(selection, item);
    list.SetSelection(std::move(selection));
}

void SelectNextItem(ListView& list) { StepSelection(list, list.Items(), 1); }

void SelectPreviousItem(ListView& list) { StepSelection(list, list.Items(), -1); }

void SelectNextKnownItem(ListView& list) { StepSelection(list, list.KnownItems(), 1); }

void SelectPreviousKnownItem(ListView& list) { StepSelection(list, list.KnownItems(), -1); }

Ref<ListItem> StepFrom(const ListItems& items, Ref<ListItem> current, int step) {
    if (items.empty()) return nullptr;
    const auto found = std::ranges::find(items, current);
    if (found == items.end()) return step > 0 ? items.back() : items.front();
    return items[(found - items.begin() + step + std::ssize(items)) % std::ssize(items)];
}

}  // namespace Halvane::ListViewExtension
