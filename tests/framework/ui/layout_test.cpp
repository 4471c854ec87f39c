/*
 * Checks where layout components put their children and how scrolling and dragging move them, by
 * loading small canvases and sending pointer input. The grid cases compare the last child's corner
 * and the group's own size with worked-out numbers. The scroll tests read the position of the
 * content, which becomes negative in x as it moves left.
 */
#include "framework/ui/layout/custom_grid_layout_group.h"
#include "framework/ui/layout/scroll_rect_extended.h"
#include "toolkit_fixture.h"

namespace Halvane {
namespace {

struct GridCase {
    // JSON fields without a leading comma, as the template string below already ends with one.
    const char* fields;
    /// The top left corner of the last of four children of 60 x 20, from that of the group.
    Vec2 last;
    Vec2 size;
};

TEST_F(ToolkitTest, ACustomGridPlacesItsChildrenSizesItselfAndSettles) {
    // The parent is 145 x 300. In the first case three cells of 45 with two gaps of 5 fill 145
    // exactly, so the fourth child starts a second row at y = 35 and the height is 30 + 5 + 30 =
    // 65. In the second a cell wider than the parent still gets one column, which makes four rows
    // of 10. In the fifth only two children of 60 fit in a row, and allowing partial visibility in
    // the sixth makes it three.
    const GridCase cases[] = {
        {R"("cellSize": [45, 30], "spacing": [5, 5])", {0, 35}, {145, 65}},
        {R"("cellSize": [500, 10])", {0, 30}, {500, 40}},
        {R"("cellSize": [0, 0])", {0, 0}, {0, 0}},
        {R"("cellSize": [45, 30], "startAxis": "Vertical", "startCorner": "LowerLeft")", {45, 0}, {135, 60}},
        {R"("alignBehavior": "GridFitElements")", {60, 20}, {120, 40}},
        {R"("alignBehavior": "GridFitElements", "allowPartialItemVisibility": true)", {0, 20}, {180, 40}},
        {R"("alignBehavior": "SingleAxeFitElements", "padding": 2)", {182, 2}, {244, 24}},
        {R"("alignBehavior": "SingleAxeOnlyFitElements")", {180, 0}, {240, 77}},
        {R"("alignBehavior": "GridFitElements", "startCorner": "UpperRight", "allowAdjustCalculatedClientSize": true)",
         {25, 20},
         {145, 300}},
        {R"("alignBehavior": "GridFitElements", "startCorner": "LowerLeft", "allowAdjustCalculatedClientSize": true)",
         {60, 0},
         {120, 40}},
    };
    for (const GridCase& each : cases) {
        SCOPED_TRACE(each.fields);
        // The case's fields are laid over those of the template, which lets two cases switch
        // allowAdjustCalculatedClientSize on again.
        content->Add("grid.tovra", R"({"components": {"UiRect": {"anchor": "top-left", "size": [99, 77]},
            "CustomGridLayoutGroup": {"autoAdjustSize": true, "allowAdjustCalculatedClientSize": false}}})");
        LoadCanvas(
            std::string(
                R"([{"components": {"UiRect": {"anchor": "top-left", "size": [145, 300]}}, "children": [
            {"name": "Grid", "template": "grid.tovra", "components": {"CustomGridLayoutGroup": {"ClientSizeToFit": "..", )") +
            each.fields + R"(}}, "children": [{"$each": [1, 2, 3, 4], "$as": "n", "name": "Child${n}",
                "components": {"UiRect": {"anchor": "top-left", "pivot": [0.5, 0.5], "position": [0, -10], "size": [60, 20]}}}]}]}])");
        Step(2);
        const Rect last = RectAt("Child4").ScreenRect();
        // Screen y grows upwards from the bottom of a screen 720 high, so the subtraction turns
        // the child's top edge into a distance from the top.
        EXPECT_EQ(Format("{0} {1}", last.min.x, 720 - last.Max().y),
                  Format("{0} {1}", each.last.x, each.last.y));
        EXPECT_EQ(RectAt("Grid").Size(), each.size);

        // A group that changes its own size could ask for a new layout each frame. The count must
        // stand still once the size has settled.
        const int64_t measured = Layout::MeasureCount();
        Step(2);
        EXPECT_EQ(Layout::MeasureCount(), measured);
    }
}

class ScrollRectTest : public ToolkitTest {
protected:
    // The fields follow other members of the component, so text that is not empty has to begin
    // with a comma.
    void LoadView(const std::string& fields, const std::string& contentSize) {
        LoadCanvas(R"([{"name": "Bar", "components": {"Scrollbar": {}}}, {"name": "View", "components": {
            "UiRect": {"size": [400, 400]}, "Image": {},
            "ScrollRectExtended": {"m_Content": "Content", "m_HorizontalScrollbar": "Bar")" +
                   fields + R"(}},
            "children": [{"name": "Content", "components": {"UiRect": {"anchor": "top-left", "size": )" +
                   contentSize + "}}}]}]");
    }

    static Vec2 Position() { return RectAt("Content").AnchoredPosition(); }

    const Vec2 middle{640, 360};
};

TEST_F(ScrollRectTest, OnlyAnAxisWithMoreContentScrollsAndItsEndIsElastic) {
    // The view is 400 x 400, so 600 of the width lie outside it, while the height of 300 fits and
    // must not move.
    LoadView("", "[1000, 300]");
    DragTo(middle, middle + Vec2(110, 110), 11);
    Step(30);
    // The content is at its left end already, so a pull to the right moves it by much less than
    // the finger, and it stays there while the finger is held.
    EXPECT_NEAR(Position().x, 48.4f, 0.1f);
    EXPECT_EQ(Position().y, 0);
    Lift();
    StepSeconds(1);
    EXPECT_NEAR(Position().x, 0, 0.1f);

    ComponentAt<Scrollbar>("Bar").SetValue(0.5f);
    Step();
    // Half of the 600 hidden units gives -300, and the handle covers 400 / 1000 = 0.4 of the bar.
    EXPECT_NEAR(Position().x, -300, 0.1f);
    EXPECT_NEAR(ComponentAt<Scrollbar>("Bar").Size(), 0.4f, 0.001f);
    RectAt("Content").SetSizeDelta({300, 300});
    Step();
    // Content narrower than the view has nothing to scroll, so the old offset has to go.
    EXPECT_NEAR(Position().x, 0, 0.1f);
}

TEST_F(ScrollRectTest, AFlingDecaysByTheRateAndAClampedOneStopsAtTheEnd) {
    LoadView(R"(, "m_MovementType": "Clamped")", "[3000, 300]");
    Drag(middle, middle - Vec2(160, 0));
    const auto travel = [this] {
        const float before = Position().x;
        StepSeconds(1);
        return before - Position().x;
    };
    const float first = travel();
    // The speed falls to 0.135 of its value in a second, so the distances of two successive
    // seconds have the same ratio, whatever the speed at the start.
    EXPECT_NEAR(travel() / first, 0.135f, 0.001f);

    ComponentAt<ScrollRectExtended>("View").SetHorizontalNormalizedPosition(0.9f);
    Drag(middle, middle - Vec2(160, 0));
    StepSeconds(1);
    // The hidden width is 3000 - 400 = 2600. Starting at 0.9 of it leaves 260 to go, which the
    // drag and its fling use up, and a clamped view does not overshoot.
    EXPECT_NEAR(Position().x, -2600, 0.1f);
}

TEST_F(ScrollRectTest, ZeroSizesAndZeroTimeGiveNoNaN) {
    for (const char* size : {"[0, 0]", "[1000, 0]"}) {
        LoadView("", size);
        DragTo(middle, middle + Vec2(50, 50));
        // A step without elapsed time during a drag would divide by zero if the speed were worked
        // out from it.
        engine->Step(0, false);
        RectAt("View").SetSizeDelta({0, 0});
        InputFeed::FingerMove(1, middle + Vec2(90, 90));
        Step();
        Lift();
        Step(5);
        // One infinite or NaN term makes the whole sum so, which lets a single check cover all
        // three values.
        EXPECT_TRUE(std::isfinite(Position().x + Position().y + ComponentAt<Scrollbar>("Bar").Size()))
            << size;
    }
}

TEST_F(ToolkitTest, AMoveElementFollowsThePointerFromWhereTheDragBegan) {
    LoadCanvas(
        R"([{"name": "Note", "components": {"UiRect": {"size": [100, 100]}, "Image": {}, "MoveElement": {}}}])");
    DragTo({640, 360}, {740, 360}, 10);
    // The finger makes ten moves of 10. The first one starts the drag and the element follows from
    // there, hence 90 and not 100.
    EXPECT_NEAR(RectAt("Note").AnchoredPosition().x, 90, 0.01f);
}

}  // namespace
}  // namespace Halvane
