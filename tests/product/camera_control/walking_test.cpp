/*
 * Checks the walk round an exhibit: where WalkingStage lets a visitor stand, when its walls are
 * up, and how the orbit toggle mirrors the application's state. The tests change state through
 * ApplicationFSM, whose transitions name the camera to use, and read the outcome from scene
 * objects and camera poses. StandingView() answers without a walk, so the first test can try many
 * starting eyes and move no camera. The second feeds key actions in frame by frame and watches the
 * walker's distance all along.
 */
#include "product/camera_control/walking.h"

#include "app/modules.h"
#include "engine/device/screen.h"
#include "engine/ui/controls/toggle.h"
#include "framework/app_states/application_fsm.h"
#include "framework/cameras/orbit_view_camera.h"
#include "framework/di/root_context.h"
#include "product/camera_control/camera_anchor_controller.h"
#include "support/product_fixture.h"

namespace Zarn {
namespace {

using namespace ApplicationStates;

/// An exhibit 4 x 1 x 1 at the origin, under the weapons' cameras, with an orbit toggle.
class WalkingTest : public EngineTest {
protected:
    WalkingTest() {
        RegisterApplication();
        LoadObjects(R"([
            {"name": "Root", "components": {"RootContext": {}}},
            {"name": "Exhibit", "scale": [4, 1, 1], "components": {"MeshRenderer": {"mesh": "cube"}},
             "children": [{"name": "Bayonet", "active": false, "position": [1, 0, 0], "components": {"MeshRenderer": {"mesh": "cube"}}}]},
            {"name": "Walkway", "components": {"WalkingStage": {"exhibit": "Exhibit", "walker": "Cameras/WalkCamera"}}},
            {"name": "Cameras", "template": "templates/weapon/camera_rig.tovra",
             "overrides": {"OrbitViewCamera": {"position": [0, 0, -20]}}},
            {"name": "Orbit", "components": {"Toggle": {}, "OrbitViewToggle": {"camera": "Cameras/OrbitViewCamera"}}}])");
        Step(3);
    }

    static std::shared_ptr<ApplicationFSM> Machine() {
        return RootContext::GetContainer().Resolve<ApplicationFSM>();
    }
    static WalkingStage& Stage() { return ComponentAt<WalkingStage>("Walkway"); }
    // Fence, like Stage, is not in the scene text above: it appears under Walkway at run time.
    static bool WallsStand() { return ObjectAt("Walkway/Fence").ActiveSelf(); }
    static bool OrbitShown() { return ComponentAt<Toggle>("Orbit").IsOn(); }

    // Walk and Fly are nested in Navigation, which is entered first each time, also when a walk
    // gives way to the fly camera. The closing frame lets the scene react before a test looks at
    // it.
    void Enter(const char* camera, bool walk) {
        const auto machine = Machine();
        machine->Transit<Navigation>();
        auto* tovra = &ComponentAt<TovraCamera>(camera);
        walk ? machine->Transit<Navigation::Walk>(tovra) : machine->Transit<Navigation::Fly>(tovra);
        Step();
    }
};

TEST_F(WalkingTest, AWalkStartsAtAStandingDistanceSeeingTheWholeExhibitWhateverCameBefore) {
    // The floor lies below the exhibit's foot by 0.06 of its size, and the eyes 2 above it.
    const float eyes = -0.5f - 0.06f * 4 + 2;
    // -0.5 - 0.24 gives -0.74 for the floor, which puts the eyes at 1.26, above the exhibit's top
    // at 0.5.
    EXPECT_NEAR(Stage().FloorHeight(), -0.74f, 0.001f);
    const Camera& lens = ComponentAt<Camera>("Cameras/WalkCamera/Camera");
    const struct {
        Vec3 from, side;
    } cases[] = {
        {{0, 5, -8}, {0, 0, -1}},          // in front
        {{0, 30, 0.05f}, {0, 0, -1}},      // from straight above: in front
        {{0, 3, 0.2f}, {0, 0, 1}},         // from inside it, behind the middle
        {{-1.9f, 0, 0}, {-1, 0, 0}},       // at its end
        {{40, 0, 0}, {1, 0, 0}},           // beyond the fence
        {{3, 1, 3}, {0.707f, 0, 0.707f}},  // aslant
    };
    for (const auto& [from, side] : cases) {
        const CameraView view = Stage().StandingView(from);
        const std::string where = Format("from {0} {1} {2}", from.x, from.y, from.z);
        EXPECT_NEAR(view.eye.y, eyes, 0.001f) << where;
        const Vec3 flat(view.eye.x, 0, view.eye.z);
        // Within about 8 degrees of the expected side, compared on the floor plane so that the
        // height of the eyes plays no part.
        EXPECT_GT(glm::dot(glm::normalize(flat), side), 0.99f) << where;
        // The start at x 40 has to be brought in to 15 from the middle; the 0.001 is for rounding.
        EXPECT_LE(glm::length(flat), 15.001f) << where;
        // A step off the exhibit by at least 0.3 of its width, besides the walker's own shoulders.
        const Vec3 nearest = glm::clamp(flat, Vec3(-2, 0, -0.5f), Vec3(2, 0, 0.5f));
        // 1.2 is 0.3 of the width of 4, and 0.6 is for the shoulders: 1.8 in all from the nearest
        // side.
        EXPECT_GE(glm::distance(flat, nearest), 1.2f + 0.6f) << where;
        // The pose is handed to the projection, so the lens is tried where the walker would stand
        // while its own object stays put.
        const Quat rotation = LookRotation(view.look - view.eye);
        for (const float x : {-2, 2}) {
            for (const float y : {-0.5f, 0.5f}) {
                for (const float z : {-0.5f, 0.5f}) {
                    // The box is convex, so eight corners on the screen mean that all of it is.
                    // Depth counts too, since a point behind the lens can also project into the
                    // screen's range.
                    const Vec3 seen = lens.WorldToScreenPoint({x, y, z}, view.eye, rotation);
                    EXPECT_TRUE(seen.z > 0 && seen.x >= 0 && seen.y >= 0 && seen.x <= Screen::Width() &&
                                seen.y <= Screen::Height())
                        << where << ": a corner is at " << seen.x << " " << seen.y;
                }
            }
        }
    }
}

TEST_F(WalkingTest, TheWallsStandOnlyDuringAWalkAndTheWalkerKeepsItsDistance) {
    EXPECT_FALSE(WallsStand());
    EXPECT_FALSE(ObjectAt("Walkway/Stage").ActiveSelf());
    Enter("Cameras/WalkCamera", true);
    EXPECT_TRUE(WallsStand());
    EXPECT_TRUE(ObjectAt("Walkway/Stage").ActiveSelf()) << "the floor shows";
    const auto& walker = ComponentAt<TovraCamera>("Cameras/WalkCamera");
    // The view was at (0, 0, -20) before, and the walk begins at the standing view for that eye.
    // This is on the -z side, so facing the exhibit means looking along +z.
    EXPECT_NEAR(glm::distance(walker.Position(), Stage().StandingView({0, 0, -20}).eye), 0, 0.05f);
    EXPECT_GT((walker.Rotation() * Axes::Forward).z, 0.9f);

    // Held into the exhibit, the walker stops a step away, facing it; sideways it goes along at that
    // distance.
    HalvaneAction& forward = *RootContext::GetContainer().Resolve<ActionsManager>()->FindAction(
        TypeOf<FreeCameraKeys>(), "MoveForwardBack");
    HalvaneAction& aside = *RootContext::GetContainer().Resolve<ActionsManager>()->FindAction(
        TypeOf<FreeCameraKeys>(), "MoveLeftRight");
    const Vec3 start = walker.Position();
    Vec3 held{0};
    for (int frame = 0; frame < 240; ++frame) {
        // Into it, and a little aside: where it comes to the exhibit, it stays.
        if (frame <= 120) {
            // Both actions are invoked again before each frame's step, the way held keys would
            // act.
            forward.Invoke({1.0f});
            aside.Invoke({0.3f});
        }
        if (frame == 100) held = walker.Position();
        if (frame == 120) {
            // Twenty frames of pushing, with the 0.3 aside, may shift the walker by less than
            // 0.02.
            EXPECT_LT(glm::distance(walker.Position(), held), 0.02f) << "it held at the exhibit";
        }
        if (frame > 120) aside.Invoke({1.0f});
        Step();
        const Vec3 at = walker.Position();
        const Vec3 nearest = glm::clamp(at, Vec3(-2, -0.5f, -0.5f), Vec3(2, 0.5f, 0.5f));
        // Measured on the floor plane, because the eyes are higher than the exhibit and that
        // height would make up for standing too close. The assertion ends the test at the first
        // bad frame instead of repeating itself for the rest.
        ASSERT_GE(glm::distance(Vec2(at.x, at.z), Vec2(nearest.x, nearest.z)), 1.2f) << frame;
    }

    EXPECT_LT(std::abs(walker.Position().z), std::abs(start.z) - 1) << "it came nearer";
    EXPECT_GT(walker.Position().x, start.x + 1) << "and went along";

    Enter("Cameras/FlyCamera", false);
    EXPECT_FALSE(WallsStand());

    // A part shown since is kept off too.
    const float before = Stage().StandingView({10, 0, 0}).eye.x;
    // The bayonet inherits the exhibit's scale: its offset of 1 becomes 4 and its width 4, so the
    // far end moves from x 2 to x 6. It is shown before the new walk is entered, and the standing
    // view is asked for after that.
    ObjectAt("Exhibit/Bayonet").SetActive(true);
    Enter("Cameras/WalkCamera", true);
    EXPECT_GT(Stage().StandingView({10, 0, 0}).eye.x, before + 0.5f);
}

TEST_F(WalkingTest, TheOrbitToggleFollowsTheStateAndFliesBack) {
    Machine()->Transit<OrbitView>(&ComponentAt<TovraCamera>("Cameras/OrbitViewCamera"));
    // No frame is stepped since the transition, so the toggle has to follow it at once.
    EXPECT_TRUE(OrbitShown());
    Enter("Cameras/WalkCamera", true);
    EXPECT_FALSE(OrbitShown());

    ComponentAt<Toggle>("Orbit").SetIsOn(true);
    // The state changes as soon as the toggle is set, while the camera is still on its way; the 3
    // seconds below let it land.
    EXPECT_TRUE(Machine()->GetActiveState<OrbitView>());
    EXPECT_TRUE(CameraAnchorController::Instance->isMoving());
    StepSeconds(3);
    EXPECT_NEAR(
        glm::distance(ComponentAt<OrbitViewCamera>("Cameras/OrbitViewCamera").Position(), Vec3(0, 0, -20)), 0,
        0.05f);
}

}  // namespace
}  // namespace Zarn
