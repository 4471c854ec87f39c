/*
 * Renders canvases at 1280 by 720 into a bitmap and judges the result by its pixels. A test loads
 * objects over a black background, calls Draw, then compares single pixels or adds up the red
 * channel over an area. Components changed between two draws must show up in the second picture.
 */
#include "engine/scene/frame.h"
#include "engine/text/text_resources.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/painter.h"
#include "engine/ui/graphics/text.h"
#include "support/drawing_fixture.h"
#include "support/ui_fixture.h"

namespace Tovra {
namespace {

constexpr Color Black{0, 0, 0}, Red{1, 0, 0}, White{1, 1, 1};

struct FullScreen : DrawingTest {
    FullScreen() : DrawingTest(1280, 720) {}
};

class UiDrawingTest : public WithUi<FullScreen> {
protected:
    // Takes a comma-separated list of JSON objects without the outer brackets. The black image
    // goes first, so that the tested objects lie over a known background.
    void Show(const std::string& objects) {
        LoadCanvas(R"([{"components": {"Image": {"color": "#000000"}}}, )" + objects + "]");
    }

    /// The sum of the red channel over a rectangle, counted from the top left.
    static float InkIn(const Bitmap& picture, glm::ivec2 min, glm::ivec2 max) {
        // The max edges are left out, so {0, 0} to {100, 100} covers 10,000 pixels. White and red
        // both add 1 per pixel and black adds 0, so on black the sum is the covered area.
        float ink = 0;
        for (int y = min.y; y < max.y; ++y) {
            for (int x = min.x; x < max.x; ++x) ink += picture.Pixel(x, y).r;
        }
        return ink;
    }
};

TEST_F(UiDrawingTest, SlicesKeepTheirCornersAndMasksClip) {
    Show(R"({"components": {"UiRect": {"anchor": "top-left", "size": [400, 100]},
                            "Image": {"sprite": "art/panels/panel.png"}}},
        {"components": {"UiRect": {"anchor": "top-left", "size": [50, 50], "margins": [100, 20]}, "Mask": {}},
         "children": [{"components": {"UiRect": {"size": [500, 500]}, "Image": {"color": "#FF0000"}}}]})");
    const Bitmap picture = Draw();
    // The mask spans x 100 to 149 and y 20 to 69. Pixel 99 is just left of it and row 70 just
    // below, so both still show the white panel, though the red child is far larger than the mask.
    EXPECT_THAT(picture.Pixel(1, 1), IsColor(Black));
    EXPECT_THAT(picture.Pixel(13, 0), IsColor(White));
    EXPECT_THAT(picture.Pixel(99, 40), IsColor(White));
    EXPECT_THAT(picture.Pixel(100, 40), IsColor(Red));
    EXPECT_THAT(picture.Pixel(120, 70), IsColor(White));
}

TEST_F(UiDrawingTest, FillsCoverTheirShare) {
    Show(R"({"name": "Fill", "components": {"UiRect": {"anchor": "top-left", "size": [100, 100]},
                                            "Image": {"fillMethod": "Radial", "fillAmount": 0.625}}})");
    Bitmap picture = Draw();
    // 0.625 of 10,000 pixels is 6250; the tolerance allows for partly covered pixels along the
    // slanted edge.
    EXPECT_NEAR(InkIn(picture, {0, 0}, {100, 100}), 6250, 60);
    // These two fit a clockwise sweep from the top. It ends at 0.625 * 360 = 225 degrees; the
    // first pixel lies at about 194 degrees and the second at about 256.
    EXPECT_THAT(picture.Pixel(40, 90), IsColor(White));
    EXPECT_THAT(picture.Pixel(10, 60), IsColor(Black));

    Show(R"({"name": "Fill", "components": {"UiRect": {"anchor": "top-left", "size": [100, 100]},
                                            "Image": {"fillMethod": "TopToBottom"}}})");
    ComponentAt<Image>("Fill").SetFillAmount(0.625f);
    picture = Draw();
    // The fill ends 62.5 rows down, between the two rows checked.
    EXPECT_THAT(picture.Pixel(5, 60), IsColor(White));
    EXPECT_THAT(picture.Pixel(5, 65), IsColor(Black));
}

TEST_F(UiDrawingTest, TextLooksTheSameAtAnyPositionAndAfterTheAtlasOverflows) {
    Show(
        R"({"name": "Word", "components": {"UiRect": {"anchor": "top-left", "size": [200, 40]}, "Text": {"text": "Hill"}}},
        {"name": "Huge", "components": {"UiRect": {"anchor": "bottom", "size": [900, 10]},
         "Text": {"text": "ABCDEFGHIJKLMNOPQRSTUVWXYZабвгдежзик", "wrap": false}}})");
    const float ink = InkIn(Draw(), {0, 0}, {200, 40});
    EXPECT_GT(ink, 50);

    RectAt("Word").SetAnchoredPosition({0.4f, -0.3f});
    // Read before the large sizes are drawn. Without the rise checked at the end, the loop could
    // pass with an atlas that had never overflowed.
    const int generation = TextResources::Get().atlas.Generation();
    // The label has 36 different letters, and each new size needs them all again.
    for (float size : {200, 230, 256}) {
        ComponentAt<Text>("Huge").SetFontSize(size);
        EXPECT_NEAR(InkIn(Draw(), {0, 0}, {200, 40}), ink, 0.5f);
    }
    EXPECT_GT(TextResources::Get().atlas.Generation(), generation);
}

TEST_F(UiDrawingTest, AWorldCanvasIsDrawnThroughTheCameraAndAGuiLabelOverIt) {
    LoadObjects(R"([{"name": "Camera", "components": {"Camera": {"backgroundColor": "#000000"}}},
        {"position": [0, 0, 3], "scale": [0.01, 0.01, 0.01],
         "components": {"UiRect": {"size": [50, 50]}, "Canvas": {"space": "World"}, "Image": {"color": "#FF0000"}}}])");
    Frame::On(Phase::Gui).Subscribe(&listener, [] {
        Gui::DrawLabel({{0, 0}, {200, 40}}, "Hill", 20, White);
    });
    const Bitmap picture = Draw();
    // Half a unit, seen from 3 units at 35 degrees, is 190 pixels.
    EXPECT_THAT(picture.Pixel(640 + 92, 360), IsColor(Red));
    // The view is 2 * 3 * tan(17.5 degrees) = 1.89 units high over 720 rows, or about 381 pixels a
    // unit. The square therefore reaches 95 pixels to each side of the middle: 92 is inside it and
    // 98 outside.
    EXPECT_THAT(picture.Pixel(640 + 98, 360), IsColor(Black));
    EXPECT_GT(InkIn(picture, {0, 0}, {40, 26}), 50);
}

TEST_F(UiDrawingTest, AScreenOfEveryControlTakesFewDrawCalls) {
    LoadControls(*content);
    Step();
    ObjectAt("Dialog").SetActive(true);
    Draw();
    // The lower bound keeps an empty screen from passing.
    EXPECT_THAT(PaintCanvases(), testing::AllOf(testing::Gt(0), testing::Le(8)));
}

}  // namespace
}  // namespace Tovra
