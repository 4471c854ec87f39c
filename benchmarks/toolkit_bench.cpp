/*
 * Checks that lists and trees cope with many entries. One figure compares filling, sorting and
 * laying out 10,000 entries with 1,000, and the others make sure that a filled view left alone
 * does no layout work and allocates nothing when painted. Loading the view stays outside the
 * clock.
 */
#include <algorithm>
#include <random>

#include "engine/ui/canvas.h"
#include "framework/ui/lists/list_item_impl.h"
#include "framework/ui/lists/list_view_impl.h"
#include "framework/ui/trees/tree_view_impl.h"
#include "support/figure.h"
#include "support/framework_fixture.h"
#include "support/ui_fixture.h"

namespace Tovra::Bench {
namespace {

using namespace Halvane;

class ToolkitScaling : public WithUi<FrameworkTest<>> {
protected:
    /// Adds named entries one by one, puts them in alphabetical order, and lays them out.
    double FillList(int count) {
        LoadView(
            R"("ListViewImpl": {"itemsOrder": "CustomSort"}, "FrameletsAlphaSortProvider": {}, "VerticalLayout": {})",
            R"("components": {"UiRect": {"size": [0, 48]}, "Image": {}, "ListItemImpl": {}},
                    "children": [{"components": {"Text": {"text": "Entry"}}}])");
        ListViewImpl& list = ComponentAt<ListViewImpl>("Content");
        return CpuSeconds([&] {
            for (int i = 0; i < count; ++i) ListViewExtension::AddItem(list, NewEntry<ListItem>());
            // The items are taken while the list still sorts them, then set again under the
            // Transform order, so the sorted sequence is put in place explicitly.
            const ListItems sorted = list.Items();
            list.SetItemsOrder(ListViewImpl::Order::Transform);
            list.SetItems(sorted);
            Canvas::UpdateAll();
        });
    }

    /// The same for a tree of ten branches.
    double FillTree(int count) {
        LoadView(R"("TreeViewImpl": {})", R"("components": {"TreeNodeImpl": {}}, "children": [
            {"components": {"UiRect": {"size": [0, 48]}, "Text": {"text": "Entry"}}}])");
        TreeViewImpl& tree = ComponentAt<TreeViewImpl>("Content");
        return CpuSeconds([&] {
            for (int i = 0; i < count; ++i) {
                // The first ten entries become branches of the tree itself, and the rest are dealt
                // out in turn: entry 23 goes under branch 3. With 10,000 entries each branch gets
                // 999 leaves.
                TreeNode& parent = i < 10 ? tree : *tree.ChildNodes()[i % 10];
                TreeNodeExtensions::AddNode(parent, NewEntry<TreeNode>());
            }
            for (const Ref<TreeNode>& branch : tree.ChildNodes()) {
                TreeNodes leaves = branch->ChildNodes();
                // Sorts a copy, which is then set back. The projection returns a reference, so
                // comparing does not copy the names.
                std::ranges::sort(
                    leaves, {}, [](const Ref<TreeNode>& leaf) -> auto& { return leaf->NodeName(); });
                branch->SetChildNodes(leaves);
            }
            Canvas::UpdateAll();
        });
    }

    // Needs a view that was just filled with the same count. The height check shows that each
    // entry has its row of 48, so 10,000 make 480,000, and an empty view can't pass as an idle
    // one.
    void ReportRest(std::string_view name, int count) {
        Step(2);
        ASSERT_EQ(RectAt("Content").Size().y, count * 48.0f);
        const int64_t before = Layout::MeasureCount();
        Step(10);
        Report(Format("layout work of an untouched {0}", name),
               static_cast<double>(Layout::MeasureCount() - before), 0, "rects");

        // Without a GL context, a drawn frame does everything but call the driver.
        const auto paint = [this] { engine->Step(FrameSeconds, true); };
        // A first paint outside the count lets buffers grow to their size. The second must then do
        // without the heap.
        paint();
        Report(Format("allocations in painting an untouched {0}", name),
               static_cast<double>(CountAllocations(paint)), 0, "");
    }

private:
    // Puts the view's components into the scroll view's layout and keeps one entry on an inactive
    // shelf, as the pattern that NewEntry clones.
    void LoadView(const std::string& view, const std::string& entry) {
        LoadCanvas(R"([{"name": "View", "template": "templates/ui/scroll_view.tovra", "with": {"layout": {)" +
                   view + R"(}}}, {"name": "Shelf", "active": false, "children": [{"name": "Entry", )" +
                   entry + "}]}]");
        pattern = ObjectAt("Shelf/Entry");
    }

    template <class Entry>
    Entry& NewEntry() {
        SceneObject& copy = pattern->Clone();
        // The generator has its default seed, so every run sorts the same names.
        copy.SetName(std::to_string(names()));
        return *copy.GetComponent<Entry>();
    }

    Ref<SceneObject> pattern;
    std::minstd_rand names;
};

TEST_F(ToolkitScaling, OfAList) {
    // Sorting by comparison grows a little faster than the count, by about 13.3 for ten times the
    // items, so the limit is 15 and not 10.
    Compare(
        "filling, sorting and laying out a list of 10 times the items", 15, 11,
        [&] { return FillList(10'000); }, [&] { return FillList(1'000); });
    FillList(10'000);
    ReportRest("list", 10'000);
}

TEST_F(ToolkitScaling, OfATree) {
    Compare(
        "filling, sorting and laying out a tree of 10 times the nodes", 15, 11,
        [&] { return FillTree(10'000); }, [&] { return FillTree(1'000); });
    FillTree(10'000);
    ReportRest("tree", 10'000);
}

}  // namespace
}  // namespace Tovra::Bench
