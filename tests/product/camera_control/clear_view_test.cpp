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
        Step();
    }

    static size_t Under(const CameraView& view, const std::string& path, bool countOffScreen) {
        const Camera& camera = ComponentAt<Camera>("Eye");
        const Quat rotation = LookRotation(view.look - view.eye);
        const Rect screen{Vec2(0), Screen::Size()};
        size_t hidden = 0;
        for (const Vec3& point : DrawnPoints(ObjectAt(path))) {
            const Vec3 seen = camera.WorldToScreenPoint(point, view.eye, rotation);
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
    EXPECT_EQ(ClearOfControls(camera, wanted, DrawnPoints(ObjectAt("Part"))).eye, wanted.eye)
        << "it is clear";

    // Below the shade, which is no control, the part stays where it was.
    ObjectAt("Part").SetPosition({0, -2.2f, 0});
    EXPECT_EQ(ClearOfControls(camera, wanted, DrawnPoints(ObjectAt("Part"))).eye, wanted.eye);

    ObjectAt("Part").SetPosition({0, 2.6f, 0});
    ASSERT_GT(Under(wanted, "Part", true), 0u);
    const std::vector<Vec3> part = DrawnPoints(ObjectAt("Part"));
    const CameraView alone = ClearOfControls(camera, wanted, part);
    EXPECT_EQ(Under(alone, "Part", true), 0u);
    EXPECT_LT(glm::distance(alone.eye, wanted.eye), 5) << "a little, not away";

    ASSERT_GT(Under(wanted, "Aside", false), 0u);
    const std::vector<std::vector<Vec3>> aside{DrawnPoints(ObjectAt("Aside"))};
    const CameraView both = ClearOfControls(camera, wanted, part, aside);
    EXPECT_EQ(Under(both, "Part", true), 0u);
    EXPECT_LE(Under(both, "Aside", false), DrawnPoints(ObjectAt("Aside")).size() / 20);
}

}  // namespace
}  // namespace Zarn
