#include "engine/device/screen.h"
#include "product/camera_control/orbit_view_movement_controller.h"
#include "product/classes.h"
#include "support/camera_fixture.h"

namespace Zarn {
namespace {

using enum CameraControlMode;

class OrbitGestures : public CameraTest {
protected:
    OrbitGestures() {
        RegisterProductClasses();
        Load();
    }

    /// With the default speeds, 20 from a box that reaches to 2 in front of the target.
    void Load(const std::string& limits = "", const std::string& box = "[4, 4, 4]") {
        LoadCameras(
            R"({"name": "Orbit", "position": [0, 0, -20], "children": [{"name": "Camera", "components": {"Camera": {}}}],
            "components": {"OrbitViewCamera": {"settingsValues": [{"SmoothFilterSettings": {}},
                                                                  {"OrbitViewCameraSettings": {"settings": {)" +
            limits + R"(}}}]},
                           "OrbitViewMovementController": {"WeaponSceneLocation": "Weapon"}}},
            {"name": "Weapon", "components": {"BoxCollider": {"size": )" +
            box + "}}}");
        camera = ComponentAt<OrbitViewCamera>("Orbit");
        controller = ComponentAt<OrbitViewMovementController>("Orbit");
        camera->SetTarget(Vec3(0));
    }

    /// Fingers 2 x `halfGap` cm apart land around the middle, and each moves by its own centimetres. They
    /// stay down.
    void Stroke(std::vector<Vec2> moves, int frames = 10, double frameSeconds = FrameSeconds,
                float halfGap = 2) {
        for (int frame = 0; frame <= frames; ++frame) {
            for (size_t finger = 0; finger < moves.size(); ++finger) {
                const Vec2 cm =
                    Vec2(finger == 0 ? -halfGap : halfGap, 0) + moves[finger] * (float(frame) / frames);
                (frame == 0 ? InputFeed::FingerDown(finger, At(cm)) : InputFeed::FingerMove(finger, At(cm)));
            }
            engine->Step(frameSeconds, false);
            if (watch) watch();
        }
    }

    /// Moves one finger on from where it is, by centimetres.
    void Slide(int finger, Vec2 from, Vec2 by, int frames = 10) {
        for (int frame = 1; frame <= frames; ++frame) {
            InputFeed::FingerMove(finger, At(from + by * (float(frame) / frames)));
            Step();
        }
    }

    void Lift() {
        InputFeed::FingerUp(0);
        InputFeed::FingerUp(1);
        StepSeconds(0.5);
    }

    static Vec2 At(Vec2 centimetres) { return Vec2(640, 360) + centimetres * CmToPixels(1); }

    Ref<OrbitViewCamera> camera;
    Ref<OrbitViewMovementController> controller;
    /// Called after each frame of a stroke.
    std::function<void()> watch;
};

TEST_F(OrbitGestures, TheFingersDecideTheMode) {
    const std::pair<std::vector<Vec2>, CameraControlMode> cases[] = {
        {{{0.005f, 0}}, Idle},
        {{{0.02f, 0}}, Rotate},
        {{{0.15f, 0}, {0.15f, 0}}, Idle},
        {{{0.25f, 0}, {0.25f, 0}}, Move},
        {{{0.3f, -0.3f}, {0.3f, -0.3f}}, Move},
        {{{-0.2f, 0.2f}, {-0.2f, 0.2f}}, Move},
        {{{0.05f, -0.05f}, {0.05f, -0.05f}}, Idle},
        {{{-0.25f, 0}, {0.25f, 0}}, Zoom},
        {{{-0.2f, 0.2f}, {0.2f, -0.2f}}, Zoom},
        {{{0, 0}, {1, 0}}, Idle},
        {{{0, -0.3f}, {0, 0.3f}}, Idle},
    };
    for (const auto& [moves, mode] : cases) {
        Stroke(moves);
        EXPECT_EQ(controller->ControlMode(), mode) << moves[0].x;
        Lift();
        EXPECT_EQ(controller->ControlMode(), Idle);
    }
}

TEST_F(OrbitGestures, ThePointUnderTheFingersFollowsThem) {
    Stroke({{0.25f, 0}, {0.25f, 0}}, 1);
    Step();
    const Vec3 held = Physics::Raycast(Camera::Main()->ScreenPointToRay(At({0.25f, 0})))->point;
    InputFeed::FingerMove(0, At({1, 2}));
    InputFeed::FingerMove(1, At({5, 2}));
    Step();
    EXPECT_LT(glm::distance(Vec2(Camera::Main()->WorldToScreenPoint(held)), At({3, 2})), 1);
}

TEST_F(OrbitGestures, PastItsLimitsAPinchMovesTheTargetEvenWhenTheyAreEqual) {
    Load(R"("minDistance": 20, "maxDistance": 20)");
    Stroke({{-1.25f, 0}, {1.25f, 0}}, 5);
    Lift();
    EXPECT_NEAR(camera->CameraMechanic().Distance(), 20, 0.001f);
    // Fingers from 4 to 6.5 cm apart count as 5 cm x ln(6.5 / 4), at half the speed, slowed by 8.
    EXPECT_THAT(camera->Target(), IsAt(0, 0, 5 * std::log(6.5f / 4) * 0.5f * 8 / 8, 0.01f));
}

TEST_F(OrbitGestures, FingersThatRemainAfterALiftStartAfresh) {
    // Out of a diagonal pan, a pinch with one finger still and a twist, which is neither, one finger lifts
    // and the view stays. Then the first finger, which holds the cursor, turns it by its own way from there.
    const std::vector<Vec2> gestures[] = {{{1, -1}, {1, -1}}, {{1, 0}, {0, 0}}, {{0, -0.3f}, {0, 0.3f}}};
    Stroke({{1.5f, 0.5f}});
    Lift();
    const Vec3 turned = camera->Position() - camera->Target();
    for (const int lifted : {0, 1}) {
        for (const auto& moves : gestures) {
            Load();
            Stroke(moves);
            StepSeconds(1);
            const Vec3 held = camera->Position();
            InputFeed::FingerUp(lifted);
            StepSeconds(1);
            EXPECT_THAT(camera->Position(), IsNear(held, 0.001f)) << lifted << " of " << moves[1].x;
            // Either finger turns it, not only the first, which also stands for the left button.
            const int remaining = 1 - lifted;
            Slide(remaining, Vec2(remaining == 0 ? -2 : 2, 0) + moves[remaining], {1.5f, 0.5f});
            Lift();
            EXPECT_THAT(camera->Position() - camera->Target(), IsNear(turned, 0.05f))
                << lifted << " of " << moves[1].x;
        }
        InputFeed::ReleaseAll();
    }
}

TEST_F(OrbitGestures, PinchesOutAndInComeBackAndNeverEnterTheExhibit) {
    Load(R"("minDistance": 5, "maxDistance": 30)");
    for (int spread = 0; spread < 3; ++spread) {
        Stroke({{-3, 0}, {3, 0}});
        Lift();
        EXPECT_LT(camera->Position().z, -2.2f) << spread;
    }
    EXPECT_GT(camera->Target().z, 0.5f) << "beyond the least distance the target moves";
    for (int pinch = 0; pinch < 3; ++pinch) {
        Stroke({{3, 0}, {-3, 0}}, 10, FrameSeconds, 5);
        Lift();
    }
    // The way in that met the exhibit was dropped, so the same way out ends farther out, never beyond the
    // greatest distance.
    EXPECT_GT(glm::distance(camera->Position(), Vec3(0)), 19.7f);
    EXPECT_LT(glm::distance(camera->Position(), camera->Target()), 30.01f);

    // Out as far as the fingers go stops at the greatest distance, and what is left of the way is dropped:
    // the same way back in comes in from there at once.
    for (const float way : {1, -1}) {
        Stroke({{way * 3, 0}, {way * -3, 0}}, 10, FrameSeconds, way > 0 ? 5 : 2);
        Lift();
        StepSeconds(1);
        if (way > 0) {
            EXPECT_NEAR(glm::distance(camera->Position(), camera->Target()), 30, 0.3f);
        }
    }
    EXPECT_LT(glm::distance(camera->Position(), camera->Target()), 10);
}

TEST_F(OrbitGestures, ZoomsComeBackFromEverySideAndNeverEnterOrLoseTheExhibit) {
    // A beam along the view's line, so that end on differs from the side. Turns are 25 degrees a centimetre.
    const std::pair<const char*, std::vector<Vec2>> views[] = {
        {"side", {}},           {"end on", {{3.6f, 0}}},      {"above", {{0, -1.8f}}},
        {"slant", {{1.8f, 0}}}, {"panned", {{0, 2}, {0, 2}}},
    };
    // Pinches that spread 2.5 times and close as much, three and three, and ten and ten.
    for (const int pinches : {3, 10}) {
        for (const auto& [name, view] : views) {
            Load(R"("minDistance": 5, "maxDistance": 30)", "[1, 1, 12]");
            if (!view.empty()) Stroke(view);
            Lift();
            StepSeconds(1);
            const Vec3 start = camera->Position();
            const Ref<Collider> beam = ComponentAt<Collider>("Weapon");
            watch = [&, name] {
                const Vec3 eye = Camera::Main()->Object().Position();
                EXPECT_GT(glm::distance(beam->ClosestPointOnBounds(eye), eye), 0.1f) << name;
                const Vec3 middle = Camera::Main()->WorldToScreenPoint(Vec3(0));
                EXPECT_TRUE(middle.z > 0 && middle.x > 0 && middle.y > 0 && middle.x < Screen::Width() &&
                            middle.y < Screen::Height())
                    << name << " shows the middle at " << middle.x << ' ' << middle.y << ' ' << middle.z;
            };
            for (int spread = 0; spread < pinches; ++spread) {
                Stroke({{-3, 0}, {3, 0}});
                Lift();
            }
            // Spreading against the exhibit is dropped, so the first pinch goes back at once.
            StepSeconds(1);
            const float nearest = glm::distance(camera->Position(), Vec3(0));
            for (int pinch = 0; pinch < pinches; ++pinch) {
                Stroke({{3, 0}, {-3, 0}}, 10, FrameSeconds, 5);
                Lift();
                if (pinch == 0) {
                    StepSeconds(1);
                    EXPECT_GT(glm::distance(camera->Position(), Vec3(0)), nearest + 0.1f) << name;
                }
            }
            watch = {};
            StepSeconds(1);
            // Back as far as it began at least, or exactly there when nothing stopped the way in.
            {
                EXPECT_GE(glm::distance(camera->Position(), Vec3(0)), glm::distance(start, Vec3(0)) - 0.1f)
                    << name << ", " << pinches << " pinches";
            }
        }
    }
}

TEST_F(OrbitGestures, NoFingerIsLeftBehind) {
    const std::function<void()> endings[] = {
        [&] { InputFeed::ReleaseAll(); },
        [&] {
            controller->SetEnabled(false);
            Lift();
            controller->SetEnabled(true);
        },
    };
    for (const auto& end : endings) {
        Stroke({{0, 0}, {0, 0}});
        end();
        StepSeconds(0.5);
        Stroke({{1, 0}});
        EXPECT_EQ(controller->ControlMode(), Rotate);
        Lift();
    }
}

TEST_F(OrbitGestures, AFingerFirstSeenInMidStrokeDoesNotJerkTheView) {
    controller->SetEnabled(false);
    Stroke({{1, 1}});
    controller->SetEnabled(true);
    StepSeconds(1);
    EXPECT_THAT(camera->Position(), IsAt(0, 0, -20));
}

TEST_F(OrbitGestures, AGestureEndsInTheSamePoseAtAnyFrameRate) {
    // Turning and pinching are exact. Panning loses the travel up to the frame that leaves the dead zone.
    const std::pair<std::vector<Vec2>, float> cases[] = {
        {{{3, -1}}, 0.001f}, {{{3, 1}, {3, 1}}, 0.05f}, {{{-1, 0}, {1, 0}}, 0.01f}};
    for (const auto& [moves, tolerance] : cases) {
        std::vector<Vec3> ends;
        for (const int rate : {30, 120}) {
            Load();
            Stroke(moves, rate, 1.0 / rate);
            Lift();
            StepSeconds(1);
            ends.push_back(camera->Position());
        }
        EXPECT_GT(glm::distance(ends[0], Vec3(0, 0, -20)), 1);
        EXPECT_THAT(ends[0], IsNear(ends[1], tolerance));
    }
}

}  // namespace
}  // namespace Zarn
