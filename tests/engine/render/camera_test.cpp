/*
 * Checks that a camera's conversions between world, screen, ray and clip space agree with each
 * other in both projections, and that its render hooks run in their fixed order in a frame without
 * drawing.
 */
#include "engine/render/camera.h"

#include "engine/device/screen.h"
#include "support/engine_fixture.h"

namespace Tovra {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, PointsRaysAndTheProjectionAgree) {
    LoadObjects(
        R"([{"name": "Eye", "position": [1, 2, -3], "rotation": [20, 35, 10], "components": {"Camera": {}}}])");
    Camera& camera = ComponentAt<Camera>("Eye");
    const SceneObject& eye = camera.Object();
    // Six units ahead, a little right and up: the screen point must fall in the upper right, with
    // 6 as its depth.
    const Vec3 place = eye.Position() + eye.Forward() * 6.0f + eye.Right() + eye.Up() * 0.5f;

    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec3 point = camera.WorldToScreenPoint(place);
        EXPECT_GT(point.x, Screen::Size().x / 2);
        EXPECT_GT(point.y, Screen::Size().y / 2);
        EXPECT_NEAR(point.z, 6, 1e-4);
        EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(point), place), 1e-4);

        const Ray ray = camera.ScreenPointToRay(point);
        // The ray need not start at the eye, so the distance is measured from its own origin.
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, place)), place), 1e-4);

        const Vec4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * Vec4(place, 1);
        // Dividing by w gives -1 to 1, which is mapped to 0 to 1 and then to pixels.
        EXPECT_LT(glm::distance((Vec2(clip) / clip.w + 1.0f) / 2.0f * Screen::Size(), Vec2(point)), 0.01);
    }
}

TEST_F(CameraTest, HooksRunInOrderInAFrameThatIsNotDrawn) {
    LoadObjects(R"([{"name": "Eye", "components": {"Camera": {}}}])");
    Camera& camera = ComponentAt<Camera>("Eye");
    std::string order;
    // Subscribed in reverse, so the expected order cannot come from the order of subscription.
    camera.postRender.Subscribe(&camera, [&](Camera&) { order += "post"; });
    camera.preRender.Subscribe(&camera, [&](Camera&) { order += "pre "; });
    camera.preCull.Subscribe(&camera, [&](Camera&) { order += "cull "; });
    Step();
    // The second frame must add nothing to the string.
    camera.SetEnabled(false);
    Step();
    EXPECT_EQ(order, "cull pre post");
}

}  // namespace
}  // namespace Tovra
