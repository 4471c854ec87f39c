/*
 * Drives a tree view with simulated touches and keys and checks its layout, selection, search,
 * node moves and drags. The fixture loads A with children A1 and A2, Ёж under A1, and B beside A,
 * and keeps a reference to the view that the helpers read. Tests find nodes by name, step frames
 * where a change needs one, and compare node names joined into one string. Drop callbacks write to
 * the list of heard events in the base fixture, which is emptied by each reading.
 */
#include "framework/ui/dragging/draggable.h"
#include "framework/ui/trees/tree_helpers.h"
#include "toolkit_fixture.h"

namespace Halvane {
namespace {

using namespace TreeNodeExtensions;

// Keeps the order of the list, so a comparison checks order as well as membership.
std::string NamesOf(const TreeNodes& nodes) {
    std::string names;
    for (const Ref<TreeNode>& node : nodes) names += (names.empty() ? "" : " ") + node->NodeName();
    return names;
}

class TreeTest : public ToolkitTest {
protected:
    // The template is added first because the scene in LoadTree names it for its nodes.
    TreeTest() {
        content->Add("node.tovra", R"({"components": {"TreeNodeImpl": {}},
            "children": [{"name": "Row", "components": {"UiRect": {"size": [0, 20]}, "Image": {}}}]})");
        LoadTree(R"("allowDragAndDrop": true)");
    }

    // `fields` lands inside the braces of TreeViewImpl, so it must be bare JSON members. A test
    // may call this again for other options; `tree` is then bound to the newly loaded view.
    void LoadTree(const std::string& fields) {
        LoadCanvas(
            R"([{"name": "Other", "components": {"UiRect": {"anchor": "right", "size": [9, 0]}, "TreeViewImpl": {}}},
            {"name": "Tree", "components": {"UiRect": {"anchor": "top-left", "size": [300, 0]}, "TreeViewImpl": {)" +
            fields + R"(}}, "children": [
            {"name": "A", "template": "node.tovra", "children": [
                {"name": "A1", "template": "node.tovra", "children": [{"name": "Ёж", "template": "node.tovra"}]},
                {"name": "A2", "template": "node.tovra"}]},
            {"name": "B", "template": "node.tovra"}]}])");
        tree = ComponentAt<TreeViewImpl>("Tree");
    }

    static TreeNodeImpl& Node(const std::string& name) { return ComponentAt<TreeNodeImpl>(name); }

    // Gives the selection after the click. The key is down only during the tap, and Space stands
    // for a click without a modifier.
    std::string Click(const std::string& name, KeyCode held = KeyCode::Space) {
        InputFeed::Key(held, true);
        Tap(name + "/Row");
        InputFeed::Key(held, false);
        Step();
        return NamesOf(tree->SelectedNodes());
    }

    Ref<TreeViewImpl> tree;
};

TEST_F(TreeTest, NodesAreIndentedAndSettleWithinAFrame) {
    // Ёж is the third row, two levels deep: an indent of 48 leaves 300 - 48 = 252 of width, and
    // three rows of 20 under a top of 720 end at 660.
    EXPECT_EQ(RectAt("Ёж/Row").ScreenRect(), (Rect{{48, 660}, {252, 20}}));
    EXPECT_EQ(RectAt("Tree").Size().y, 100);
    Node("A1").SetExpanded(false);
    Step();
    EXPECT_EQ(RectAt("B").ScreenRect(), (Rect{{0, 640}, {300, 20}}));

    // Idle frames must not measure anything again; a rising count would mean that the layout never
    // comes to rest.
    const int64_t measured = Layout::MeasureCount();
    Step(3);
    EXPECT_EQ(Layout::MeasureCount(), measured);
}

TEST_F(TreeTest, ControlTogglesAndShiftRunsFromTheAnchorThroughHiddenNodes) {
    EXPECT_EQ(Click("B", KeyCode::LeftShift), "B");
    Node("A1").SetExpanded(false);
    // The run goes from the anchor B up to A1. Ёж is hidden under the collapsed A1 but is still
    // taken, and the anchor is listed first.
    EXPECT_EQ(Click("A1", KeyCode::RightShift), "B A1 Ёж A2");
    EXPECT_EQ(Click("A1", KeyCode::LeftControl), "B Ёж A2");
    EXPECT_FALSE(Node("A1").Selected());

    ObjectAt("B").Destroy();
    Step();
    EXPECT_EQ(NamesOf(tree->SelectedNodes()), "Ёж A2");
    // The anchor went with its node; the first of those left takes its place.
    EXPECT_EQ(Click("A", KeyCode::LeftShift), "Ёж A A1");
    EXPECT_EQ(Click("A"), "A");
    EXPECT_EQ(Click("A", KeyCode::RightControl), "");

    // A move of 5 along one axis is no click, while (4, 4) still is, although it is longer at
    // about 5.66. Length alone therefore does not decide.
    Drag(PointOf("A/Row"), PointOf("A/Row") + Vec2(5, 0));
    EXPECT_THAT(tree->SelectedNodes(), IsEmpty());
    Drag(PointOf("A/Row"), PointOf("A/Row") + Vec2(4, 4));
    EXPECT_TRUE(Node("A").Selected());
}

TEST_F(TreeTest, OptionsLimitWhatCanBeSelected) {
    LoadTree(
        R"("allowEmptySelection": false, "keepDisabledItemsInSelection": false, "allowMultyselect": false)");
    EXPECT_EQ(NamesOf(tree->SelectedNodes()), "A");
    EXPECT_EQ(Click("B", KeyCode::LeftControl), "B");
    Node("A").SetExpanded(false);
    // Neither entry can stay: A2 is hidden under the collapsed A, and the tree is not one of its
    // own nodes. As the selection may not be empty, it falls back to A.
    tree->SetSelectedNodes({Node("A2"), tree});
    EXPECT_EQ(NamesOf(tree->SelectedNodes()), "A");
}

TEST_F(TreeTest, ASearchShowsMatchesWithTheirAncestorsAndExpandsNothing) {
    // The mask has the opposite case of the name in both letters, so matching must ignore case
    // beyond ASCII.
    tree->SetIncrementalSearchMask("ёЖ");
    EXPECT_TRUE(ObjectAt("Ёж").ActiveInHierarchy());
    EXPECT_FALSE(ObjectAt("A2").ActiveSelf() || ObjectAt("B").ActiveSelf());
    // Collapsing during the search must outlast it: clearing the mask brings B back but leaves A2
    // hidden.
    Node("A").SetExpanded(false);
    tree->SetIncrementalSearchMask("");
    EXPECT_TRUE(ObjectAt("B").ActiveSelf());
    EXPECT_FALSE(ObjectAt("A2").ActiveSelf());
}

TEST_F(TreeTest, NodesMoveWithTheirSelectionButNeverIntoThemselves) {
    tree->SetSelectedNodes({Node("A2"), Node("Ёж")});
    MoveUp(Node("A2"));
    // A2 is already first after one move, so the second changes nothing.
    MoveUp(Node("A2"));
    // The parent comes first, so this would put A under its own descendant. The next call lists A1
    // among its own children. Both must leave A, A1 and Ёж linked as before.
    AddNode(Node("Ёж"), Node("A"));
    Node("A1").SetChildNodes({Node("B"), Node("A1")});
    EXPECT_EQ(NamesOf(Node("A").ChildNodes()), "A2 A1");
    EXPECT_EQ(FindNode(*tree, "A.A1.Ёж", '.'), &Node("Ёж"));
    EXPECT_EQ(FindNode(*tree, "A.B.Ёж", '.'), nullptr);

    Node("B").SetExpanded(false);
    AddNode(Node("B"), Node("A2"));
    EXPECT_FALSE(ObjectAt("B/A2").ActiveSelf());
    RemoveNode(Node("A"), Node("A1"));
    EXPECT_EQ(ObjectAt("A1").Parent(), nullptr);
    // Ёж left the tree together with A1 and so left the selection; A2 was only moved and stays
    // selected.
    EXPECT_EQ(NamesOf(tree->SelectedNodes()), "A2");
}

TEST_F(TreeTest, ADragCarriesTheSelectionOrElseTheGrabbedNodeAndEndsWithIt) {
    tree->AddDragAccept({&listener, [this](TreeView&, const TreeNodes& nodes, TreeNode* target, int) {
                             heard.push_back(NamesOf(nodes) + ">" + (target ? target->NodeName() : ""));
                         }});
    tree->SetSelectedNodes({Node("A1"), Node("A2")});
    DragTo(PointOf("A2/Row"), PointOf("B"));
    // Two carried nodes make two rows of 20; Ёж under A1 adds none.
    EXPECT_EQ(RectAt("Tree_DragPreview").Size().y, 40);
    Lift();
    Drag(PointOf("B"), PointOf("A/Row"));
    EXPECT_THAT(Heard(), ElementsAre("A1 A2>B", "B>A"));

    // A is not selected, so it travels alone. Its target goes before the finger lifts, and the
    // drop then arrives with a null target.
    DragTo(PointOf("A/Row"), PointOf("B"));
    ObjectAt("Tree/B").Destroy();
    Step();
    Lift();
    EXPECT_THAT(Heard(), ElementsAre("A>"));

    DragTo(PointOf("A2/Row"), PointOf("A/Row"));
    // A1 is carried along with the grabbed A2, so losing it ends the whole drag and the lift
    // reports no drop.
    ObjectAt("Tree/A/A1").Destroy();
    Step();
    EXPECT_FALSE(tree->DraggingInProgress());
    Lift();
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(TreeTest, AGenericContainerDragsNodesOntoNodes) {
    // Without allowDragAndDrop among the options, the drag is left to the container added below.
    LoadTree("");
    auto& container = ObjectAt("Tree").AddComponent<DraggableTreeViewContainer>();
    for (const char* name : {"A1", "B"}) ObjectAt(name).AddComponent<DraggableTreeViewItem>();
    container.DragAccept.Subscribe(
        &listener, [&](auto&, const DraggableItems& items, auto* into, DraggableItem* target, int) {
            EXPECT_EQ(into, &container);
            heard.push_back(items[0]->Object().Name() + ">" + target->Object().Name());
        });
    DragTo(PointOf("A1/Row"), PointOf("B"));
    EXPECT_EQ(NamesOf(ComponentAt<TreeViewImpl>("DragPreview/Tree_DragPreview").ChildNodes()), "A1");
    Lift();
    EXPECT_THAT(Heard(), ElementsAre("A1>B"));
    EXPECT_THAT(tree->SelectedNodes(), IsEmpty());
}

TEST_F(TreeTest, TheDebuggingAidsBuildATreeByHandAndShowIt) {
    auto& builder = ObjectAt("B").AddComponent<TreeNodeTest>();
    // These references are bound to the components' own lists, so the later checks see changes
    // made after this point.
    const TreeNodes& children = ObjectAt("B").AddComponent<TreeNodeBaseImplForEditor>().nodes;
    const TreeNodes& selection = ObjectAt("Tree").AddComponent<TreeViewImplForEditor>().selection;
    ObjectAt("A2").AddComponent<TreeNodeTest>();
    builder.AddChild(ObjectAt("A2"));
    // A1 has no TreeNodeTest, unlike A2, yet the node built from it is asked for one below.
    builder.AddChild(ObjectAt("A1"));
    ComponentAt<TreeNodeTest>("TreeNode 2").MoveUp();
    Step();
    Click("TreeNode 1");
    EXPECT_EQ(NamesOf(children) + "/" + NamesOf(selection), "TreeNode 2 TreeNode 1/TreeNode 1");

    builder.ExpandCollapse();
    EXPECT_FALSE(ObjectAt("TreeNode 1").ActiveSelf());
    builder.ClearChilds();
    Step(2);
    EXPECT_THAT(children, IsEmpty());
    EXPECT_THAT(selection, IsEmpty());
}

}  // namespace
}  // namespace Halvane
