/*
 * Loads canvases from JSON and compares the rectangles that come out with positions worked out by
 * hand. Loading already gives a finished layout, while later changes to the screen size, a text or
 * the active state are followed by a Step before they are checked. Unless a test resizes the
 * screen, it is 1280 by 720 and canvas units equal pixels.
 */
#include "engine/ui/layout/layout.h"

#include "engine/device/screen.h"
#include "engine/ui/graphics/text.h"
#include "support/ui_fixture.h"

namespace Tovra {
namespace {

class LayoutTest : public UiTest {
protected:
    // The screen size is shared by all tests in the process, so it is put back here even when an
    // expectation has failed.
    ~LayoutTest() override { Screen::SetSize(1280, 720); }

    /// In pixels from the bottom left.
    static void ExpectAt(const std::string& path, Vec2 min, Vec2 size) {
        const Rect rect = RectAt(path).ScreenRect();
        // The errors in position and size are added, so together they must stay below a hundredth
        // of a pixel.
        EXPECT_LT(glm::distance(rect.min, min) + glm::distance(rect.size, size), 0.01f)
            << path << " is at " << rect.min.x << ", " << rect.min.y << ", " << rect.size.x << " x "
            << rect.size.y;
    }
};

TEST_F(LayoutTest, ShortFormsPlaceRectanglesAndFollowTheScreen) {
    LoadCanvas(R"([
        {"name": "Corner", "components": {"UiRect": {"anchor": "top-right", "size": [100, 40], "margins": 20}}},
        {"name": "Group", "children": [
            {"name": "Bar", "components": {"UiRect": {"anchor": "bottom-stretch", "size": [9, 50], "margins": [10, 0, 30, 5]}}},
            {"name": "Fill", "components": {"Image": {}}}]},
        {"name": "Middle", "components": {"UiRect": {"size": [200, 100], "position": [0, 10]}}}])");
    // The single margin counts from the top right corner: 1280 - 20 - 100 = 1160 and 720 - 20 - 40
    // = 660.
    ExpectAt("Corner", {1160, 660}, {100, 40});
    // The margins run left, top, right, bottom. The stretched width is 1280 - 10 - 30 = 1240, and
    // the 9 given as width has no effect.
    ExpectAt("Bar", {10, 5}, {1240, 50});
    ExpectAt("Middle", {540, 320}, {200, 100});

    Screen::SetSize(2560, 1920);
    Step();
    // The screen is 2 times as wide but 2.67 times as high, and the smaller factor scales the
    // canvas. Size and margin double, so x = 2560 - 40 - 200 = 2320 and y = 1920 - 40 - 80 = 1800.
    ExpectAt("Corner", {2320, 1800}, {200, 80});
    ExpectAt("Fill", {0, 0}, {2560, 1920});
}

TEST_F(LayoutTest, MovingCloningAndReparentingKeepTheRectangleConsistent) {
    LoadCanvas(R"([{"name": "Panel", "components": {"UiRect": {"anchor": "bottom-left", "size": [400, 200]}}},
        {"name": "Item", "components": {"UiRect": {"anchor": "top-left", "size": [40, 20], "margins": 10}}}])");
    ObjectAt("Item").SetPosition({100, 700, 0});
    // The position is that of the item's top left corner, measured from the top of the canvas: 700
    // - 720 = -20.
    EXPECT_EQ(RectAt("Item").AnchoredPosition(), Vec2(100, -20));

    // A clone keeps its anchored position, not its place on the screen. Under the top edge of the
    // panel at 200, its lower edge is at 200 - 20 - 20 = 160.
    ObjectAt("Item").Clone(&ObjectAt("Panel")).SetName("Copy");
    ExpectAt("Copy", {100, 160}, {40, 20});
    // By default a new parent leaves the item where it is on the screen. With false, as for the
    // copy below, the anchored position is kept instead and the item moves with its new parent.
    ObjectAt("Item").SetParent(&ObjectAt("Panel"));
    ExpectAt("Item", {100, 680}, {40, 20});
    ObjectAt("Copy").SetParent(&ObjectAt("Canvas"), false);
    ExpectAt("Copy", {100, 680}, {40, 20});
}

TEST_F(LayoutTest, ARowSharesSpareRoomAndClosesGaps) {
    LoadCanvas(R"([{"name": "Row", "components": {
        "UiRect": {"anchor": "bottom-left", "size": [400, 100]},
        "HorizontalLayout": {"padding": 10, "spacing": 20, "alignment": "left"}}, "children": [
            {"name": "Fixed", "components": {"UiRect": {"size": [60, 40]}}},
            {"name": "Free", "components": {"LayoutElement": {"ignoreLayout": true}}},
            {"name": "One", "components": {"LayoutElement": {"flexible": [1, -1]}}},
            {"name": "Three", "components": {"LayoutElement": {"flexible": [3, -1]}}}]}])");
    ExpectAt("Fixed", {10, 30}, {60, 40});
    // Padding, two gaps and the fixed child leave 400 - 20 - 40 - 60 = 280, which is shared 1 to 3
    // as 70 and 210. The ignored child takes neither room nor a gap.
    ExpectAt("One", {90, 10}, {70, 80});
    ExpectAt("Three", {180, 10}, {210, 80});
    ExpectAt("Free", {0, 0}, {400, 100});

    ObjectAt("Fixed").SetActive(false);
    Step();
    // One child and one gap fewer leave 400 - 20 - 20 = 360, a quarter of which is 90.
    ExpectAt("One", {10, 10}, {90, 80});
}

TEST_F(LayoutTest, NestedLayoutsFollowTheirTextWithinAFrameAndThenRest) {
    LoadCanvas(R"([{"name": "Card", "components": {"UiRect": {"size": [200, 0], "anchor": "center"},
        "VerticalLayout": {"padding": 10}, "ContentSizeFitter": {"height": true}}, "children": [
            {"components": {"VerticalLayout": {}}, "children": [
                {"name": "Body", "components": {"Text": {"text": "Short"}}}]}]}])");
    // One line of 26 and twice the padding of 10; the second line of text below makes it 72. One
    // Step must carry the change up through both nested layouts.
    EXPECT_EQ(RectAt("Card").Size(), Vec2(200, 46));
    ComponentAt<Text>("Body").SetText("Long enough to need two lines");
    Step();
    EXPECT_EQ(RectAt("Card").Size(), Vec2(200, 72));

    const int64_t measured = Layout::MeasureCount();
    Step(3);
    // Frames in which nothing changes must not measure anything again.
    EXPECT_EQ(Layout::MeasureCount(), measured);
}

TEST_F(LayoutTest, AGridWrapsAtItsWidth) {
    LoadCanvas(R"([{"name": "Grid", "components": {"UiRect": {"anchor": "top-left", "size": [310, 0]},
        "GridLayout": {"cellSize": [100, 50], "spacing": [5, 5]}, "ContentSizeFitter": {"height": true}},
        "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}, {"name": "D"}]}])");
    // Three cells and two gaps fill the width of 310 exactly, so C still fits in the first row and
    // D starts the second, at 720 - 50 - 5 - 50 = 615.
    ExpectAt("C", {210, 670}, {100, 50});
    ExpectAt("D", {0, 615}, {100, 50});
    ExpectAt("Grid", {0, 615}, {310, 105});
}

TEST_F(LayoutTest, BestFitShrinksRatherThanCutAWord) {
    LoadCanvas(R"([{"name": "Label", "components": {"UiRect": {"size": [120, 200]},
        "Text": {"text": "Zusammenbauen", "fontSize": 40, "bestFit": true}}}])");
    Text& text = ComponentAt<Text>("Label");
    const float fitted = text.FittedFontSize();
    text.SetFontSize(fitted);
    // The word has no space to wrap at, so the width sets the limit. One pixel of slack is allowed
    // here, while one size larger must no longer fit.
    EXPECT_LE(text.PreferredWidth(), 121);
    text.SetFontSize(fitted + 1);
    EXPECT_GT(text.PreferredWidth(), 120);
    // The size is beyond the range of a signed 32-bit integer, and the fitted size must still come
    // out the same.
    text.SetFontSize(4e9f);
    EXPECT_EQ(text.FittedFontSize(), fitted);
}

}  // namespace
}  // namespace Tovra
