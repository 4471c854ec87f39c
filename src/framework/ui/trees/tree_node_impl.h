#pragma once

#include "engine/scene/scene_event.h"
#include "engine/ui/layout/layout_group.h"
#include "framework/ui/trees/tree_view.h"

namespace Halvane {

/// Stacks its own row, which is every child that is no node, over its indented child nodes, and takes the
/// height that they need.
class TreeNodeBaseImpl : public VerticalLayout, public virtual TreeNodeInternalMechanicHandling {
public:
    static void Describe(Class<TreeNodeBaseImpl>& c);

    const std::string& NodeName() const override { return Object().Name(); }
    const TreeNodes& ChildNodes() override;
    void SetChildNodes(TreeNodes value) override;
    TreeNode* Parent() const override;
    void SetParent(TreeNode* value) override;
    bool Selected() const override { return false; }
    bool Expanded() const override { return expanded; }
    void SetExpanded(bool value) override;

    void NodeDisabled(TreeNodeInternalMechanicHandling&) override { SetDirty(); }
    void NodeEnabled(TreeNodeInternalMechanicHandling&) override { SetDirty(); }
    void SetDirty() override { MarkDirty(); }

    /// The nearest tree above it; null when there is none. Asking also makes the node known to that tree,
    /// which a node that has never been active is not yet.
    TreeViewInternal* Tree();

    float ChildsIdent() const { return childsIdent; }
    void SetChildsIdent(float value);

    LayoutSizes MeasureLayout(int axis) override;
    void ApplyLayout(int axis) override;

    SceneEvent<bool> OnExpandStateChanged;

protected:
    virtual void SetParentNode(TreeNode* value);
    virtual void ContentSizeChanged();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;

private:
    bool WouldContainItselfUnder(TreeNode* newParent);
    void LinkToTree(TreeViewInternal* tree);

    TreeNodes childNodes;
    bool childNodesStale = true;
    /// The children from top to bottom. Valid during the layout pass only.
    std::vector<UiRect*> stacked;
    bool hadParentNode = false;
    bool destroyed = false;
    bool expanded = true;
    Ref<TreeViewInternal> treeView;
    float childsIdent = 24;
};

/// A node that can be selected and dragged. Its object is active unless it is collapsed or hidden by a
/// search.
class TreeNodeImpl : public TreeNodeBaseImpl,
                     public TreeNodeInternalSelectionHandling,
                     public TreeNodeInternalIncrementalSearch,
                     public TreeNodeInternalCollapsable,
                     public PressListener,
                     public DragListener {
public:
    static void Describe(Class<TreeNodeImpl>& c);

    bool Selected() const override { return selected; }
    void SetSelected(bool value) override;
    void SetCollapsed(bool value) override;
    void SetHiddenByIncrementalSearch(bool hidden) override;

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    bool TakesDrags() const override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

    SceneEvent<bool> OnSelectedChanged;

protected:
    virtual void UpdateStagentActivity() { Object().SetActive(!collapsed && !hiddenByIncrementalSearch); }

private:
    bool selected = false;
    bool collapsed = false;
    bool hiddenByIncrementalSearch = false;
};

}  // namespace Halvane
