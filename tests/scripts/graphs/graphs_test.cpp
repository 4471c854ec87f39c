/*
 * Loads graph components into scenes with the services that they share, then checks what they
 * leave in those services: the cursor lock, the content states, the application's state machine
 * and the cameras. Several tests are about the edges of a graph's life, when it is disabled,
 * destroyed, enabled again or outlived by its scene. There a graph has to give back what it holds
 * and stop listening, because the services go on without it.
 */
#include "engine/ui/controls/toggle.h"
#include "framework/cameras/orbit_view_camera.h"
#include "scripts/graphs/content_state_graphs.h"
#include "scripts/graphs/orbit_view_graph.h"
#include "scripts/graphs/touch_graphs.h"
#include "support/graph_fixture.h"

// tests/journeys/navigation.journey plays the main paths; these are the ones that a visitor can't reach by
// tapping.
namespace Zarn {
namespace {

using testing::ElementsAre;

class GraphsTest : public GraphTest {
protected:
    // Puts the given objects on a canvas beside an orbit and a fly camera. The text is spliced
    // into a JSON list, so it has to be one or more objects separated by commas, without brackets.
    // Two frames run before it returns, so the tests see graphs that have already started.
    void LoadWithCameras(const std::string& objects) {
        LoadObjects(R"([{"name": "Events", "components": {"EventSystem": {}}},
            {"name": "Cameras", "components": {"TovraCameraRegistrator": {}}, "children": [
                {"name": "OrbitViewCamera", "position": [0, 0, -8], "components": {"OrbitViewCamera": {}}},
                {"name": "FlyCamera", "components": {"FlyCamera": {}}}]},
            {"name": "Canvas", "components": {"Canvas": {}}, "children": [)" +
                    objects + "]}]");
        Step(2);
    }

    static bool IsLocked() { return Resolve<CursorLocker>()->CursorLocked(); }
};

TEST_F(GraphsTest, AJoystickThatStopsMidPressGivesItsLocksBack) {
    // The joystick is stopped in two ways, first by disabling and then by destroying it, and both
    // have to free the cursor.
    for (const bool destroy : {false, true}) {
        LoadCanvas(R"([{"name": "VirtualJoystick", "template": "templates/weapon/joystick.tovra"}])");
        auto& host = ComponentAt<Nodra_VirtualJoystick_Component>("VirtualJoystick");
        auto& touches = ComponentAt<Nodra_HandleFreeTouch>("VirtualJoystick");
        DragTo(PointOf("ButtonUp"), PointOf("ButtonUp"));
        EXPECT_TRUE(IsLocked());
        // A touch by finger 1 comes on top of the button that is still pressed, so the joystick
        // has more than one input open when it stops.
        touches.OnToucheEvent({.fingerId = 1});

        destroy ? host.Destroy() : host.SetEnabled(false);
        Step();
        EXPECT_FALSE(IsLocked());

        // The releases that still come must not take another holder's lock.
        if (!destroy) host.SetEnabled(true);
        Resolve<CursorLocker>()->Lock();
        Lift();
        touches.OnToucheEvent({.fingerId = 1, .phase = TouchPhase::Ended});
        EXPECT_TRUE(IsLocked());
        // Gives back the lock taken above, so that the second pass starts with a free cursor.
        Resolve<CursorLocker>()->Unlock();
    }
}

TEST_F(GraphsTest, TheOrbitTouchGraphRecordsEachPhaseOfATouch) {
    LoadObjects(R"([{"name": "Touches", "components": {"Nodra_OrbitViewTouch_Component": {}}}])");
    Step();
    // The touches carry no delta, so the graph has to work it out from the touch before: the first
    // has none and gives 0, then 14 - 10 = 4 and 15 - 14 = 1.
    for (const Touch& touch : {Touch{.position = {10, 0}, .phase = TouchPhase::Began},
                               Touch{.position = {14, 0}, .phase = TouchPhase::Moved},
                               Touch{.position = {15, 0}, .phase = TouchPhase::Ended}}) {
        ComponentAt<Nodra_HandleFreeTouch>("Touches").OnToucheEvent(touch);
        const auto last =
            ComponentAt<Nodra_OrbitViewTouch_Component>("Touches").Get<&Nodra_OrbitViewTouch::lastTouch>();
        heard.push_back(Format("{0} {1}", last.Position.x, last.Delta.x));
    }
    EXPECT_THAT(heard, ElementsAre("10 0", "14 4", "15 1"));
}

TEST_F(GraphsTest, TheSwitcherFollowsAChangeAtOnceAndRealignsTwoFramesAfterItIsEnabled) {
    LoadCanvas(R"([{"name": "Master", "components": {"GraphMaster": {}}},
        {"name": "Host", "active": false, "components": {"NodraGraph_ContentStatesSwitcher_Component":
            {"Stage2016": "Current", "Stage2018": "Future", "DayToggle": "Day", "NightToggle": "Night"}}},
        {"$each": ["Current", "Future", "Day", "Night"], "$as": "name", "name": "$name", "components": {"Toggle": {}}}])");
    // Time gets the one option Day and no Night, so the Night toggle can follow only as the
    // opposite of Day.
    const auto states = Resolve<ContentStatesManager>();
    states->CreateState("Stage")->AddSubstate("Current");
    const auto day = states->CreateState("Time")->AddSubstate("Day");
    day->SetActive(true);
    // The host starts inactive so that the states exist before the switcher runs. Three frames
    // take it past its delayed realignment, and the recording begins with settled toggles.
    ObjectAt("Host").SetActive(true);
    Step(3);
    for (const char* name : {"Day", "Night"}) Record(ComponentAt<Toggle>(name).onValueChanged, name);

    // No frame runs between the change and the check, so the switcher has to pass the change on
    // within this call.
    day->SetActive(false);
    EXPECT_THAT(TakeHeard(), ElementsAre("Day False", "Night True"));

    ObjectAt("Host").SetActive(false);
    // Both toggles are turned to the wrong side while the host is off, without a notification, so
    // nothing is recorded yet. Day is still inactive in the manager, and the switcher has to bring
    // the toggles back to that: silent in the first frame, corrected in the second.
    ComponentAt<Toggle>("Day").SetIsOnWithoutNotify(true);
    ComponentAt<Toggle>("Night").SetIsOnWithoutNotify(false);
    ObjectAt("Host").SetActive(true);
    Step();
    EXPECT_THAT(heard, testing::IsEmpty());
    Step();
    EXPECT_THAT(heard, ElementsAre("Night True", "Day False"));
}

TEST_F(GraphsTest, WithoutAViewPointTheCameraStaysAndThePanelsStillSwap) {
    LoadWithCameras(R"({"name": "MapPanel", "template": "templates/ui/button.tovra",
                        "components": {"NodraGraph_TeleportToObject_Component": {}}})");
    // Taken before the tap, because the scene gives the fly camera no position of its own. Finding
    // it here afterwards shows that it took over the place of the orbit camera.
    const Vec3 before = ObjectAt("OrbitViewCamera").Position();
    Tap("MapPanel");
    EXPECT_EQ(log.Take("has no ViewPoint"), 1);
    EXPECT_TRUE(ObjectAt("FlyCamera").ActiveSelf());
    EXPECT_EQ(ObjectAt("FlyCamera").Position(), before);
    EXPECT_FALSE(ObjectAt("MapPanel").ActiveSelf());
}

TEST_F(GraphsTest, AFlyGraphStartsTheSceneInItsModeByDefault) {
    LoadWithCameras(
        R"({"name": "Fly", "components": {"Toggle": {}, "NodraGraph_NavigationFly_Component": {}}})");
    // Nothing was tapped and the scene doesn't set the toggle, so both results come from the
    // graph's own start.
    EXPECT_TRUE(ObjectAt("FlyCamera").ActiveSelf());
    EXPECT_TRUE(ComponentAt<Toggle>("Fly").IsOn());
}

TEST_F(GraphsTest, TheOrbitGraphOutlivesItsSceneButHearsNothingMore) {
    LoadWithCameras(
        R"({"name": "Orbit", "components": {"NodraGraph_OrbitView_Component": {"TargetPosition": [1, 2, 3]}}})");
    const auto machine = Resolve<ApplicationFSM>();
    EXPECT_TRUE(machine->GetActiveState<ApplicationStates::OrbitView>());
    EXPECT_EQ(ComponentAt<OrbitViewCamera>("OrbitViewCamera").Target(), Vec3(1, 2, 3));

    // The graph can still be reached through Instance and keeps its values, but its handler has to
    // be off the state machine. Otherwise the next change of state would call a graph whose scene
    // objects are gone.
    LoadObjects("[]");
    EXPECT_EQ((*NodraGraph_OrbitView::Instance)->TargetPosition, Vec3(1, 2, 3));
    EXPECT_FALSE(machine->OnStateActivated.HasHandlers());
}

}  // namespace
}  // namespace Zarn
