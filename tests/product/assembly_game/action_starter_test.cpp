/*
 * Plays whole games on the four-step scene and checks what ActionStarter makes of taps, step
 * buttons, hints, the clock and demonstrations. Begin() loads the scene in one mode; TapPart() and
 * Perform() then act through the screen, and AwaitStep() lets a step finish and dismisses a page
 * if one is up. The results are read as joined strings of materials, texts and poses. Taking apart
 * goes Lid, Pin, Catch, Plate, and putting together goes the other way round.
 */
#include "framework/info_markers/info_marker.h"
#include "game_fixture.h"
#include "product/assembly_game/achievements_results.h"
#include "product/assembly_game/anim_action.h"
#include "product/assembly_game/game_timer.h"
#include "product/assembly_game/step_buttons.h"
#include "product/assembly_game/ui_helper.h"
#include "product/camera_control/camera_anchor_controller.h"
#include "product/shell/ui_settings.h"

namespace Zarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using EventType = ActionStarter::EventType;

TEST_F(GameTest, ADisassemblyGoesThroughEveryKindOfStep) {
    Begin(GamePlayType::Dissasemble);
    std::vector<int> completed;
    ActionStarter::EventHandler.Subscribe(&listener, [&](ActionStarter&, const ActionStarter::Event& event) {
        if (event.eventType == EventType::ForwardComplited) completed.push_back(event.partNr);
    });
    EXPECT_EQ(TextOf("Count"), "0 / 4");

    TapPart("Knob");
    // Tapping Knob selects the step of Lid: both turn "green" and the name shown is "Lid", which
    // joined gives "greengreenLid".
    EXPECT_EQ(LookOf("Lid") + LookOf("Knob") + TextOf("Name"), "greengreenLid");
    EXPECT_TRUE(Shows("Up1") && Shows("Over1") && !Shows("Arrow.Back1") && !Shows("Up2"));
    // With the step selected, a tap on one of its arrows performs it, just as a second tap on the
    // part does.
    TapPart("Over1");
    EXPECT_EQ(LookOf("Lid"), "moving");
    AwaitStep();
    EXPECT_EQ(LookOf("Knob"), "Steel (worn)");
    EXPECT_FALSE(Shows("Spare"));

    Perform({"Pin"});
    EXPECT_EQ(ComponentAt<MultiArrowAction>("Pin").CurrentArrow(), 1);
    EXPECT_TRUE(Shows("Spare") && !Shows("Knob")) << "the rule for the second step";
    EXPECT_EQ(ObjectAt("Spare").Position(), ObjectAt("Pin").Position());

    // Lever stands for the third step here, where other tests tap Catch. The third letter of the
    // pose, which is Catch, changes either way.
    Perform({"Lever"});
    EXPECT_EQ(Pose() + LookOf("Lever"), "ooo-Steel (worn)");

    TapPart("Plate");
    TapPart("Plate");
    // AwaitStep() would dismiss the page at once, so plain time passes here to see that the page
    // stays up and that the count waits for its dismissal.
    StepSeconds(10);
    EXPECT_TRUE(Shows("Diagram") && !Shows("Cover"));
    EXPECT_EQ(TextOf("Count"), "3 / 4");
    TapAt({5, 5});
    EXPECT_FALSE(Shows("Diagram"));
    EXPECT_EQ(TextOf("Count"), "4 / 4");
    EXPECT_THAT(completed, ElementsAre(0, 1, 2)) << "a page has no direction";
    EXPECT_THAT(TextOf("Results"), HasSubstr("##greetingPassed2##fact1passed2##opinionpassed2"));
}

TEST_F(GameTest, AWrongTapMarksItsPartAndClearsTheSelection) {
    Begin(GamePlayType::Dissasemble);
    TapPart("Lid");
    TapPart("Pin");
    EXPECT_EQ(LookOf("Lid") + LookOf("Pin") + TextOf("Name"), "Steel (worn)redPin");
    EXPECT_FALSE(Shows("Up1"));
    // A single tap only selects. Had the first selection survived the wrong tap, this one would
    // have performed the step and the pose would be "o---".
    TapPart("Lid");
    AwaitStep();
    EXPECT_EQ(LookOf("Lid") + LookOf("Pin") + Pose(), "greenSteel (worn)----");
}

TEST_F(GameTest, TapsAreIgnoredDuringAStepAndUnderTheLock) {
    Begin(GamePlayType::Dissasemble);
    Resolve<UISettings>()->SetUiLocked(true);
    TapPart("Lid");
    EXPECT_FALSE(Game().ActivatedAction());
    Resolve<UISettings>()->SetUiLocked(false);

    TapPart("Lid");
    TapPart("Lid");
    TapPart("Pin");
    // The step is still moving, so neither button may undo it or start another; the pose at the
    // end shows exactly one step done.
    Game().StepBack();
    Game().StepForward();
    EXPECT_EQ(LookOf("Lid") + LookOf("Pin"), "movingSteel (worn)");
    AwaitStep();
    EXPECT_EQ(Pose(), "o---");
}

TEST_F(GameTest, AStepBackUndoesExactlyTheLastStepEvenAfterTheEnd) {
    using Expected = std::vector<std::string>;
    // The count is the number of parts that are off, in both directions. Undoing the last step of
    // an assembly takes Lid off again, which gives "o---" with "1 / 4", while undoing that of a
    // disassembly puts Plate back, which gives "ooo-" with "3 / 4".
    for (const auto& [type, expected] :
         {std::pair{GamePlayType::Dissasemble, Expected{"ooo-3 / 4", "oo--2 / 4", "o---1 / 4", "----0 / 4"}},
          std::pair{GamePlayType::Assemble, Expected{"o---1 / 4", "oo--2 / 4", "ooo-3 / 4", "oooo4 / 4"}}}) {
        Begin(type);
        IsAssembly(type) ? Perform({"Plate", "Catch", "Pin", "Lid"})
                         : Perform({"Lid", "Pin", "Catch", "Plate"});
        ObjectAt("Results").SetActive(false);
        for (const std::string& state : expected) {
            EXPECT_TRUE(Shows("StepBack"));
            Game().StepForward();  // A selection must not survive the step back.
            Game().StepBack();
            AwaitStep();
            EXPECT_EQ(Pose() + TextOf("Count"), state);
            EXPECT_FALSE(Game().ActivatedAction());
        }
        EXPECT_FALSE(Shows("StepBack"));
        // With nothing left to undo, a further step back must change nothing, and the first step
        // must still be playable.
        Game().StepBack();
        AwaitStep();
        Perform({IsAssembly(type) ? "Plate" : "Lid"});
        EXPECT_EQ(Pose(), IsAssembly(type) ? "ooo-" : "o---");
    }
}

TEST_F(GameTest, AStepBackGivesThePartItsLabelAgainEvenWhenAnotherMovesIt) {
    Begin(GamePlayType::Assemble);
    const Ref<Behaviour> label = ObjectAt("Catch").GetComponentInChildren<InfoMarkerPimoBehImpl>();
    Perform({"Plate", "Catch"});
    EXPECT_FALSE(label->Enabled());
    Game().StepBack();
    AwaitStep();
    EXPECT_TRUE(label->Enabled());
    // One child means that neither the step nor its undoing has left an extra object under Catch.
    EXPECT_EQ(ObjectAt("Catch").ChildCount(), 1);
}

TEST_F(GameTest, AFingerThatIsAlreadyDownLeavesNoPageUp) {
    Begin(GamePlayType::Assemble);
    TapPart("Plate");
    TapPart("Plate");
    // The finger goes down at the dismissing spot while the step still runs and stays there
    // without moving, so the page has to go without a fresh tap.
    DragTo({5, 5}, {5, 5}, 120);
    Lift();
    EXPECT_FALSE(Shows("Diagram"));
    EXPECT_EQ(TextOf("Count"), "3 / 4");
}

TEST_F(GameTest, AHintForfeitsTheMedalEvenWhenItComesTooLateToShowAnything) {
    Begin(GamePlayType::Dissasemble);
    GameSceneUI& hintButton = ObjectAt("Cameras").AddComponent<GameSceneUI>();
    TapPart("Lid");
    TapPart("Lid");
    // Lid is already on its way, so the hint shows no arrows and leaves the camera alone, yet it
    // still counts against the player at the end.
    hintButton.HelpClick();
    EXPECT_FALSE(Shows("Up1"));
    EXPECT_FALSE(CameraAnchorController::Instance->isMoving()) << "a refused hint does not fly to its view";
    AwaitStep();
    Perform({"Pin", "Catch", "Plate"});
    EXPECT_EQ(TextOf("Results"), "##greetingFailed2##fact1failed2##opinionfailed");
}

TEST_F(GameTest, AHintFliesToTheViewOfItsStep) {
    Begin(GamePlayType::Dissasemble);
    ObjectAt("Cameras").AddComponent<GameSceneUI>().HelpClick();
    EXPECT_TRUE(Shows("Up1") && CameraAnchorController::Instance->isMoving());
    StepSeconds(3);
    EXPECT_LT(glm::distance(Camera::Main()->Object().Position(), Vec3(-3, 0, -10)), 0.01f);
}

TEST_F(GameTest, TheTimedGameIsJudgedByItsClockAndItsHints) {
    const struct {
        double dawdle;
        int hints;
        const char* verdict;
    } runs[] = {{50, 0, "##fact1failedm"},
                {0, 1, "##fact1failedm"},
                {20, 0, "##fact1passedm"},
                {0, 0, "##fact1passedgm"},
                {0, 0, "##fact2passedgm"}};
    // The clock reads the dawdling, plus 30 for each hint, plus about 12 for eight steps of 1.5
    // seconds. The rows come to 62, 42, 32, 12 and 12, so the limit for "m" lies between 32 and 42
    // and that for "gm" between 12 and 32. The last row repeats the one before it and earns the
    // next fact, since what was won carries over from run to run.
    for (const auto& [dawdle, hints, verdict] : runs) {
        Begin(GamePlayType::GameDissasemble);
        StepSeconds(dawdle);
        for (int i = 0; i < hints; ++i) Game().HelpClick();
        // A wrong tap first: it adds nothing to the clock and does not spoil the verdict.
        TapPart("Pin");
        Perform({"Lid", "Pin", "Catch", "Plate"});
        EXPECT_EQ(Game().CurrentGame(), GamePlayType::GameAssemble);
        Perform({"Plate", "Catch", "Pin", "Lid"});
        // These five seconds come after the end and exceed the tolerance of 1 below, so a clock
        // that ran on would be noticed.
        StepSeconds(5);
        EXPECT_EQ(Pose(), "----");
        EXPECT_NEAR(GameTimer::Timer(), dawdle + 30 * hints + 12, 1);
        EXPECT_THAT(TextOf("Results"), HasSubstr(verdict));
    }
}

TEST_F(GameTest, ADemonstrationFliesToEachStepAndIgnoresTaps) {
    Begin(GamePlayType::DemoDissasemble);
    TapPart("Pin");
    EXPECT_FALSE(Game().IncorrectAction());
    StepSeconds(2.2);
    // The part is marked and the camera has arrived before anything moves.
    EXPECT_EQ(LookOf("Lid") + Pose(), "green----");
    EXPECT_LT(glm::distance(Camera::Main()->Object().Position(), Vec3(-3, 0, -10)), 0.01f);

    StepSeconds(15);
    AwaitStep();
    EXPECT_TRUE(Shows("DemoEnd"));
    EXPECT_EQ(Pose(), "oooo");

    UIHelper::Instance->DemoAssembleObjOkClick();
    StepSeconds(4);
    // Plate, which has the page, comes last when taking apart but first when putting together, so
    // here the page has to be dismissed early, before the other steps can follow.
    AwaitStep();
    StepSeconds(12);
    EXPECT_TRUE(Shows("DemoEnd"));
    EXPECT_EQ(Pose() + TextOf("Count"), "----0 / 4");
}

}  // namespace
}  // namespace Zarn
