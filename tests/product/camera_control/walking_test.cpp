#include "product/camera_control/walking.h"

#include "app/modules.h"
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
    static bool WallsStand() { return ObjectAt("Walkway/Fence").ActiveSelf(); }
    static bool OrbitShown() { return ComponentAt<Toggle>("Orbit").IsOn(); }

    void Enter(const char* camera, bool walk) {
        const auto machine = Machine();
        machine->Transit<Navigation>();
        auto* tovra = &ComponentAt<TovraCamera>(camera);
        walk ? machine->Transit<Navigation::Walk>(tovra) : machine->Transit<Navigation::Fly>(tovra);
        Step();
    }
};

TEST_F(WalkingTest, AWalkStartsOnTheFloorOutsideTheExhibitAndInsideTheFence) {
    // The floor lies below the exhibit's foot by 0.06 of its size, and the eyes 2 above it.
    const float eyes = -0.5f - 0.06f * 4 + 2;
    EXPECT_NEAR(Stage().FloorHeight(), -0.74f, 0.001f);
    const struct {
        Vec3 from, start;
    } cases[] = {
        {{0, 5, -8}, {0, eyes, -8}},      // only steps down
        {{0, 3, 0.2f}, {0, eyes, 1.5f}},  // out of the exhibit by its nearest side, with a unit to spare
        {{-1.9f, 0, 0}, {-3, eyes, 0}},
        {{40, 0, 0}, {15, eyes, 0}},  // inside the fence, a unit from it
    };
    for (const auto& [from, start] : cases) {
        const Vec3 got = Stage().StartingPoint(from);
        EXPECT_NEAR(glm::distance(got, start), 0, 0.001f) << from.x << " " << from.y << " " << from.z;
    }
}

TEST_F(WalkingTest, TheWallsStandOnlyDuringAWalkAndTheWalkerFacesTheExhibit) {
    EXPECT_FALSE(WallsStand());
    Enter("Cameras/WalkCamera", true);
    EXPECT_TRUE(WallsStand());
    const auto& walker = ComponentAt<TovraCamera>("Cameras/WalkCamera");
    EXPECT_NEAR(glm::distance(walker.Position(), Stage().StartingPoint({0, 0, -20})), 0, 0.05f);
    EXPECT_GT((walker.Rotation() * Axes::Forward).z, 0.9f);

    Enter("Cameras/FlyCamera", false);
    EXPECT_FALSE(WallsStand());

    // A part shown since is walked round too.
    EXPECT_NEAR(Stage().StartingPoint({6.2f, 0, 0.3f}).x, 6.2f, 0.001f);
    ObjectAt("Exhibit/Bayonet").SetActive(true);
    Enter("Cameras/WalkCamera", true);
    EXPECT_NEAR(Stage().StartingPoint({6.2f, 0, 0.3f}).x, 7, 0.001f);
}

TEST_F(WalkingTest, TheOrbitToggleFollowsTheStateAndFliesBack) {
    Machine()->Transit<OrbitView>(&ComponentAt<TovraCamera>("Cameras/OrbitViewCamera"));
    EXPECT_TRUE(OrbitShown());
    Enter("Cameras/WalkCamera", true);
    EXPECT_FALSE(OrbitShown());

    ComponentAt<Toggle>("Orbit").SetIsOn(true);
    EXPECT_TRUE(Machine()->GetActiveState<OrbitView>());
    EXPECT_TRUE(CameraAnchorController::Instance->isMoving());
    StepSeconds(3);
    EXPECT_NEAR(
        glm::distance(ComponentAt<OrbitViewCamera>("Cameras/OrbitViewCamera").Position(), Vec3(0, 0, -20)), 0,
        0.05f);
}

}  // namespace
}  // namespace Zarn
