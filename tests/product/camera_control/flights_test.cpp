/*
 * Checks camera flights from outside: a test gives CameraAnchorController a goal or clicks a
 * button, steps frames, then reads which rig holds the main camera and where its eye is. The
 * "Movement Camera" rig shows the view during a flight, and the orbit rig takes over the goal at
 * its end. The controller is one shared instance, so a test lets one flight land with
 * SecondsToLand() before it judges the next.
 */
#include "app/modules.h"
#include "framework/cameras/orbit_view_camera.h"
#include "framework/di/root_context.h"
#include "product/camera_control/camera_buttons.h"
#include "support/product_fixture.h"

namespace Zarn {
namespace {

class FlightsTest : public EngineTest {
protected:
    FlightsTest() {
        RegisterApplication();
        // The orbit rig starts at z -20, and the goals are measured from there: {25, 0, -20} is 25
        // away, {100, 0, -20} is 100.
        LoadObjects(R"([
            {"name": "Root", "components": {"RootContext": {}}},
            {"name": "Cameras", "template": "templates/weapon/camera_rig.tovra",
             "overrides": {"OrbitViewCamera": {"position": [0, 0, -20]}}},
            {"name": "Buttons", "components": {"BackToWeaponMove": {}, "OrbitFlySwitch": {}, "Toggle": {}}}])");
        Step(3);
    }

    static CameraAnchorController& Flights() { return *CameraAnchorController::Instance; }
    static std::string Viewer() { return Camera::Main()->Object().Parent()->Name(); }
    static Vec3 Eye() { return Camera::Main()->Object().Position(); }

    // Counts frames and gives up after 600, so a flight that never ends cannot hang the test. With
    // nothing moving it returns 0.
    double SecondsToLand() {
        int frames = 0;
        for (; Flights().isMoving() && frames < 600; ++frames) Step();
        return frames * FrameSeconds;
    }
};

TEST_F(FlightsTest, AFlightLastsByItsDistanceAndHandsTheGoalToTheOrbitCamera) {
    Flights().SetPosition({25, 0, -20}, {25, 0, -12});
    // This goal comes during the first flight and changes nothing: the eye still passes x 12.5,
    // half of 25, and lands at the first goal.
    Flights().SetPosition({0, 9, 0}, {0, 0, 0});
    Step(46);
    EXPECT_EQ(Viewer(), "Movement Camera");
    EXPECT_NEAR(Eye().x, 12.5f, 0.01f);
    EXPECT_FALSE(ComponentAt<Toggle>("Buttons").Interactable());

    EXPECT_NEAR(SecondsToLand(), 0.75, 0.03);
    Step(30);
    EXPECT_EQ(Viewer(), "OrbitViewCamera");
    EXPECT_LT(glm::distance(Eye(), Vec3(25, 0, -20)), 0.001f);
    EXPECT_EQ(ComponentAt<OrbitViewCamera>("OrbitViewCamera").Target(), Vec3(25, 0, -12));
    EXPECT_TRUE(ComponentAt<Toggle>("Buttons").Interactable());
}

TEST_F(FlightsTest, AFlightCanBeHeldAndRetimed) {
    Flights().SetPosition({100, 0, -20}, {100, 0, -12});
    EXPECT_FLOAT_EQ(Flights().currentAnimationTime(), 2.5f);
    Flights().SetIsMoving(false);
    // Longer than the whole 2.5 s flight, so an eye still at x 0 shows that held time does not
    // count.
    StepSeconds(3);
    EXPECT_NEAR(Eye().x, 0, 0.001f);
    Flights().SetIsMoving(true);
    Flights().SetCurrentAnimationTime(1);
    EXPECT_NEAR(SecondsToLand(), 1, 0.03);
}

TEST_F(FlightsTest, TheWayBackEndsAtAComfortableDistance) {
    auto& back = ComponentAt<BackToWeaponMove>("Buttons");
    // A start at 20 comes in to 8.44, one at 2 backs off to 7.63, and 8 stays.
    for (const auto& [from, to] : {std::pair{20.0f, 8.44f}, {2.0f, 7.63f}, {8.0f, 8.0f}}) {
        Flights().SetPosition({from, 0, 0}, {from, 0, 5});
        SecondsToLand();
        back.ClickButton();
        SecondsToLand();
        EXPECT_NEAR(Eye().x, to, 0.01f);
        EXPECT_NEAR(Camera::Main()->Object().Forward().x, -1, 0.001f);
    }
    // The last flight has landed, so isMoving() could only be true below if the locked button had
    // started another.
    RootContext::GetContainer().Resolve<UISettings>()->SetUiLocked(true);
    back.ClickButton();
    EXPECT_FALSE(Flights().isMoving());
}

TEST_F(FlightsTest, SwitchingToTheFlyCameraIsImmediateAndBackTakesAFlight) {
    auto& button = ComponentAt<OrbitFlySwitch>("Buttons");
    button.OnClick();
    EXPECT_EQ(Viewer(), "FlyCamera");
    EXPECT_NEAR(Eye().z, -20, 0.001f);

    button.OnClick();
    // A second click during the flight back does not turn it round.
    button.OnClick();
    EXPECT_NEAR(SecondsToLand(), 0.5, 0.05);
    EXPECT_EQ(Viewer(), "OrbitViewCamera");
}

TEST_F(FlightsTest, WithoutAnOrbitCameraNothingBreaks) {
    LoadObjects(R"([{"name": "Movement", "active": false},
                    {"name": "Root", "components": {"CameraAnchorController": {"MovementCamera": "Movement"}}}])");
    Step(3);
    EXPECT_FALSE(Flights().SwitchCameras());
    Flights().SetPosition({1, 0, 0}, {0, 0, 0});
    SecondsToLand();
    EXPECT_FALSE(ObjectAt("Movement").ActiveSelf());
}

using WayBack = ProductTest;

TEST_F(WayBack, IsReportedOnlyWhereTheSceneNamesItsWeapon) {
    RestartOnAndroid();
    // The text is spliced in behind BackToWeaponMove, hence its leading comma.
    for (const char* identifier : {R"(, "TaWeaponID": {"id": "pm"})", ""}) {
        LoadScreen(Format(R"([{{"name": "Cameras", "template": "templates/weapon/camera_rig.tovra"}},
                              {{"name": "Back", "components": {{"BackToWeaponMove": {{}}{0}}}}}])",
                          identifier));
        ComponentAt<BackToWeaponMove>("Back").ClickButton();
        EXPECT_TRUE(CameraAnchorController::Instance->isMoving());
    }
    // Both clicks start a flight, yet there is one record, with the first screen's id.
    EXPECT_THAT(TakeJournal(),
                testing::ElementsAre(R"({"event":"WeaponEventCommon","parameters":{"back2object":"pm"}})"));
}

}  // namespace
}  // namespace Zarn
