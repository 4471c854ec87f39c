/*
 * Holds a tree's selection and runs dragging for the nodes below it. Nodes report themselves when
 * they are attached, enabled, disabled or detached, and the record kept in knownNodes decides what
 * can be selected. Clicks, the fallback for an empty selection and calls from outside meet in
 * SetSelectedNodes, which updates the nodes and then raises the events. A drag begins by choosing
 * the nodes and building a preview, and ends by asking the accept checks and handing the nodes to
 * the accept actions.
 */
#include "framework/ui/trees/tree_view_impl.h"

#include "engine/core/unicode.h"
#include "engine/ui/canvas.h"
#include "framework/ui/arranging.h"

namespace Halvane {
namespace {

/// In pixels, on either axis: a press that moves further is no click.
constexpr float ClickTolerance = 4;

/// Depth first, with collapsed and hidden nodes.
void CollectBelow(TreeNode& node, TreeNodes& found) {
    // A node comes before those below it: A with child A1, followed by B, gives A, A1, B. RangeTo
    // depends on this order.
    for (const Ref<TreeNode>& child : node.ChildNodes()) {
        found.push_back(child);
        CollectBelow(*child, found);
    }
}

/// True when the node or one below it matches.
bool ApplySearch(TreeNode& node, const std::string& foldedMask) {
    bool shown = FoldCase(node.NodeName()).find(foldedMask) != std::string::npos;
    // The |= evaluates its right side even when shown is already true, so the search reaches each
    // child. A node that does not match stays visible when one below it does, since the path to
    // the match runs through it.
    for (const Ref<TreeNode>& child : TreeNodes(node.ChildNodes())) shown |= ApplySearch(*child, foldedMask);
    auto* searchable = dynamic_cast<TreeNodeInternalIncrementalSearch*>(&node);
    if (searchable) searchable->SetHiddenByIncrementalSearch(!shown);
    return shown;
}

void ShowSelected(const Ref<TreeNode>& node, bool selected) {
    if (auto* selectable = node.As<TreeNodeInternalSelectionHandling>()) selectable->SetSelected(selected);
}

}  // namespace

void TreeViewImpl::Describe(Class<TreeViewImpl>& c) {
    c.Field<&TreeViewImpl::OnSelectionChanged>("OnSelectionChanged");
    c.Field<&TreeViewImpl::OnSelectionChangedByUser>("OnSelectionChangedByUser");
    c.Field<&TreeViewImpl::allowDragAndDrop>("allowDragAndDrop");
    c.Field<&TreeViewImpl::keepDisabledItemsInSelection>("keepDisabledItemsInSelection");
    c.Field<&TreeViewImpl::allowEmptySelection>("allowEmptySelection");
    c.Field<&TreeViewImpl::allowMultyselect>("allowMultyselect");
    c.Field<&TreeViewImpl::handleChangeSelectionOnMouseDown>("handleChangeSelectionOnMouseDown");
    c.Method<&TreeViewImpl::SetIncrementalSearchMask>("SetIncrementalSearchMask");
}

const TreeNodes& TreeViewImpl::SelectedNodes() {
    // References to destroyed nodes have become null and are cleared out here, so read the
    // selection through this method.
    std::erase(selectedNodes, nullptr);
    return selectedNodes;
}

void TreeViewImpl::SetSelectedNodes(TreeNodes value) {
    std::erase_if(value, [this](const Ref<TreeNode>& node) { return !CanSelect(node); });
    if (value.empty() && !allowEmptySelection) value = FirstEnabledNode();
    // Order counts as well, because the first node is the anchor: the same nodes in another order
    // are a new selection.
    if (value == SelectedNodes()) return;

    std::unordered_set<const TreeNode*> staying;
    for (const Ref<TreeNode>& node : value) staying.insert(node.Get());
    // The new list is stored before any node is told, so listeners already see it. Going from A, B
    // to B, C switches A off and C on, and B hears of no change.
    for (const Ref<TreeNode>& node : std::exchange(selectedNodes, value)) {
        if (!staying.contains(node.Get())) ShowSelected(node, false);
    }
    for (const Ref<TreeNode>& node : value) ShowSelected(node, true);
    ReportSelection();
}

void TreeViewImpl::SetIncrementalSearchMask(const std::string& mask) {
    if (std::exchange(incrementalSearchMask, mask) != mask) ApplySearch(*this, FoldCase(mask));
}

void TreeViewImpl::NodeDeattached(TreeNode& node) {
    // Comes first because it also hides the preview if this node is being dragged.
    NodeDisabled(node);
    knownNodes.erase(&node);
    if (std::erase(selectedNodes, Ref<TreeNode>(node)) == 0) return;
    ShowSelected(node, false);
    // A tree that is going itself has nobody to tell.
    if (IsLive()) ReportSelection();
}

void TreeViewImpl::NodeDisabled(TreeNode& node) {
    // The entry stays, since a disabled node may still be selected when
    // keepDisabledItemsInSelection is set.
    if (const auto known = knownNodes.find(&node); known != knownNodes.end()) known->second.enabled = false;
    if (DraggingInProgress() && (grabbedNode.Get() == &node || Holds(draggingNodes, node))) preview.Hide();
}

void TreeViewImpl::NodeEnabled(TreeNode& node) {
    // The entry must exist before the selection is set, or CanSelect would turn the node down.
    knownNodes[&node] = {node, true};
    if (!allowEmptySelection && SelectedNodes().empty()) SetSelectedNodes({node});
}

void TreeViewImpl::AcceptItemDown(const PointerEvent& eventData, TreeNode& item) {
    pointerItemDownPos = eventData.position;
    if (handleChangeSelectionOnMouseDown) HandleClick(item);
}

void TreeViewImpl::AcceptItemUp(const PointerEvent& eventData, TreeNode& item) {
    const Vec2 moved = glm::abs(eventData.position - pointerItemDownPos);
    // The larger of the two distances counts: a move of 3 by 4 pixels is still a click, one of 0
    // by 5 is not.
    if (!handleChangeSelectionOnMouseDown && std::max(moved.x, moved.y) <= ClickTolerance) HandleClick(item);
}

void TreeViewImpl::BeginDragHandler(TreeNode& node, const PointerEvent& eventData) {
    if (!allowDragAndDrop || !eventData.IsPrimary()) return;
    preview.Hide();
    grabbedNode = node;
    // Grabbing a selected node drags the whole selection, grabbing any other drags that node alone
    // and leaves the selection as it is.
    draggingNodes = Holds(SelectedNodes(), node) ? selectedNodes : TreeNodes{node};
    if (!dragStartCheckFunctions.Allows(*this, draggingNodes, node)) return;
    const Canvas* canvas = Object().GetComponentInParent<Canvas>();
    if (!canvas) return;

    SceneObject& root = DragPreview::MakeRootLike(Rectangle());
    // With a tree view of its own the preview's root can stack the copies as its child nodes.
    root.AddComponent<TreeViewImpl>();
    preview.Show(root, canvas->Object());
    for (const Ref<TreeNode>& dragged : draggingNodes) {
        SceneObject* object = ObjectOf(dragged);
        if (!object) continue;
        for (const auto& child : preview.AddCopyOf(*object).Children()) {
            // Child nodes are taken out of the copy so that the preview shows just the row of each
            // dragged node.
            if (!child->GetComponent<TreeNode>()) continue;
            child->SetActive(false);
            child->Destroy();
        }
    }
    preview.Follow(eventData);
}

void TreeViewImpl::EndDragHandler(TreeNode&, const PointerEvent& eventData) {
    if (!DraggingInProgress()) return;
    preview.Follow(eventData);
    preview.Hide();
    TreeNode* target = preview.Target() ? preview.Target()->GetComponent<TreeNode>() : nullptr;
    // The list is emptied before the callbacks run, as they may move or disable these very nodes.
    // Nodes destroyed during the drag are then dropped.
    TreeNodes dropped = std::exchange(draggingNodes, {});
    std::erase(dropped, nullptr);
    if (dragAcceptCheckFunctions.Allows(*this, dropped, target, -1))
        dragAcceptActions.Raise(*this, dropped, target, -1);
}

void TreeViewImpl::OnDisable() {
    // The preview is shown on the canvas, so switching off this object would not take it along.
    preview.Hide();
    TreeNodeBaseImpl::OnDisable();
}

bool TreeViewImpl::CanSelect(const Ref<TreeNode>& node) {
    // Makes a node that has never been active known to its tree before the lookup. Nodes of other
    // trees, and null, are not found. The entry's own reference is tested too, since the key is a
    // bare address that may outlive its node.
    if (auto* own = node.As<TreeNodeBaseImpl>()) own->Tree();
    const auto known = knownNodes.find(node.Get());
    return known != knownNodes.end() && known->second.node &&
           (keepDisabledItemsInSelection || known->second.enabled);
}

// Looks at direct children only. With none enabled the selection stays empty even where that is
// not allowed, until NodeEnabled fills it.
TreeNodes TreeViewImpl::FirstEnabledNode() {
    for (const Ref<TreeNode>& child : ChildNodes()) {
        const auto known = knownNodes.find(child.Get());
        if (known != knownNodes.end() && known->second.enabled) return {child};
    }
    return {};
}

void TreeViewImpl::ReportSelection() {
    SelectionChanged.Raise(*this);
    OnSelectionChanged.Raise();
}

void TreeViewImpl::HandleClick(TreeNode& item) {
    TreeNodes wanted{item};
    if (allowMultyselect && Input::ControlHeld()) {
        wanted = SelectedNodes();
        // An added node goes to the end, which keeps the anchor. Removing the last one where an
        // empty selection is not allowed selects the first enabled node instead.
        if (std::erase(wanted, Ref<TreeNode>(item)) == 0) wanted.emplace_back(item);
    } else if (allowMultyselect && Input::ShiftHeld()) {
        wanted = RangeTo(item);
    }
    SetSelectedNodes(std::move(wanted));
    OnSelectionChangedByUser.Raise();
}

TreeNodes TreeViewImpl::RangeTo(TreeNode& item) {
    TreeNodes all;
    CollectBelow(*this, all);
    // The anchor is the first selected node, whichever that is now.
    const TreeNodes& selected = SelectedNodes();
    const auto from = selected.empty() ? all.end() : std::ranges::find(all, selected.front());
    const auto to = std::ranges::find(all, Ref<TreeNode>(item));
    // Has to come before the range is built, which steps one past the later position.
    if (from == all.end() || to == all.end()) return {item};
    TreeNodes range(std::min(from, to), std::max(from, to) + 1);
    // Brings the anchor back to the front: with A, B, C, D, anchor C and a click on A, the range
    // A, B, C becomes C, A, B.
    if (to < from) std::ranges::rotate(range, range.end() - 1);
    return range;
}

}  // namespace Halvane
