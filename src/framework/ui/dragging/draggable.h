#pragma once

#include "framework/ui/dragging/drag_preview.h"

namespace Halvane {

class DraggableItem;
using DraggableItems = std::vector<Ref<DraggableItem>>;

/// Runs the drags of the items below it. It moves nothing itself: that is for the DragAccept handlers to do.
class DraggableContainer : public UiBehaviour {
public:
    /// The sender, the dragged items, the container and the item they were dropped on (either may be null),
    /// and an insert index, which is always -1.
    using DragAcceptCheckDelegate = bool(DraggableContainer&, const DraggableItems&, DraggableContainer*,
                                         DraggableItem*, int);

    static void Describe(Class<DraggableContainer>& c);

    bool DraggingInProgress() const { return preview.IsShown(); }
    void BeginDragHandler(DraggableItem& item, const PointerEvent& eventData);
    void DragHandler(DraggableItem&, const PointerEvent& eventData) { preview.Follow(eventData); }
    void EndDragHandler(DraggableItem& item, const PointerEvent& eventData);
    void AbortDragging() { preview.Hide(); }

    /// Given the dragged items and the one that was grabbed.
    Hook<bool(DraggableContainer&, const DraggableItems&, DraggableItem&)> DragStartCheck;
    Hook<DragAcceptCheckDelegate> DragAcceptCheck;
    Event<DraggableContainer&, const DraggableItems&, DraggableContainer*, DraggableItem*, int> DragAccept;
    bool allowDragItems = true;

protected:
    virtual DraggableItems GetSelectionForDrag(DraggableItem& item);
    /// The object that holds the copies; with null the drag does not start.
    virtual SceneObject* CreatePreviewContainer();

    void OnDisable() override { AbortDragging(); }
    void OnLateUpdate() override;

private:
    DraggableItems draggingItems;
    DragPreview preview;
};

class DraggableItem : public UiBehaviour, public DragListener {
public:
    static void Describe(Class<DraggableItem>& c);

    /// Null when it has none.
    DraggableContainer* Container() const { return GetContainer(); }

    bool TakesDrags() const override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

    bool allowDrag = true;
    /// Only stored, for drop checks to read.
    bool acceptDrag = true;

protected:
    virtual DraggableContainer* GetContainer() const {
        return Object().GetComponentInParent<DraggableContainer>();
    }
};

class DraggableListViewContainer : public DraggableContainer {
public:
    static void Describe(Class<DraggableListViewContainer>& c);

protected:
    SceneObject* CreatePreviewContainer() override;
};

class DraggableListViewItem : public DraggableItem {
public:
    static void Describe(Class<DraggableListViewItem>& c);
};

class DraggableTreeViewContainer : public DraggableContainer {
public:
    static void Describe(Class<DraggableTreeViewContainer>& c);

protected:
    SceneObject* CreatePreviewContainer() override;
};

/// Its container is the one on the object of its node's tree.
class DraggableTreeViewItem : public DraggableItem {
public:
    static void Describe(Class<DraggableTreeViewItem>& c);

protected:
    DraggableContainer* GetContainer() const override;
};

}  // namespace Halvane
