/*
 * Checks how a scene follows its content state, by day and by night, and how named signals open
 * and close a panel. One scene serves all the tests: two cameras, a shield and a drum that a state
 * can hide, a weapon with an X-ray view, and a GUI with two signal actions. Send() hands a state
 * index to the lighting and to the hiding component, and the tests then read the cameras,
 * backdrops and objects back.
 */
#include "product/info_mode/scene_states.h"

#include "app/modules.h"
#include "engine/graph_runtime/standard_nodes.h"
#include "engine/render/backdrop.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "framework/info_markers/info_marker.h"
#include "product/info_mode/x_rays.h"
#include "support/product_fixture.h"

namespace Zarn {
namespace {

/// Two cameras with backdrops, one inactive, and the receivers that a weapon scene's content states drive.
class SceneStates : public EngineTest {
protected:
    // Classes are registered before the JSON that names them is loaded. The $each makes Camera0
    // active and Camera1 inactive. A "#2" marks a second component of the same class on one
    // object, which the receiver's targets use as well.
    SceneStates() {
        RegisterApplication();
        LoadObjects(R"([
            {"name": "Cameras", "children": [
                {"$each": [true, false], "$as": "on", "name": "Camera${onIndex}", "active": "$on",
                 "components": {"Camera": {}},
                 "children": [{"name": "Plane", "components": {"Backdrop": {"centerColor": "#202020", "edgeColor": "#101010"}}}]}]},
            {"name": "Shield"},
            {"name": "Drum", "components": {"MeshRenderer": {}, "InfoMarkerPimoBehImpl": {"type": "part"}},
             "children": [{"name": "Round"}]},
            {"name": "Weapon", "components": {"InfoModeXRaysToggle": {"OrbitViewCameraObject": "Cameras/Camera0",
                "FlyCameraObject": "Cameras/Camera1", "ColorToSet": "#000080", "DayColorToSet": "#0000FF"}}},
            {"name": "States", "components": {
                "HallLight": {"cameras": "Cameras", "dayExposure": 1.5, "dayAmbient": 2, "dayCenter": "#808080"},
                "HideInState": {"state": 1, "hidden": ["Shield"], "meshes": ["Drum"]}}},
            {"name": "GUI", "components": {
                "SignalReceiver": {"OnReceiveSignal": [{"target": ".:SignalAction", "method": "Receive"},
                                                       {"target": ".:SignalAction#2", "method": "Receive"}]},
                "SignalAction": {"signal": "Open InfoPanel", "action": {"target": "InfoPanel", "method": "SetActive", "argument": true}},
                "SignalAction#2": {"signal": "Close InfoPanel", "action": {"target": "InfoPanel", "method": "SetActive", "argument": false}}},
             "children": [{"name": "InfoPanel", "active": false}]}])");
        // One frame, so that the components have started before a test sends them anything.
        Step();
    }

    // Calls the two receivers directly, lighting first, in place of whatever changes the state in
    // the running program.
    static void Send(int index) {
        ComponentAt<HallLight>("States").OnStateChanged(index);
        ComponentAt<HideInState>("States").OnStateChanged(index);
    }
};

TEST_F(SceneStates, DayLightsEveryCameraAndAnyOtherStateBringsBackTheNight) {
    // Index 1 is day, and hides what the second stage lacks: the shield, and the drum's own mesh but not what
    // hangs on it. -2 comes before the states are known, -1 with none.
    const struct {
        int index;
        float exposure;
        bool shield;
    } cases[] = {{-2, 1, true}, {1, 1.5f, false}, {0, 1, true}, {1, 1.5f, false}, {-1, 1, true}};
    // The order matters: day comes twice with a night after each, so the night values must outlive
    // more than one change. The first case, -2, must leave the scene as it was loaded.
    for (const auto& [index, exposure, shield] : cases) {
        Send(index);
        for (const char* camera : {"Camera0", "Camera1"}) {
            // The inactive camera has to follow too, or it would show the wrong light once it is
            // switched on.
            EXPECT_EQ(ComponentAt<Camera>(camera).exposure, exposure) << index << camera;
            // An expected exposure above 1 stands for day in this row and in the colours below.
            EXPECT_EQ(ComponentAt<Camera>(camera).ambient, exposure > 1 ? 2 : 1) << index;
            const Backdrop& plane = ComponentAt<Backdrop>(std::string(camera) + "/Plane");
            EXPECT_EQ(plane.centerColor.r, exposure > 1 ? 0x80 / 255.0f : 0x20 / 255.0f) << index;
            // The scene gives a dayCenter but no edge colour for the day, so 0.17 is the
            // component's own default. At night the #10 of the backdrop returns.
            EXPECT_EQ(plane.edgeColor.r, exposure > 1 ? 0.17f : 0x10 / 255.0f) << index;
        }
        EXPECT_EQ(ObjectAt("Shield").ActiveSelf(), shield) << index;
        EXPECT_EQ(ComponentAt<MeshRenderer>("Drum").Enabled(), shield) << index;
        // Nor is it labelled while unseen.
        EXPECT_EQ(ComponentAt<InfoMarkerPimoBehImpl>("Drum").Enabled(), shield) << index;
        // The drum loses its renderer and its marker but stays active itself, since switching off
        // the object would take the round with it.
        EXPECT_TRUE(ObjectAt("Drum/Round").ActiveSelf()) << index;
    }
}

TEST_F(SceneStates, TheXRayViewIsLighterByDayWhetherItWasOnBeforeOrComesOnAfter) {
    auto& xRays = ComponentAt<InfoModeXRaysToggle>("Weapon");
    // The blue channel is enough to tell the two colours apart: #000080 gives 0x80 / 255, #0000FF
    // gives 1.
    const auto backgrounds = [] {
        return std::pair(ComponentAt<Camera>("Camera0").backgroundColor.b,
                         ComponentAt<Camera>("Camera1").backgroundColor.b);
    };
    xRays.SetXRay();
    EXPECT_EQ(backgrounds(), std::pair(0x80 / 255.0f, 0x80 / 255.0f));
    // Day arrives while the view is on. No call goes to xRays here, so the new colour has to reach
    // it through the state receivers.
    Send(1);
    EXPECT_EQ(backgrounds(), std::pair(1.0f, 1.0f));
    xRays.SetNormal();
    // Now the other order: the view comes on when it is already day.
    xRays.SetXRay();
    EXPECT_EQ(backgrounds(), std::pair(1.0f, 1.0f));
    // Night falls with the view still on, and the darker colour must come back at once.
    Send(0);
    EXPECT_EQ(backgrounds(), std::pair(0x80 / 255.0f, 0x80 / 255.0f));
}

TEST_F(SceneStates, ASignalDoesOnlyWhatItsActionsAreNamedFor) {
    // The order matters, as each signal starts from the panel the last one left. "Open
    // ItemPinPanel" names another panel and leaves this one open, and "Open infopanel" differs in
    // case alone and leaves it closed.
    for (const auto& [signal, shown] : {std::pair("Open InfoPanel", true),
                                        {"Open ItemPinPanel", true},
                                        {"Close InfoPanel", false},
                                        {"Open infopanel", false}}) {
        SignalReceiver::Send(ObjectAt("GUI"), signal);
        EXPECT_EQ(ObjectAt("GUI/InfoPanel").ActiveSelf(), shown) << signal;
    }
}

}  // namespace
}  // namespace Zarn
