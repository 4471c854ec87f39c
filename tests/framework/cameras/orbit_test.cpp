/*
 * Checks how the camera manager keeps one camera active, and how the orbiting cameras turn, move
 * and keep their distance. Some tests send actions, which need the cursor lock, and others call
 * the camera or its mechanic directly, which does not. Without smoothing a call takes effect at
 * once; with it, the camera moves only as frames are stepped.
 */
#include "framework/cameras/camera_input.h"
#include "framework/cameras/interactive_cameras.h"
#include "support/camera_fixture.h"

namespace Halvane {
namespace {

using Mechanic = OrbitViewCameraMechanicImplementation;
using Cameras = CameraTest;

// Pieces of JSON for CameraObject: a place 20 behind the origin, and a component that turns
// smoothing on.
constexpr const char* Behind = R"("position": [0, 0, -20])";
constexpr const char* Smooth = R"({"SmoothFilterSettings": {}})";

TEST_F(Cameras, ExactlyOneIsActiveAndNoneOutlivesItsScene) {
    LoadCameras(CameraObject("OrbitViewCamera", Behind) + "," +
                CameraObject("FlyCamera", R"("active": false)"));
    const auto manager = Resolve<CameraManager>();
    HalvaneCamera* orbit = manager->FindCameraByName("OrbitViewCamera");
    HalvaneCamera* fly = manager->FindCameraByName("FlyCamera");
    EXPECT_EQ(manager->ActiveCamera(), orbit);
    EXPECT_FALSE(fly->Active());

    manager->Switch(fly, true);
    // The camera switched to takes over the place of the one before it.
    EXPECT_THAT(fly->Position(), IsAt(0, 0, -20));
    EXPECT_FALSE(orbit->Active());
    std::vector<HalvaneCamera*> rendered;
    // The camera is known already; registering it again must not make it render twice in a frame.
    manager->RegisterCamera(*fly);
    manager->OnPostRender.Subscribe(manager.get(),
                                    [&](HalvaneCamera& camera) { rendered.push_back(&camera); });
    Step();
    EXPECT_THAT(rendered, testing::ElementsAre(fly));

    orbit->SetActive(true);
    EXPECT_FALSE(fly->Active());
    ObjectAt("OrbitViewCamera").Destroy();
    Step();
    // When the active camera is destroyed, no other takes its place, and a later Switch has to
    // work without a camera to switch from.
    EXPECT_EQ(manager->ActiveCamera(), nullptr);
    manager->Switch(fly, true);
    LoadObjects("[]");
    EXPECT_TRUE(manager->Cameras().empty());
    EXPECT_EQ(manager->ActiveCamera(), nullptr);
}

TEST_F(Cameras, ActionsNeedTheCursorLockAndOneThatIsHeldAlreadyCounts) {
    LoadCameras(CameraObject("OrbitViewCamera", Behind) + "," + CameraObject("AssemblyCamera", Behind));
    auto& orbit = ComponentAt<OrbitViewCamera>("OrbitViewCamera");
    auto& assembly = ComponentAt<AssemblyCamera>("AssemblyCamera");
    EXPECT_TRUE(dynamic_cast<AssemblyCameraMechanic*>(&assembly.CameraMechanic()));
    Act<Mechanic>("RotateLeftRight", {45.0f});
    EXPECT_THAT(orbit.Position(), IsAt(0, 0, -20));

    // The lock is taken before the second camera becomes active, so that camera has to notice a
    // lock that is already held.
    Resolve<CursorLocker>()->Lock();
    assembly.SetActive(true);
    Act<Mechanic>("RotateLeftRight", {45.0f});
    // Both cameras started at the same place, but the action moves only the active one. Turning by
    // 45 takes it 90 degrees around the origin, still facing it.
    EXPECT_THAT(orbit.Position(), IsAt(0, 0, -20));
    EXPECT_THAT(assembly.Position(), IsAt(-20, 0, 0));
    EXPECT_THAT(assembly.Rotation() * Axes::Forward, IsAt(1, 0, 0));
}

TEST_F(Cameras, TheInputAdapterIsGatedByTheCursorLock) {
    const auto input = Resolve<CameraInput>();
    std::string did;
    input->AddAxisHandler("Vertical", {input.get(), [&](float) { did += "axis "; }});
    input->AddButtonUpDownHandler(KeyCode::W, {input.get(), [&] { did += "up "; }},
                                  {input.get(), [&] { did += "down "; }});
    input->Activate();
    // The first round runs without the lock and must record nothing. The lock is taken at its end,
    // so the same key press is heard in the second.
    for (const char* wanted : {"", "down axis up "}) {
        InputFeed::Key(KeyCode::W, true);
        InputFeed::Key(KeyCode::W, false);
        Step(2);
        EXPECT_EQ(did, wanted);
        Resolve<CursorLocker>()->Lock();
    }
}

TEST_F(Cameras, TheOrbitKeepsToItsLimits) {
    LoadCameras(CameraObject("OrbitViewCamera", R"("position": [0, -5, -20])"));
    auto& camera = ComponentAt<OrbitViewCamera>("OrbitViewCamera");
    OrbitViewCameraMechanic& mechanic = camera.CameraMechanic();
    camera.SetTarget({0, -5, 0});
    EXPECT_THAT(camera.Position(), IsAt(0, -5, -20));
    camera.SetTarget({0, 0, 0});
    // The camera moves along with its target, keeping its angle and its distance of 20.
    EXPECT_THAT(camera.Position(), IsAt(0, 0, -20));

    mechanic.RotateUpDown(-50);
    EXPECT_NEAR(CameraHelpers::Pitch(camera.Rotation()), -80, 0.01f);
    // An equal turn back leaves the view level, so the moves below change z alone.
    mechanic.RotateUpDown(50);
    mechanic.MoveForwardBack(1);
    EXPECT_THAT(camera.Position(), IsAt(0, 0, -10));
    mechanic.MoveForwardBack(1);
    // Each move covers 10, so the second would end on the target itself; the minimum distance of 1
    // stops it.
    EXPECT_THAT(camera.Position(), IsAt(0, 0, -1));

    camera.SetDistance(-1);
    EXPECT_EQ(log.Take("negative distance"), 1);
    // The negative distance is not just raised to the minimum of 1: the camera ends up 50 away.
    EXPECT_THAT(camera.Position(), IsAt(0, 0, -50));
    camera.SetExternalSettings({{.minDistance = 0, .maxDistance = 20}});
    camera.SetDistance(0.005f);
    // Even with a minimum of 0 in the settings, a distance of 0.01 remains. On the target itself
    // there would be no direction to look in.
    EXPECT_NEAR(mechanic.Distance(), 0.01f, 1e-6f);
}

// Two awkward places: on the target, where the direction to it has no length, and straight above
// it, where the view is parallel to the up axis. The camera must end 1 above the target, looking
// down, without invalid numbers.
TEST_F(Cameras, TheOrbitSurvivesStandingOnItsTargetAndOverIt) {
    LoadCameras(CameraObject(
        "OrbitViewCamera", R"("position": [0, 0, 0])",
        Smooth + std::string(R"(, {"OrbitViewCameraSettings": {"settings": {"yMaxLimit": 90}}})")));
    auto& camera = ComponentAt<OrbitViewCamera>("OrbitViewCamera");
    Step();
    camera.SetTarget({0, 0, 0});
    camera.CameraMechanic().RotateUpDown(-100);
    camera.CameraMechanic().RotateLeftRight(10);
    StepSeconds(2);
    EXPECT_THAT(camera.Position(), IsAt(0, 1, 0));
    EXPECT_THAT(camera.Rotation() * Axes::Forward, IsAt(0, -1, 0));
}

TEST_F(Cameras, TheSmoothedOrbitSwingsAroundItsTarget) {
    LoadCameras(CameraObject("OrbitViewCamera", Behind, Smooth));
    auto& camera = ComponentAt<OrbitViewCamera>("OrbitViewCamera");
    camera.RotateLeftRight(50);
    camera.CameraMechanic().MoveForwardBack(1);
    // Nothing moves until a frame is stepped.
    EXPECT_THAT(camera.Position(), IsAt(0, 0, -20));
    engine->Step(0.01, false);
    // Angle and distance advance by the same share: 15 is three tenths of 50, and 17 is three
    // tenths of the way from 20 to 10.
    EXPECT_NEAR(CameraHelpers::Yaw(camera.Rotation()), 15, 0.01f);
    EXPECT_NEAR(glm::length(camera.Position()), 17, 0.001f);
}

TEST_F(Cameras, ThePanoramaTurnsOnTheSpot) {
    LoadCameras(CameraObject("PanoramicCamera", Behind,
                             R"({"OrbitViewCameraSettings": {"settings": {"minDistance": 0.01}}})"));
    auto& camera = ComponentAt<PanoramicCamera>("PanoramicCamera");
    camera.Teleport({1, 2, 3}, AngleAxis(0, Axes::Up));
    // The panorama is an orbit around a point only 0.01 ahead, and Teleport moves that point along
    // with the camera.
    EXPECT_THAT(camera.Target(), IsAt(1, 2, 3.01f));
    Resolve<CursorLocker>()->Lock();
    Act<Mechanic>("RotateLeftRight", {45.0f});
    // A quarter turn at that radius shifts the camera by about 0.014, within the tolerance, so it
    // seems to turn on the spot.
    EXPECT_THAT(camera.Position(), IsAt(1, 2, 3, 0.02f));
    EXPECT_NEAR(CameraHelpers::Yaw(camera.Rotation()), 90, 0.1f);
}

}  // namespace
}  // namespace Halvane
