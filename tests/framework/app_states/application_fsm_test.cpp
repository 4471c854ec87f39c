/*
 * Takes the application from its start through navigation, flight and an orbit view and back,
 * checking the active camera and its position after the moves. The cameras and the hook must be in
 * the scene before the first transition.
 */
#include "framework/app_states/application_fsm.h"

#include "support/camera_fixture.h"

namespace Halvane {
namespace {

using namespace ApplicationStates;
using AppStates = CameraTest;

struct FlightCounter final : FSMStateHook<Navigation::Fly> {
    void AppStateActivated(Navigation::Fly&) override { seen += '+'; }
    void AppStateDeactivated(Navigation::Fly&) override { seen += '-'; }

    std::string seen;
};

TEST_F(AppStates, ComingBackToNavigationBringsBackTheFlightAndItsCamera) {
    LoadCameras(CameraObject("OrbitViewCamera", R"("position": [0, 0, -20])") + "," +
                CameraObject("FlyCamera", R"("position": [9, 9, 9])"));
    const auto cameras = Resolve<CameraManager>();
    HalvaneCamera* orbit = cameras->FindCameraByName("OrbitViewCamera");
    HalvaneCamera* fly = cameras->FindCameraByName("FlyCamera");
    const auto machine = Resolve<ApplicationFSM>();
    const FlightCounter& flights = ObjectAt("Cameras").AddComponent<FlightCounter>();
    EXPECT_TRUE(machine->GetActiveState<Start>());

    machine->Transit<Navigation>();
    EXPECT_TRUE(machine->GetActiveState<Navigation::Empty>());
    machine->Transit<Navigation::Fly>(fly);
    // The flying camera leaves its own place at 9, 9, 9 and starts where the orbit camera stood.
    EXPECT_THAT(fly->Position(), IsAt(0, 0, -20));
    fly->Teleport({1, 2, 3}, fly->Rotation());

    machine->Transit<OrbitView>(orbit);
    // The flying camera does not fit this state, so the orbit camera stays active and in place.
    machine->Transit<OrbitView>(fly);
    EXPECT_EQ(cameras->ActiveCamera(), orbit);
    EXPECT_THAT(orbit->Position(), IsAt(0, 0, -20));

    // The first time this led to Empty; now it returns to the flight and the camera it was left
    // with.
    machine->Transit<Navigation>();
    EXPECT_EQ(cameras->ActiveCamera(), fly);
    EXPECT_THAT(fly->Position(), IsAt(1, 2, 3));
    // Entered, left for the orbit view, entered again.
    EXPECT_EQ(flights.seen, "+-+");

    LifetimeExternalControll::Reset();
    EXPECT_TRUE(Resolve<ApplicationFSM>()->GetActiveState<Start>());
}

}  // namespace
}  // namespace Halvane
