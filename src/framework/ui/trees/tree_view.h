#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/events/pointer_event.h"
#include "framework/prelude.h"

namespace Halvane {

class TreeNode;
using TreeNodes = std::vector<Ref<TreeNode>>;

/// A node's children are the nodes on the child objects of its own. Copy them before changing the tree.
class TreeNodeCore : public virtual Entity {
public:
    virtual const std::string& NodeName() const = 0;
    virtual const TreeNodes& ChildNodes() = 0;
    /// A child that is left out stays alive at the top of the scene. Making a node its own ancestor is
    /// refused, here and in SetParent, and changes nothing.
    virtual void SetChildNodes(TreeNodes value) = 0;
    virtual TreeNode* Parent() const = 0;
    /// Makes it the last child; null moves it to the top of the scene.
    virtual void SetParent(TreeNode* value) = 0;
};

class TreeNode : public virtual TreeNodeCore {
public:
    virtual bool Selected() const = 0;
    virtual bool Expanded() const = 0;
    virtual void SetExpanded(bool value) = 0;
};

/// What a node calls on its parent.
class TreeNodeInternalMechanicHandling : public TreeNode {
public:
    virtual void NodeDisabled(TreeNodeInternalMechanicHandling& childNode) = 0;
    virtual void NodeEnabled(TreeNodeInternalMechanicHandling& childNode) = 0;
    virtual void SetDirty() = 0;
};

class TreeNodeInternalSelectionHandling : public virtual TreeNodeInternalMechanicHandling {
public:
    virtual void SetSelected(bool selected) = 0;
};

class TreeNodeInternalCollapsable : public virtual Entity {
public:
    virtual void SetCollapsed(bool collapsed) = 0;
};

class TreeNodeInternalIncrementalSearch : public virtual Entity {
public:
    virtual void SetHiddenByIncrementalSearch(bool hidden) = 0;
};

class TreeView : public virtual TreeNodeCore {
public:
    /// Given the dragged nodes and the one that was grabbed.
    using DragStartCheck = Delegate<bool(TreeView&, const TreeNodes&, TreeNode&)>;
    /// Given the dragged nodes, the node they were dropped on or null, and an insert index, which is always
    /// -1.
    using DragAcceptCheck = Delegate<bool(TreeView&, const TreeNodes&, TreeNode*, int)>;
    /// The tree moves nothing itself: that is for these to do.
    using DragAccept = Delegate<void(TreeView&, const TreeNodes&, TreeNode*, int)>;

    /// Its first node is the anchor of Shift ranges.
    virtual const TreeNodes& SelectedNodes() = 0;
    /// Nodes that cannot be selected here are dropped.
    virtual void SetSelectedNodes(TreeNodes value) = 0;

    virtual void AddDragStartCheck(const DragStartCheck& dragStartCheckFunc) = 0;
    virtual void RemoveDragStartCheck(const DragStartCheck& dragStartCheckFunc) = 0;
    virtual void AddDragAcceptCheck(const DragAcceptCheck& dragAcceptCheckFunc) = 0;
    virtual void RemoveDragAcceptCheck(const DragAcceptCheck& dragAcceptCheckFunc) = 0;
    virtual void AddDragAccept(const DragAccept& dragAcceptAction) = 0;
    virtual void RemoveDragAccept(const DragAccept& dragAcceptAction) = 0;

    Event<TreeView&> SelectionChanged;
};

/// What nodes call on their tree.
class TreeViewInternal : public TreeView {
public:
    virtual bool AllowsDragging() const = 0;
    virtual bool DraggingInProgress() const = 0;
    virtual void NodeAttached(TreeNode& node) = 0;
    virtual void NodeDeattached(TreeNode& node) = 0;
    virtual void NodeDisabled(TreeNode& node) = 0;
    virtual void NodeEnabled(TreeNode& node) = 0;
    virtual void AcceptItemDown(const PointerEvent& eventData, TreeNode& item) = 0;
    virtual void AcceptItemUp(const PointerEvent& eventData, TreeNode& item) = 0;
    virtual void BeginDragHandler(TreeNode& node, const PointerEvent& eventData) = 0;
    virtual void DragHandler(TreeNode& node, const PointerEvent& eventData) = 0;
    virtual void EndDragHandler(TreeNode& node, const PointerEvent& eventData) = 0;
};

namespace TreeNodeExtensions {

/// Takes no longer for a node with many children.
void AddNode(TreeNode& thisNode, TreeNode& childNode);
void RemoveNode(TreeNode& thisNode, TreeNode& childNode);
void MoveUp(TreeNode& thisNode);
void MoveDown(TreeNode& thisNode);
/// Among the direct children; null when there is none.
TreeNode* FindNode(TreeNode& thisNode, std::string_view nodeName);
TreeNode* FindNode(TreeNode& thisNode, std::string_view pathName, char separator);

}  // namespace TreeNodeExtensions
}  // namespace Halvane
