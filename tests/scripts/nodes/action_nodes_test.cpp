/*
 * Calls action nodes directly, as a graph would through their sockets, and reads their effect from
 * recorded events, the log and the shared services. Nodes made with Attached can reach the state
 * machine, the cameras and the content states; one test makes them without that, to see that they
 * report it and stay harmless. Wrong input is expected to leave a log message and the state as it
 * was. The last test swaps the media services for a recorder, so that shares can be read back.
 */
#include "scripts/nodes/action_nodes.h"

#include "engine/device/media_services.h"
#include "framework/io/file.h"
#include "product/sharing/sharing.h"
#include "scripts/nodes/app_state_nodes.h"
#include "scripts/nodes/camera_nodes.h"
#include "scripts/nodes/content_state_nodes.h"
#include "scripts/nodes/mouse_nodes.h"
#include "scripts/nodes/screenshot_nodes.h"
#include "support/graph_fixture.h"

namespace Zarn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ActionNodesTest : public GraphTest {
protected:
    // The frame after the load lets the cameras of the rig start before a node looks for them.
    void LoadCameras() {
        LoadObjects(R"([{"name": "Cameras", "template": "templates/weapon/camera_rig.tovra"}])");
        Step();
    }
};

TEST_F(ActionNodesTest, StateNodesReportOnlyTheirOwnStateAndOnlyUntilDetached) {
    LoadCameras();
    auto& navigation = Attached<NodraAct_NavigationState>();
    auto& fly = Attached<NodraAct_NavigationFlyState>();
    auto& orbit = Attached<NodraAct_OrbitViewState>();
    Record(navigation.OnActivate, "+navigation");
    Record(fly.OnActivate, "+fly");
    Record(fly.OnDeactivate, "-fly");
    Record(orbit.OnDeactivate, "-orbit");

    orbit.Activate(ObjectAt("OrbitViewCamera"));
    navigation.Activate();
    // Activating the state that is already active reports nothing, so "+navigation" is expected
    // once.
    navigation.Activate();
    // Neither null nor an object without a camera may change the mode. Each leaves one message,
    // and "+fly" must not be heard.
    fly.Activate(nullptr);
    fly.Activate(ObjectAt("Cameras"));
    EXPECT_EQ(log.Take("was given no object") + log.Take("Object Cameras must have component TovraCamera"),
              2);
    EXPECT_THAT(TakeHeard(), ElementsAre("-orbit", "+navigation"));

    fly.Activate(ObjectAt("FlyCamera"));
    EXPECT_EQ(Attached<NodraAct_GetActiveCamera>().In()->Name(), "FlyCamera");
    // The component sits on a child of the camera object, so the two nodes lead to different
    // objects: FlyCamera and the Camera below it.
    EXPECT_EQ(Attached<NodraAct_GetActiveCameraComponent>().In()->Object().Path(),
              "Cameras/FlyCamera/Camera");
    // The next activation leaves the fly state, but the node is detached by then, so "-fly" must
    // not follow "+fly".
    fly.Detach();
    orbit.Activate(ObjectAt("OrbitViewCamera"));
    EXPECT_THAT(heard, ElementsAre("+fly"));
}

TEST_F(ActionNodesTest, CamerasAreFoundByNameUnlessGivenAndCanBeTeleported) {
    LoadCameras();
    auto& find = Attached<NodraAct_HalvaneCameraInitializer>();
    NodraAct_CameraTeleport teleport;
    Ref<SceneObject> camera;
    // Names are compared with their case, so this finds nothing and the reference stays empty for
    // the failed teleport below.
    find.In(camera, "flycamera");
    EXPECT_EQ(log.Take("Camera with name 'flycamera' not registered"), 1);
    teleport.In(camera, {1, 2, 3}, Quat());
    EXPECT_FALSE(teleport.Success());
    EXPECT_EQ(log.Take("must be passed to this socket"), 1);

    find.In(camera, "FlyCamera");
    // The reference already holds FlyCamera, so the second name is ignored and the teleport moves
    // FlyCamera.
    find.In(camera, "OrbitViewCamera");
    teleport.In(camera, {1, 2, 3}, Quat());
    EXPECT_TRUE(teleport.Success());
    EXPECT_EQ(ObjectAt("FlyCamera").Position(), Vec3(1, 2, 3));
}

TEST_F(ActionNodesTest, ContentStateNodesKnowOnlyOptionsAndTakeTheFirstOfAName) {
    const auto manager = Resolve<ContentStatesManager>();
    const auto day = manager->CreateState("Time")->AddSubstate("Day");
    const auto otherDay = manager->CreateState("Pay")->AddSubstate("Day");
    auto& activate = Attached<NodraAct_ActivateContentState>();
    auto& changes = Attached<NodraAction_ContentStateActiveChanged>();
    Record(changes.OnActivate, "on");
    Record(changes.OnDeactivate, "off");

    // Time is the state that holds the options and no option itself, so it isn't found.
    changes.Listen("Time");
    activate.Switch("Time");
    EXPECT_EQ(log.Take("State 'Time' not found"), 1);

    changes.Listen("Day");
    // Listening to Day has already reported "off", its present condition. The first switch adds
    // "on" and the second changes nothing. Pay has a Day too, but the one created first is taken.
    activate.Switch("Day");
    activate.Switch("Day");
    EXPECT_THAT(heard, ElementsAre("off", "on"));
    EXPECT_TRUE(day->Active() && !otherDay->Active());
}

TEST_F(ActionNodesTest, ANodeThatWasNeverInjectedSaysSoAndDoesNothing) {
    NodraAct_NavigationState().Activate();
    NodraAct_ActivateContentState().Switch("Day");
    Nodra_CursorLocker().Lock();
    EXPECT_FALSE(NodraAct_GetActiveCamera().In());
    EXPECT_EQ(NodraAct_ARGetActiveTargetInfo().In().title, "");
    NodraAct_CallActionWithFloatParam call;
    call.Call("Zarn.Nodra_HandleFreeTouch", "OnToucheEvent", 1);
    EXPECT_FALSE(call.Out());

    NodraAct_TakeScreenshot shot;
    Record(shot.Complete, "complete");
    // Complete has to come even though no picture can be taken, or a graph that waits for it would
    // hang.
    shot.In(nullptr);
    EXPECT_FALSE(shot.UpdateProgress());
    EXPECT_THAT(heard, ElementsAre("complete"));
    // Seven nodes were made here, and seven messages are expected, though the screenshot node was
    // called twice.
    EXPECT_EQ(log.Take("was not injected"), 7);
}

TEST_F(ActionNodesTest, AShareGoesOutAtTheEndOfTheFrameWithAFileOnlyIfThatExists) {
    struct Outbox : MediaServices {
        void StartActivity(const Intent& intent) override { intents.push_back(intent); }
        std::vector<Intent> intents;
    };
    const auto outbox = std::make_shared<Outbox>();
    MediaServices::Use(outbox);
    // An empty file will do, because the share depends on whether the file exists and not on what
    // it holds.
    File::WriteAllText("($cache)/shot.png", "");
    auto& sharing = SceneObject::Create("Sharing").AddComponent<GeneralSharing>();
    sharing.OnShareSimpleText("Title", "Text");
    sharing.OnShareTextWithImage("Title", "Text", "($cache)/shot.png");
    sharing.OnShareTextWithImage("Title", "Text", "($cache)/missing.png");
    // The three calls only queue their shares; nothing may go out before the frame ends.
    EXPECT_THAT(outbox->intents, IsEmpty());

    Step();
    for (Intent& intent : outbox->intents) {
        heard.push_back(Format("{0}|{1}|{2}", intent.extras[Intent::ExtraTitle], intent.chooserTitle,
                               intent.extras[Intent::ExtraStream]));
    }
    // Plain text goes out without a chooser title. With an image path the chooser is named Share,
    // and ($cache) is resolved into a file address. The missing file costs the share its stream,
    // but the share still goes out.
    EXPECT_THAT(heard, ElementsAre("Title||", "Title|Share|file://" + device.cacheFolder + "/shot.png",
                                   "Title|Share|"));
}

}  // namespace
}  // namespace Zarn
