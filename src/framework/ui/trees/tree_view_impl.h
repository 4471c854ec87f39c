#pragma once

#include <unordered_map>

#include "framework/ui/dragging/drag_preview.h"
#include "framework/ui/trees/tree_node_impl.h"

namespace Halvane {

/// The root node of a tree. It keeps the selection, searches by name, and runs the drags of its nodes.
class TreeViewImpl : public TreeNodeBaseImpl, public TreeViewInternal {
public:
    static void Describe(Class<TreeViewImpl>& c);

    const TreeNodes& SelectedNodes() override;
    void SetSelectedNodes(TreeNodes value) override;

    /// Only nodes whose names contain it, in any case, and their ancestors are shown. Nothing is expanded,
    /// and what is hidden stays selected.
    const std::string& IncrementalSearchMask() const { return incrementalSearchMask; }
    void SetIncrementalSearchMask(const std::string& mask);

    void AddDragStartCheck(const DragStartCheck& check) override { dragStartCheckFunctions.Subscribe(check); }
    void RemoveDragStartCheck(const DragStartCheck& check) override {
        dragStartCheckFunctions.Unsubscribe(check);
    }
    void AddDragAcceptCheck(const DragAcceptCheck& check) override {
        dragAcceptCheckFunctions.Subscribe(check);
    }
    void RemoveDragAcceptCheck(const DragAcceptCheck& check) override {
        dragAcceptCheckFunctions.Unsubscribe(check);
    }
    void AddDragAccept(const DragAccept& action) override { dragAcceptActions.Subscribe(action); }
    void RemoveDragAccept(const DragAccept& action) override { dragAcceptActions.Unsubscribe(action); }

    using TreeNodeBaseImpl::NodeDisabled;
    using TreeNodeBaseImpl::NodeEnabled;
    bool AllowsDragging() const override { return allowDragAndDrop; }
    bool DraggingInProgress() const override { return preview.IsShown(); }
    void NodeAttached(TreeNode& node) override { knownNodes[&node] = {node}; }
    void NodeDeattached(TreeNode& node) override;
    void NodeDisabled(TreeNode& node) override;
    void NodeEnabled(TreeNode& node) override;
    void AcceptItemDown(const PointerEvent& eventData, TreeNode& item) override;
    void AcceptItemUp(const PointerEvent& eventData, TreeNode& item) override;
    void BeginDragHandler(TreeNode& node, const PointerEvent& eventData) override;
    void DragHandler(TreeNode&, const PointerEvent& eventData) override { preview.Follow(eventData); }
    void EndDragHandler(TreeNode& node, const PointerEvent& eventData) override;

    SceneEvent<> OnSelectionChanged;
    /// After every click, whether or not it changed the selection.
    SceneEvent<> OnSelectionChangedByUser;
    bool allowDragAndDrop = false;

protected:
    void OnCreate() override { SetChildsIdent(0); }
    void OnDisable() override;

private:
    struct KnownNode {
        Ref<TreeNode> node;
        bool enabled = false;
    };

    bool CanSelect(const Ref<TreeNode>& node);
    TreeNodes FirstEnabledNode();
    void ReportSelection();
    void HandleClick(TreeNode& item);
    TreeNodes RangeTo(TreeNode& item);

    Hook<bool(TreeView&, const TreeNodes&, TreeNode&)> dragStartCheckFunctions;
    Hook<bool(TreeView&, const TreeNodes&, TreeNode*, int)> dragAcceptCheckFunctions;
    Event<TreeView&, const TreeNodes&, TreeNode*, int> dragAcceptActions;

    /// In the order given; the first is the anchor of Shift ranges.
    TreeNodes selectedNodes;
    std::unordered_map<const TreeNode*, KnownNode> knownNodes;
    bool keepDisabledItemsInSelection = true;
    bool allowEmptySelection = true;
    bool allowMultyselect = true;
    bool handleChangeSelectionOnMouseDown = false;
    std::string incrementalSearchMask;

    Vec2 pointerItemDownPos{0};
    TreeNodes draggingNodes;
    Ref<TreeNode> grabbedNode;
    DragPreview preview;
};

}  // namespace Halvane
