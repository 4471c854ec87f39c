/*
 * Checks controls and labels by placing them in a scene built on top of the four-step game.
 * BeginWith() wraps the given objects in a canvas, adds them to the game's scene and starts it in
 * the wanted mode. The tests then tap the controls or move parts, and compare what the control
 * shows with the state of the game.
 */
#include "game_fixture.h"
#include "product/assembly_game/floating_text.h"
#include "product/assembly_game/mode_buttons.h"
#include "product/camera_control/camera_anchor_controller.h"

namespace Zarn {
namespace {

/// The game, with the controls and labels that no exhibit's scene has.
class ControlsTest : public GameTest {
protected:
    ControlsTest() {
        // FloatingTextManager gets this as its prefab. The helper finds its two texts by the names
        // of the children, so the names must agree.
        content->Add("label.tovra", R"({
            "components": {"DetailsPositionHelper": {"LeftText": "LeftText", "RightText": "RightText"}},
            "children": [{"name": "LeftText", "components": {"Text": {}}},
                         {"name": "RightText", "components": {"Text": {}}}]})");
    }

    /// `objects` is a JSON array.
    void BeginWith(GamePlayType type, const std::string& objects) {
        content->Add("scenes/more.tovra", R"({"template": "scenes/step_kinds.tovra", "children": [
            {"name": "More", "components": {"Canvas": {}}, "children": )" +
                                              objects + "}]}");
        Begin(type, "more");
    }
};

TEST_F(ControlsTest, ARefusedDemonstrationToggleFlipsBack) {
    BeginWith(GamePlayType::Dissasemble,
              R"([{"name": "Demo", "template": "templates/ui/captioned_toggle.tovra",
        "with": {"onValueChanged": {"target": ".", "method": "OnClick"}},
        "components": {"DemoClick": {"toggle": "."}}}])");
    // The first round goes from training to demonstration and the second back again, so a refusal
    // is tested with the toggle off and with it on.
    for (const GamePlayType next : {GamePlayType::DemoDissasemble, GamePlayType::Dissasemble}) {
        const bool demonstrating = Game().IsDemo();
        const auto expectRefusal = [&] {
            // The tap flips the toggle by itself, so a refusal has to set it back as well as leave
            // the game alone.
            Tap("Demo");
            EXPECT_EQ(Game().IsDemo(), demonstrating);
            EXPECT_EQ(ComponentAt<Toggle>("Demo").IsOn(), demonstrating);
        };
        expectRefusal();  // The scene has only just opened.
        // Half a second is enough for the game to accept the toggle, so the next refusal can only
        // come from the lock.
        StepSeconds(0.5);
        Resolve<UISettings>()->SetUiLocked(true);
        expectRefusal();
        Resolve<UISettings>()->SetUiLocked(false);

        const Ref<ActionStarter> old = Game();
        Tap("Demo");
        Step(2);
        // The accepted tap loads the scene anew: the reference to the former ActionStarter is now
        // empty, and Game() finds its successor.
        EXPECT_FALSE(old);
        EXPECT_EQ(Game().CurrentGame(), next);
    }
}

TEST_F(ControlsTest, WhatBelongsToTheStepButtonsShowsInTrainingOnly) {
    using enum GamePlayType;
    for (const GamePlayType type : {None, Dissasemble, Assemble, DemoAssemble, GameDissasemble}) {
        BeginWith(type, R"([{"name": "Frame", "components": {"StepBackButtonHider": {}}}])");
        // Of the five modes only the two training ones show the frame; no game, a demonstration
        // and the timed game hide it.
        EXPECT_EQ(Shows("More/Frame"), type == Dissasemble || type == Assemble);
    }
}

TEST_F(ControlsTest, OnlyTheLastOfThreeButtonsTappedIsRed) {
    // The "$each" entry makes three buttons, and each mode's name also gives the method that it
    // calls: "Demo" becomes a button that calls DemoClick on States.
    BeginWith(GamePlayType::None, R"([
        {"name": "States", "components": {"ButtonStates":
            {"assemblyText": "Assembly", "dissText": "DissAssembly", "demoText": "Demo"}}},
        {"$each": ["Assembly", "DissAssembly", "Demo"], "$as": "mode", "name": "$mode",
         "components": {"Text": {"raycastTarget": true},
                        "Button": {"onClick": {"target": "States", "method": "${mode}Click"}}}}])");
    const auto modes = {"Assembly", "DissAssembly", "Demo"};
    for (const std::string tapped : modes) {
        // No positions are given for the three buttons, so the other two are hidden to leave the
        // tap just one to hit.
        for (const std::string mode : modes) ObjectAt(mode).SetActive(mode == tapped);
        Tap(tapped);
        for (const std::string mode : modes) {
            // The tapped text has a red share of 1 and the others 0, which is black, so the colour
            // of an earlier tap has to be taken back.
            EXPECT_EQ(ComponentAt<Text>(mode).GetColor(), (Color{mode == tapped ? 1.0f : 0.0f, 0, 0}))
                << mode;
        }
    }
}

TEST_F(ControlsTest, AFloatingLabelKeepsAboveItsPartWithItsTextTowardsTheCamera) {
    BeginWith(GamePlayType::Dissasemble, R"([{"name": "WorldSpaceCanvas"},
        {"name": "Labels", "components": {"FloatingTextManager": {"FloatingTextPrefab": "label.tovra"}}}])");
    SceneObject& lid = ObjectAt("Lid");
    auto& label = lid.AddComponent<FloatingDetailText>();
    label.Init(lid, "Lid");
    // Init() makes the label, but it stays hidden until the manager switches the texts on.
    EXPECT_FALSE(Shows("Detail Lid"));
    FloatingTextManager::Instance->SwitchText();

    for (const auto& [x, side, otherSide] :
         {std::tuple{-3.0f, "LeftText", "RightText"}, std::tuple{3.0f, "RightText", "LeftText"}}) {
        lid.SetPosition({x, 1, 0});
        Step();
        // The label keeps half a unit above the position of its part: Lid at height 1 puts it at
        // 1.5.
        EXPECT_LT(glm::distance(ObjectAt("Detail Lid").Position(), Vec3(x, 1.5f, 0)), 0.001f);
        EXPECT_TRUE(Shows(side) && !Shows(otherSide));
        EXPECT_EQ(TextOf(side), "Lid");
    }

    ComponentAt<DetailsPositionHelper>("Detail Lid").Source = nullptr;
    Step(10);
    EXPECT_NEAR(ObjectAt("Detail Lid").Position().y, 1.5f, 0.001f) << "without a source it must not drift";
    // Ten frames would add up even a small offset applied again at each frame.
    label.DestroyMe();
    Step();
    // Destroying the label also removes the object that it had under the canvas, once a frame has
    // passed.
    EXPECT_EQ(ObjectAt("WorldSpaceCanvas").ChildCount(), 0);
}

TEST_F(ControlsTest, AGameThatHasACameraSwitchStartsWithTheFlyCamera) {
    BeginWith(GamePlayType::Dissasemble, R"([{"name": "Fly", "components": {"OrbitFlySwitch": {},
        "Toggle": {"onValueChanged": {"target": ".", "method": "OnClick"}}}}])");
    Step(2);
    EXPECT_TRUE(ComponentAt<Toggle>("Fly").IsOn());
    // Nobody has tapped the toggle: the switch turns it on itself at the start, and the orbit
    // camera is off with it.
    EXPECT_FALSE(CameraAnchorController::Instance->IsOrbitActive());
}

}  // namespace
}  // namespace Zarn
