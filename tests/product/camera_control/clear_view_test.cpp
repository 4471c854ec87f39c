/*
 * Checks two ways of placing a camera so that an exhibit can be seen well. ClearOfControls() takes
 * a wanted view and shifts it until the given points are clear of the controls, and
 * FrameViewPoints moves view points until the exhibit fills a set share of the screen. Both are
 * judged by projecting points through the camera from a given eye and rotation, without moving the
 * camera itself. The screen size is shared by the tests, so it is put back at the end.
 */
#include "app/modules.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_rect.h"
#include "product/camera_control/exhibit_framing.h"
#include "support/ui_fixture.h"

namespace Zarn {
namespace {

/// A camera 10 from the origin, and controls across the top, as a game's counter and title are.
class ClearView : public WithUi<EngineTest> {
protected:
    ClearView() {
        LoadObjects(R"([{"name": "Events", "components": {"EventSystem": {}}},
            {"name": "Canvas", "components": {"Canvas": {"referenceSize": [1280, 720]}}, "children": [
                {"name": "Counter", "components": {"UiRect": {"anchor": "top", "size": [400, 120]}, "Image": {}}},
                {"name": "Title", "components": {"UiRect": {"anchor": "top-left", "size": [300, 120]}, "Image": {}}},
                {"name": "Shade", "components": {"UiRect": {"anchor": "bottom-stretch", "size": [0, 200]},
                                                 "Image": {}}}]},
            {"name": "Eye", "position": [0, 0, -10], "components": {"Camera": {}}},
            {"name": "Part", "components": {"MeshRenderer": {"mesh": "cube"}}},
            {"name": "Aside", "position": [-4, 2.6, 0], "components": {"MeshRenderer": {"mesh": "cube"}}}])");
        // One frame lays out the canvas, so that the controls have their screen rectangles before
        // a test asks for them.
        Step();
    }

    // Counts the drawn points of an object that this view puts beneath Counter or Title. Points
    // behind the camera or off the screen count as hidden only on request. The result is compared
    // with zero or with a share of the points, so it has to be a count of points and not an area.
    static size_t Under(const CameraView& view, const std::string& path, bool countOffScreen) {
        const Camera& camera = ComponentAt<Camera>("Eye");
        const Quat rotation = LookRotation(view.look - view.eye);
        const Rect screen{Vec2(0), Screen::Size()};
        size_t hidden = 0;
        for (const Vec3& point : DrawnPoints(ObjectAt(path))) {
            const Vec3 seen = camera.WorldToScreenPoint(point, view.eye, rotation);
            // A point behind the camera can still project to somewhere on the screen, so the depth
            // is tested first.
            if (seen.z <= 0 || !screen.Contains(seen)) {
                hidden += countOffScreen;
                continue;
            }
            for (const char* control : {"Counter", "Title"})
                hidden += RectAt(control).ScreenRect().Contains(seen);
        }
        return hidden;
    }
};

TEST_F(ClearView, AViewMovesJustEnoughForThePartAndThoseAsideToKeepOffTheControls) {
    const CameraView wanted{{0, 0, -10}, {0, 0, 0}};
    const Camera& camera = ComponentAt<Camera>("Eye");
    // The eye is compared exactly: a view that is already clear must come back unchanged, not
    // merely close.
    EXPECT_EQ(ClearOfControls(camera, wanted, DrawnPoints(ObjectAt("Part"))).eye, wanted.eye)
        << "it is clear";

    // Below the shade, which is no control, the part stays where it was.
    ObjectAt("Part").SetPosition({0, -2.2f, 0});
    EXPECT_EQ(ClearOfControls(camera, wanted, DrawnPoints(ObjectAt("Part"))).eye, wanted.eye);

    ObjectAt("Part").SetPosition({0, 2.6f, 0});
    // Makes sure that the wanted view really has something to solve; otherwise the checks below
    // would pass without any move.
    ASSERT_GT(Under(wanted, "Part", true), 0u);
    const std::vector<Vec3> part = DrawnPoints(ObjectAt("Part"));
    const CameraView alone = ClearOfControls(camera, wanted, part);
    EXPECT_EQ(Under(alone, "Part", true), 0u);
    EXPECT_LT(glm::distance(alone.eye, wanted.eye), 5) << "a little, not away";

    ASSERT_GT(Under(wanted, "Aside", false), 0u);
    const std::vector<std::vector<Vec3>> aside{DrawnPoints(ObjectAt("Aside"))};
    const CameraView both = ClearOfControls(camera, wanted, part, aside);
    EXPECT_EQ(Under(both, "Part", true), 0u);
    // Part has to be wholly clear and on the screen, but Aside may leave the screen and may keep a
    // twentieth of its points covered. The division rounds down, so an object with fewer than 20
    // points is allowed none.
    EXPECT_LE(Under(both, "Aside", false), DrawnPoints(ObjectAt("Aside")).size() / 20);
}

/// Where the exhibit's corners fall on the screen, as shares of its width and height, seen from a view point.
Rect SeenFrom(const SceneObject& point, const Camera& camera, const Bounds& shown) {
    // The lowest share starts above and the highest below what a point on the screen can have, so
    // the first such corner replaces both. The size stays zero until all corners are in.
    Rect seen{Vec2(2), Vec2(0)};
    Vec2 high(-1);
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the number choose the low or high end for x, y and z: corner 5 is 101
        // in binary and takes the high x, the low y and the high z.
        const Vec3 at = glm::mix(shown.min, shown.max, Vec3(corner & 1, corner >> 1 & 1, corner >> 2 & 1));
        const Vec2 share =
            Vec2(camera.WorldToScreenPoint(at, point.Position(), point.Rotation())) / Screen::Size();
        seen.min = glm::min(seen.min, share);
        high = glm::max(high, share);
    }
    seen.size = high - seen.min;
    return seen;
}

TEST_F(ClearView, AViewPointFramesTheWholeExhibitAsItIsShownWhenTheMapOpens) {
    RegisterApplication();
    LoadObjects(R"([{"name": "Exhibit", "position": [3, 1, 0], "children": [
            {"name": "Barrel", "scale": [6, 0.5, 0.5], "components": {"MeshRenderer": {"mesh": "cube"}}},
            {"name": "Stock", "position": [-3, -1, 0], "components": {"MeshRenderer": {"mesh": "cube"}}}]},
        {"name": "Side", "position": [0, 0, 20], "rotation": [10, 180, 0]},
        {"name": "Above", "position": [0, 20, 0], "rotation": [80, 0, 0]},
        {"name": "Close", "position": [1, 1, -3]},
        {"name": "Lens", "components": {"Camera": {}}},
        {"name": "Map", "active": false, "components": {"FrameViewPoints": {
            "points": ["/Side", "/Above"], "exhibit": "/Exhibit", "camera": "/Lens", "fill": 0.5, "raise": 0}}}])");
    const Camera& camera = ComponentAt<Camera>("Lens");
    const Quat sideTurn = ObjectAt("Side").Rotation();

    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(960, 720), std::pair(1600, 720)}) {
        SCOPED_TRACE(width);
        Screen::SetSize(width, height);
        // Framing happens when Map becomes active, so it is switched off at the end of each round
        // to be framed afresh for the next screen shape.
        ObjectAt("Map").SetActive(true);
        // The box covers both children, so its middle is not the position of Exhibit. Taking the
        // cube mesh as one unit wide, x runs from -0.5 to 6 and the middle is at 2.75, while
        // Exhibit stands at 3.
        const Bounds shown = *MeshBounds(ObjectAt("Exhibit"));
        for (const char* name : {"Side", "Above"}) {
            SCOPED_TRACE(name);
            const Rect seen = SeenFrom(ObjectAt(name), camera, shown);
            // In the middle, and as large as the share allows along the one way that it fills.
            EXPECT_NEAR(seen.Center().x, 0.5f, 0.02f);
            EXPECT_NEAR(seen.Center().y, 0.5f, 0.02f);
            // With a fill of 0.5 the larger share may reach one half, with 0.01 for rounding. The
            // lower bound keeps a view from passing merely by being far away.
            EXPECT_LE(std::max(seen.size.x, seen.size.y), 0.5f + 0.01f);
            EXPECT_GE(std::max(seen.size.x, seen.size.y), 0.35f) << "near, not away";
        }
        ObjectAt("Map").SetActive(false);
    }
    EXPECT_EQ(ObjectAt("Side").Rotation(), sideTurn) << "it looks as it was made to";
    EXPECT_EQ(ObjectAt("Close").Position(), Vec3(1, 1, -3)) << "a point that it is not given stays";

    // The exhibit grows: the next opening draws back.
    const float before =
        glm::distance(ObjectAt("Side").Position(), MeshBounds(ObjectAt("Exhibit"))->Center());
    // Doubling the barrel widens the box from about 6.5 to 12 units, again for a cube one unit
    // wide. That is some 1.8 times as much, so the distance should grow by well over the 1.5 asked
    // for.
    ObjectAt("Barrel").SetLocalScale({12, 0.5f, 0.5f});
    ObjectAt("Map").SetActive(true);
    EXPECT_GT(glm::distance(ObjectAt("Side").Position(), MeshBounds(ObjectAt("Exhibit"))->Center()),
              before * 1.5f);
    // The last round left the screen at 1600 wide, and later tests expect the usual size.
    Screen::SetSize(1280, 720);
}

}  // namespace
}  // namespace Zarn
