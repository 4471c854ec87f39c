#pragma once

#include "engine/ui/controls/toggle.h"
#include "framework/ui/trees/tree_view_impl.h"

namespace Halvane {

/// Ties the toggle on its object to whether a node is expanded.
class TreeViewNodeExpandCollapceControl final : public Behaviour {
public:
    static void Describe(Class<TreeViewNodeExpandCollapceControl>& c);

    /// The nearest at or above its object unless the scene sets one.
    Ref<TreeNodeImpl> targetNode;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Toggle> toggle;
};

/// A debugging aid that keeps a node's children where they are easy to inspect.
class TreeNodeBaseImplForEditor final : public Behaviour {
public:
    static void Describe(Class<TreeNodeBaseImplForEditor>& c);

    Ref<TreeNodeBaseImpl> node;
    TreeNodes nodes;

private:
    void OnCreate() override;
    void OnUpdate() override;
};

/// The same for a tree's selection.
class TreeViewImplForEditor final : public Behaviour {
public:
    static void Describe(Class<TreeViewImplForEditor>& c);

    Ref<TreeViewImpl> treeView;
    TreeNodes selection;

private:
    void OnCreate() override;
    void OnUpdate() override;
};

/// Lets buttons build and rearrange a tree by hand, around the node on its own object.
class TreeNodeTest final : public Behaviour {
public:
    static void Describe(Class<TreeNodeTest>& c);

    /// The first template that is given in a run is used from then on, for as long as it exists.
    void AddChild(SceneObject& nodeTemplate);
    void ClearChilds();
    void MoveUp();
    void MoveDown();
    void Delete() { Object().Destroy(); }
    void ExpandCollapse();

private:
    bool HasNode();

    Ref<TreeNodeImpl> node;
};

}  // namespace Halvane
