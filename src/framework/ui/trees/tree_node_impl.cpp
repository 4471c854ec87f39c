/*
 * Keeps a tree node in step with its scene object. Parent and children are read from the object
 * hierarchy, and SetParent and SetChildNodes change that hierarchy rather than a list of their
 * own. Changes there mark the cached child list stale and make Tree() move the link from the
 * former tree to the new one. Layout handles width before height, and a changed height makes the
 * parent lay out again. Pointer and drag events go on to the tree.
 */
#include "framework/ui/trees/tree_node_impl.h"

#include "framework/ui/arranging.h"

namespace Halvane {
namespace {

// Searches further up only when the direct parent is a node, so a node on a plain panel inside a
// tree belongs to no tree. The search starts at the parent, which keeps a tree view from being
// found as its own tree.
TreeViewInternal* TreeAbove(const SceneObject& object) {
    const SceneObject* parent = object.Parent();
    const bool isChildNode = parent && parent->GetComponent<TreeNode>();
    return isChildNode ? parent->GetComponentInParent<TreeViewInternal>(Inactive::Include) : nullptr;
}

}  // namespace

void TreeNodeBaseImpl::Describe(Class<TreeNodeBaseImpl>& c) {
    c.Field<&TreeNodeBaseImpl::childsIdent>("childsIdent");
    c.Field<&TreeNodeBaseImpl::OnExpandStateChanged>("OnExpandStateChanged");
    c.Method<&TreeNodeBaseImpl::SetExpanded>("SetExpanded");
}

// A live node keeps its list until OnChildrenChanged marks it stale; one that is not live leaves
// the flag set and rebuilds on each call. The result refers to the member, which the next rebuild
// clears.
const TreeNodes& TreeNodeBaseImpl::ChildNodes() {
    // A node that is not live may never have been created, and then hears of no changes.
    if (std::exchange(childNodesStale, !IsLive()) || !IsLive()) {
        childNodes.clear();
        for (const auto& child : Object().Children()) {
            if (TreeNode* node = child->GetComponent<TreeNode>()) childNodes.emplace_back(node);
        }
    }
    return childNodes;
}

void TreeNodeBaseImpl::SetChildNodes(TreeNodes value) {
    if (value == ChildNodes()) return;
    for (const Ref<TreeNode>& child : value) {
        auto* node = child.As<TreeNodeBaseImpl>();
        // A single child that is an ancestor of this node refuses the whole list, before anything
        // has moved.
        if (node && node->WouldContainItselfUnder(this)) return;
    }
    Rearrange(
        Object(), ChildNodes(), value, [](TreeNode& child) { child.SetParent(nullptr); },
        [this](TreeNode& child) { child.SetParent(this); });
}

TreeNode* TreeNodeBaseImpl::Parent() const {
    return Object().Parent() ? Object().Parent()->GetComponent<TreeNode>() : nullptr;
}

void TreeNodeBaseImpl::SetParent(TreeNode* value) {
    if (value != Parent() && !WouldContainItselfUnder(value)) SetParentNode(value);
}

void TreeNodeBaseImpl::SetExpanded(bool value) {
    if (std::exchange(expanded, value) == value) return;
    // Walks a copy, because collapsing switches objects on or off and code that reacts to it may
    // change the children. Deeper nodes are not told: they keep their own flags and come back as
    // they were on expanding.
    for (const Ref<TreeNode>& child : TreeNodes(ChildNodes())) {
        if (auto* collapsable = child.As<TreeNodeInternalCollapsable>()) collapsable->SetCollapsed(!expanded);
    }
    OnExpandStateChanged.Raise(expanded);
}

TreeViewInternal* TreeNodeBaseImpl::Tree() {
    // A destroyed node counts as having no tree, or asking would attach it again.
    LinkToTree(destroyed ? nullptr : TreeAbove(Object()));
    return treeView.Get();
}

void TreeNodeBaseImpl::SetChildsIdent(float value) {
    if (!Approximately(std::exchange(childsIdent, value), value)) SetDirty();
}

LayoutSizes TreeNodeBaseImpl::MeasureLayout(int axis) {
    if (axis == 0) return VerticalLayout::MeasureLayout(axis);
    // Child nodes are measured first and have their heights, so a tree of any depth settles in one pass.
    float height = padding.top;
    // With a top padding of 2, a spacing of 3 and children 20 and 30 high this gives 2 + 23 + 33 =
    // 58.
    for (const UiRect* child : LayoutChildren()) height += child->Size().y + spacing;
    // Without this check each pass would mark the parent dirty and so ask for another one.
    if (!Approximately(Rectangle().Size().y, height)) {
        Rectangle().Fit(1, height);
        ContentSizeChanged();
    }
    return {.min = height, .preferred = height};
}

void TreeNodeBaseImpl::ApplyLayout(int axis) {
    if (axis == 0) {
        const float width = Rectangle().Size().x - padding.Total(0);
        stacked.clear();
        ptrdiff_t rowCount = 0;
        for (UiRect* child : LayoutChildren()) {
            const bool isNode = child->Object().GetComponent<TreeNode>() != nullptr;
            stacked.insert(isNode ? stacked.end() : stacked.begin() + rowCount++, child);
            const float x = padding.left + (isNode ? childsIdent : 0);
            child->Place(0, x, width - x);
            // It must not grow along when this node takes its height.
            if (child->Anchors().Stretches(1)) child->Place(1, 0, child->OwnSize().y);
        }
        return;
    }
    // Uses the order that the width pass left in stacked, so axis 0 must be applied first.
    float y = padding.top;
    for (UiRect* child : stacked) {
        const float height = child->Size().y;
        child->Place(1, y, height);
        y += height + spacing;
    }
}

void TreeNodeBaseImpl::SetParentNode(TreeNode* value) {
    Object().SetParent(ObjectOf(Ref<TreeNode>(value)), false);
    auto* collapsable = dynamic_cast<TreeNodeInternalCollapsable*>(this);
    // The node takes on its new parent's state: under a collapsed parent it disappears at once,
    // under an expanded one it is no longer collapsed.
    if (value && collapsable) collapsable->SetCollapsed(!value->Expanded());
    Tree();
}

void TreeNodeBaseImpl::ContentSizeChanged() {
    if (auto* parent = dynamic_cast<TreeNodeInternalMechanicHandling*>(Parent())) parent->SetDirty();
}

void TreeNodeBaseImpl::OnEnable() {
    VerticalLayout::OnEnable();
    hadParentNode = Parent() != nullptr;
    if (auto* parent = dynamic_cast<TreeNodeInternalMechanicHandling*>(Parent())) parent->NodeEnabled(*this);
    // Linking may have reported the node already; a second report writes the same entry again.
    if (TreeViewInternal* tree = Tree()) tree->NodeEnabled(*this);
}

void TreeNodeBaseImpl::OnDisable() {
    VerticalLayout::OnDisable();
    if (auto* parent = dynamic_cast<TreeNodeInternalMechanicHandling*>(Parent())) parent->NodeDisabled(*this);
    // Uses the stored link, since Tree() could attach the node to another tree while it is being
    // disabled.
    if (treeView) treeView->NodeDisabled(*this);
}

void TreeNodeBaseImpl::OnDestroy() {
    destroyed = true;
    LinkToTree(nullptr);
}

void TreeNodeBaseImpl::OnParentChanged() {
    const bool leftItsNode = std::exchange(hadParentNode, Parent() != nullptr) && !hadParentNode;
    // A node that is moved from a node to a plain object goes on to the top of the scene. The flag
    // is already updated here, so the parent change made by this call does not lead back into it.
    if (leftItsNode && IsLive()) SetParentNode(nullptr);
    Tree();
}

void TreeNodeBaseImpl::OnChildrenChanged() {
    VerticalLayout::OnChildrenChanged();
    childNodesStale = true;
}

bool TreeNodeBaseImpl::WouldContainItselfUnder(TreeNode* newParent) {
    const SceneObject* object = ObjectOf(Ref<TreeNode>(newParent));
    return object && object->IsInside(Object());
}

void TreeNodeBaseImpl::LinkToTree(TreeViewInternal* tree) {
    if (tree == treeView.Get()) return;
    // The link is replaced before the former tree hears of it, so a listener that calls Tree()
    // during the report finds nothing left to do.
    if (const Ref<TreeViewInternal> former = std::exchange(treeView, tree)) former->NodeDeattached(*this);
    if (!tree) return;
    tree->NodeAttached(*this);
    if (IsLive()) tree->NodeEnabled(*this);
}

void TreeNodeImpl::Describe(Class<TreeNodeImpl>& c) {
    c.Field<&TreeNodeImpl::OnSelectedChanged>("OnSelectedChanged");
}

void TreeNodeImpl::SetSelected(bool value) {
    if (std::exchange(selected, value) != value) OnSelectedChanged.Raise(value);
}

void TreeNodeImpl::SetCollapsed(bool value) {
    if (std::exchange(collapsed, value) != value) UpdateStagentActivity();
}

void TreeNodeImpl::SetHiddenByIncrementalSearch(bool hidden) {
    // Collapsing and searching have separate flags, so a node that matches again stays inactive
    // while its parent is collapsed.
    if (std::exchange(hiddenByIncrementalSearch, hidden) != hidden) UpdateStagentActivity();
}

void TreeNodeImpl::OnPointerDown(PointerEvent& event) {
    if (TreeViewInternal* tree = Tree()) tree->AcceptItemDown(event, *this);
}

void TreeNodeImpl::OnPointerUp(PointerEvent& event) {
    if (TreeViewInternal* tree = Tree()) tree->AcceptItemUp(event, *this);
}

bool TreeNodeImpl::TakesDrags() const {
    // Otherwise a scroll view around the tree gets them.
    const TreeViewInternal* tree = TreeAbove(Object());
    return tree && tree->AllowsDragging();
}

void TreeNodeImpl::OnBeginDrag(PointerEvent& event) {
    if (TreeViewInternal* tree = Tree()) tree->BeginDragHandler(*this, event);
}

void TreeNodeImpl::OnDrag(PointerEvent& event) {
    if (TreeViewInternal* tree = Tree()) tree->DragHandler(*this, event);
}

void TreeNodeImpl::OnEndDrag(PointerEvent& event) {
    if (TreeViewInternal* tree = Tree()) tree->EndDragHandler(*this, event);
}

}  // namespace Halvane
