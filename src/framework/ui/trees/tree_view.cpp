/*
 * Edits and searches a tree through the TreeNode interface alone, whatever class implements the
 * nodes.
 */
#include "framework/ui/trees/tree_view.h"

#include "engine/core/strings.h"
#include "framework/ui/arranging.h"

namespace Halvane::TreeNodeExtensions {
namespace {

void Move(TreeNode& node, int step) {
    TreeNode* parent = node.Parent();
    TreeNodes siblings = parent ? parent->ChildNodes() : TreeNodes();
    // Without a parent the sibling list is empty, and Shift must return false for it, as parent is
    // null then.
    if (Shift(siblings, node, step)) parent->SetChildNodes(std::move(siblings));
}

}  // namespace

void AddNode(TreeNode& thisNode, TreeNode& childNode) { childNode.SetParent(&thisNode); }

void RemoveNode(TreeNode& thisNode, TreeNode& childNode) {
    if (childNode.Parent() == &thisNode) childNode.SetParent(nullptr);
}

void MoveUp(TreeNode& thisNode) { Move(thisNode, -1); }

void MoveDown(TreeNode& thisNode) { Move(thisNode, 1); }

TreeNode* FindNode(TreeNode& thisNode, std::string_view nodeName) {
    for (const Ref<TreeNode>& child : thisNode.ChildNodes()) {
        if (child->NodeName() == nodeName) return child.Get();
    }
    return nullptr;
}

TreeNode* FindNode(TreeNode& thisNode, std::string_view pathName, char separator) {
    TreeNode* node = &thisNode;
    for (std::string_view name : Split(pathName, separator)) {
        // Takes the first match at each step and does not go back: a path of a, then b gives null
        // when the first a has no b, even if a second a has one.
        if (node) node = FindNode(*node, name);
    }
    return node;
}

}  // namespace Halvane::TreeNodeExtensions
