#include "framework/ui/dragging/draggable.h"

#include "engine/ui/canvas.h"
#include "framework/ui/layout/custom_grid_layout_group.h"
#include "framework/ui/lists/list_item_impl.h"
#include "framework/ui/lists/list_view_impl.h"
#include "framework/ui/trees/tree_view_impl.h"

namespace Halvane {
namespace {

SceneObject& PreviewLayerOf(SceneObject& canvas) {
    constexpr const char* Name = "DragPreview";
    SceneObject* found = canvas.Find(Name);
    SceneObject& layer = found ? *found : SceneObject::Create(Name, &canvas);
    UiRect::Of(layer);
    layer.SetSiblingIndex(canvas.ChildCount());
    return layer;
}

}  // namespace

void DraggableContainer::Describe(Class<DraggableContainer>& c) {
    c.Field<&DraggableContainer::allowDragItems>("allowDragItems");
    c.Method<&DraggableContainer::AbortDragging>("AbortDragging");
}

void DraggableContainer::BeginDragHandler(DraggableItem& item, const PointerEvent& eventData) {
    if (!allowDragItems || !IsLive()) return;
    DraggableItems items = GetSelectionForDrag(item);
    AbortDragging();
    draggingItems = std::move(items);
    std::erase(draggingItems, nullptr);
    if (draggingItems.empty() || !DragStartCheck.Allows(*this, draggingItems, item)) return;
    const Canvas* canvas = Object().GetComponentInParent<Canvas>();
    SceneObject* root = canvas ? CreatePreviewContainer() : nullptr;
    if (!root) return;

    preview.Show(*root, PreviewLayerOf(canvas->Object()));
    for (const Ref<DraggableItem>& dragged : draggingItems) preview.AddCopyOf(dragged->Object());
    preview.Follow(eventData);
}

void DraggableContainer::EndDragHandler(DraggableItem&, const PointerEvent& eventData) {
    if (!DraggingInProgress()) return;
    preview.Follow(eventData);
    preview.Hide();

    const SceneObject* target = preview.Target();
    DraggableItem* targetItem = target ? target->GetComponent<DraggableItem>() : nullptr;
    DraggableContainer* targetContainer = targetItem ? targetItem->Container() : nullptr;
    if (target && !targetContainer) targetContainer = target->GetComponent<DraggableContainer>();
    const DraggableItems dropped = std::exchange(draggingItems, {});
    if (DragAcceptCheck.Allows(*this, dropped, targetContainer, targetItem, -1)) {
        DragAccept.Raise(*this, dropped, targetContainer, targetItem, -1);
    }
}

DraggableItems DraggableContainer::GetSelectionForDrag(DraggableItem& item) { return {item}; }

SceneObject* DraggableContainer::CreatePreviewContainer() {
    SceneObject& root = DragPreview::MakeRootLike(Rectangle());
    root.SetName("");
    return &root;
}

void DraggableContainer::OnLateUpdate() {
    // An item that is gone, hidden or moved away will never bring the end of its drag here.
    const auto isLost = [this](const Ref<DraggableItem>& item) {
        return !item || !item->IsLive() || item->Container() != this;
    };
    if (DraggingInProgress() && std::ranges::any_of(draggingItems, isLost)) AbortDragging();
}

void DraggableItem::Describe(Class<DraggableItem>& c) {
    c.Field<&DraggableItem::allowDrag>("allowDrag");
    c.Field<&DraggableItem::acceptDrag>("acceptDrag");
}

bool DraggableItem::TakesDrags() const { return allowDrag && Container() && Container()->allowDragItems; }

void DraggableItem::OnBeginDrag(PointerEvent& event) {
    if (TakesDrags()) Container()->BeginDragHandler(*this, event);
}

void DraggableItem::OnDrag(PointerEvent& event) {
    if (DraggableContainer* container = Container()) container->DragHandler(*this, event);
}

void DraggableItem::OnEndDrag(PointerEvent& event) {
    if (DraggableContainer* container = Container()) container->EndDragHandler(*this, event);
}

void DraggableListViewContainer::Describe(Class<DraggableListViewContainer>& c) {
    c.Attribute(RequiredComponent{&TypeOf<ListViewImpl>()});
}

SceneObject* DraggableListViewContainer::CreatePreviewContainer() {
    SceneObject& root = DragPreview::MakeRootLike(Rectangle());
    root.AddComponent<ListViewImpl>();
    if (const auto* own = Object().GetComponent<CustomGridLayoutGroup>()) {
        auto& grid = root.AddComponent<CustomGridLayoutGroup>();
        grid.startAxis = own->startAxis;
        grid.cellSize = own->cellSize;
        grid.spacing = own->spacing;
        grid.SetAlignBehavior(own->AlignBehavior());
    }
    return &root;
}

void DraggableListViewItem::Describe(Class<DraggableListViewItem>& c) {
    c.Attribute(RequiredComponent{&TypeOf<ListItemImpl>()});
}

void DraggableTreeViewContainer::Describe(Class<DraggableTreeViewContainer>& c) {
    c.Attribute(RequiredComponent{&TypeOf<TreeViewImpl>()});
}

SceneObject* DraggableTreeViewContainer::CreatePreviewContainer() {
    SceneObject& root = DragPreview::MakeRootLike(Rectangle());
    root.AddComponent<TreeViewImpl>();
    return &root;
}

void DraggableTreeViewItem::Describe(Class<DraggableTreeViewItem>& c) {
    c.Attribute(RequiredComponent{&TypeOf<TreeNodeImpl>()});
}

DraggableContainer* DraggableTreeViewItem::GetContainer() const {
    auto* node = Object().GetComponent<TreeNodeBaseImpl>();
    const auto* tree = node ? dynamic_cast<Component*>(node->Tree()) : nullptr;
    return tree ? tree->Object().GetComponent<DraggableContainer>() : nullptr;
}

}  // namespace Halvane
