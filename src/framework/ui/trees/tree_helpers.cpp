/*
 * Small components around the tree controls: one couples a toggle to a node's expanded state, two
 * copy a node's children or a tree's selection into a public field on each update, and one gives
 * buttons methods for editing a tree by hand. The coupling lasts from OnEnable to OnDisable, and
 * the copying components settle their reference in OnCreate, before OnUpdate reads it. The test
 * components share the template and the name counter below, so numbering runs on from one node to
 * the next.
 */
#include "framework/ui/trees/tree_helpers.h"

#include "engine/core/run_local.h"
#include "engine/ui/graphics/text.h"
#include "framework/ui/arranging.h"
#include "framework/ui/helpers.h"

namespace Halvane {
namespace {

RunLocal<int> nodeIndex;
Ref<SceneObject> storedTemplate;

}  // namespace

void TreeViewNodeExpandCollapceControl::Describe(Class<TreeViewNodeExpandCollapceControl>& c) {
    c.Field<&TreeViewNodeExpandCollapceControl::targetNode>("targetNode");
}

void TreeViewNodeExpandCollapceControl::OnEnable() {
    toggle = Object().GetComponent<Toggle>();
    if (!targetNode) targetNode = Object().GetComponentInParent<TreeNodeImpl>();
    if (!toggle || !targetNode)
        return HelpersExtensions::ReportMissing(*this, toggle ? "targetNode" : "toggle");
    // The toggle takes over the node's state before the two are connected, so the node wins when
    // they differ.
    toggle->SetIsOn(targetNode->Expanded());
    // These subscriptions feed each other, and the loop ends because SetExpanded returns when the
    // value is unchanged: switching the toggle off calls SetExpanded(false), whose event calls
    // SetIsOn(false), and a further SetExpanded(false) would do nothing.
    toggle->onValueChanged.Subscribe(targetNode.Get(), &TreeNodeImpl::SetExpanded);
    targetNode->OnExpandStateChanged.Subscribe(toggle.Get(), &Toggle::SetIsOn);
}

void TreeViewNodeExpandCollapceControl::OnDisable() {
    if (!toggle || !targetNode) return;
    toggle->onValueChanged.Unsubscribe(targetNode.Get(), &TreeNodeImpl::SetExpanded);
    targetNode->OnExpandStateChanged.Unsubscribe(toggle.Get(), &Toggle::SetIsOn);
}

void TreeNodeBaseImplForEditor::Describe(Class<TreeNodeBaseImplForEditor>& c) {
    c.Field<&TreeNodeBaseImplForEditor::node>("node");
}

void TreeNodeBaseImplForEditor::OnCreate() {
    HelpersExtensions::UpdateComponentReference(*this, node, "node");
}

void TreeNodeBaseImplForEditor::OnUpdate() {
    if (node) nodes = node->ChildNodes();
}

void TreeViewImplForEditor::Describe(Class<TreeViewImplForEditor>& c) {
    c.Field<&TreeViewImplForEditor::treeView>("treeView");
}

void TreeViewImplForEditor::OnCreate() {
    HelpersExtensions::UpdateComponentReference(*this, treeView, "treeView");
}

void TreeViewImplForEditor::OnUpdate() {
    if (treeView) selection = treeView->SelectedNodes();
}

void TreeNodeTest::Describe(Class<TreeNodeTest>& c) {
    c.Method<&TreeNodeTest::AddChild>("AddChild");
    c.Method<&TreeNodeTest::ClearChilds>("ClearChilds");
    c.Method<&TreeNodeTest::MoveUp>("MoveUp");
    c.Method<&TreeNodeTest::MoveDown>("MoveDown");
    c.Method<&TreeNodeTest::Delete>("Delete");
    c.Method<&TreeNodeTest::ExpandCollapse>("ExpandCollapse");
}

void TreeNodeTest::AddChild(SceneObject& nodeTemplate) {
    if (!storedTemplate) storedTemplate = nodeTemplate;
    SceneObject& copy = storedTemplate->Clone(&Object());
    copy.SetName(Format("TreeNode {0}", ++*nodeIndex));
    // A clone of an inactive template would otherwise stay invisible.
    copy.SetActive(true);
    if (Text* label = copy.GetComponentInChildren<Text>(Inactive::Include)) label->SetText(copy.Name());
}

void TreeNodeTest::ClearChilds() {
    if (!HasNode()) return;
    for (const Ref<TreeNode>& child : node->ChildNodes()) ObjectOf(child)->Destroy();
}

void TreeNodeTest::MoveUp() {
    if (HasNode()) TreeNodeExtensions::MoveUp(*node);
}

void TreeNodeTest::MoveDown() {
    if (HasNode()) TreeNodeExtensions::MoveDown(*node);
}

void TreeNodeTest::ExpandCollapse() {
    if (HasNode()) node->SetExpanded(!node->Expanded());
}

// Looks the node up afresh on each call, so the other methods may use the member only after this
// has returned true.
bool TreeNodeTest::HasNode() {
    node = Object().GetComponent<TreeNodeImpl>();
    if (!node) HelpersExtensions::ReportMissing(*this, "TreeNodeImpl");
    return static_cast<bool>(node);
}

}  // namespace Halvane
