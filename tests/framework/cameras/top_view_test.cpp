/*
 * Moves the top view camera over a flat ground with fake fingers or with actions called by name.
 * Load builds the scene, Drag plays one finger stroke, and GroundAt finds the ground under a
 * screen point, so that a test can check that the same ground stays under the finger.
 */
#include "framework/cameras/top_view_camera.h"
#include "support/camera_fixture.h"

namespace Halvane {
namespace {

using Mechanic = TopViewCameraMechanicImpl;

class TopView : public CameraTest {
protected:
    /// 220 above a ground of 100 by 100, looking straight down.
    TovraCamera& Load(const std::string& cameraFields, bool touchSupported = false) {
        // The flag is set before the restart, so the camera loads with it. Each Load replaces the
        // scene, so use the camera it returns.
        device.touchSupported = touchSupported;
        Restart();
        LoadCameras(
            CameraObject("TopViewCamera", R"("position": [0, 220, 0], "rotation": [90, 0, 0])", "",
                         cameraFields) +
            R"(, {"name": "Ground", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [100, 1, 100]}}})");
        return ComponentAt<TovraCamera>("TopViewCamera");
    }

    static Vec3 GroundAt(Vec2 point) {
        const Ray ray = Camera::Main()->ScreenPointToRay(point);
        // Finds where the ray meets y = 0, the top of the ground box. From 220 straight down the
        // distance is 220.
        return ray.At(-ray.origin.y / ray.direction.y);
    }

    void Drag(Vec2 from, Vec2 to) {
        InputFeed::FingerDown(0, from);
        InputFeed::FingerMove(0, to);
        InputFeed::FingerUp(0);
        Step(3);
    }
};

TEST_F(TopView, TheMouseDragsTheGroundThatItGrabs) {
    TovraCamera& camera = Load("");
    Drag({5, 5}, {300, 300});
    EXPECT_THAT(camera.Position(), IsAt(0, 220, 0));
    const Vec3 grabbed = GroundAt({700, 400});
    Drag({700, 400}, {500, 300});
    EXPECT_THAT(GroundAt({500, 300}), IsNear(grabbed, 0.05f));

    TovraCamera& onTouchScreen = Load("", true);
    Drag({700, 400}, {500, 300});
    EXPECT_THAT(onTouchScreen.Position(), IsAt(0, 220, 0));
}

TEST_F(TopView, ADragEndsWhenTheCameraIsSwitchedOff) {
    TovraCamera& camera = Load("", true);
    InputFeed::FingerDown(0, {700, 400});
    Step();
    Act<TopViewCamera>("SetPanMode", {true});
    // Switching off ends the pan though the finger stays down, so ScreenMove does nothing until
    // SetPanMode starts another.
    camera.SetActive(false);
    camera.SetActive(true);
    Act<Mechanic>("ScreenMove", {Vec2(500, 300)});
    EXPECT_THAT(camera.Position(), IsAt(0, 220, 0));

    const Vec3 grabbed = GroundAt({700, 400});
    Act<TopViewCamera>("SetPanMode", {true});
    Act<Mechanic>("ScreenMove", {Vec2(500, 300)});
    EXPECT_THAT(GroundAt({500, 300}), IsNear(grabbed, 0.05f));
}

TEST_F(TopView, ZoomingStopsAtItsLimitsAndKeepsTheGroundUnderThePointer) {
    TovraCamera& camera = Load("");
    // Each value works on the height that the last one left: 220 goes to 150, then stops at 1,
    // then at 300.
    for (const auto& [value, height] : {std::pair{1.0f, 150.0f}, {3.0f, 1.0f}, {-9.0f, 300.0f}}) {
        Act<Mechanic>("ZoomInOutCenter", {value});
        EXPECT_THAT(camera.Position(), IsAt(0, height, 0, 0.01f));
    }

    Load(R"("orthographic": true, "orthographicSize": 220)");
    const Vec3 ground = GroundAt({900, 500});
    Act<Mechanic>("ZoomInOutAtPosition", {1.0f, Vec3(900, 500, 0)});
    Step();
    EXPECT_NEAR(Camera::Main()->orthographicSize, 150, 0.01f);
    EXPECT_THAT(GroundAt({900, 500}), IsNear(ground, 0.05f));
}

TEST(TeleportHelperTest, StandsBackFromTheSideThatFacesTheVisitor) {
    // The point lies 4 from the middle of the face z = -1, at 45 degrees: 2.83 up and 2.83 out, so
    // z is -3.83.
    const float side = 4 / std::sqrt(2.0f);
    EXPECT_THAT(TeleportHelper::GetLocationPoint({0, 0, -10}, {{-2, -1, -1}, {2, 1, 1}}),
                IsAt(0, side, -1 - side));
}

}  // namespace
}  // namespace Halvane
