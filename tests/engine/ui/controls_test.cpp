/*
 * Drives the controls with simulated touches, mouse and keys, and checks clicks, values and what a
 * ray hits. ControlsTest loads a ready-made screen, while the UiTest cases write their own small
 * scenes. Tap and Drag are whole gestures, but DragTo leaves the finger down until Lift or
 * ReleaseAll, so a held state can be looked at in between.
 */
#include "engine/render/camera.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/text_input.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/event_trigger.h"
#include "engine/ui/events/raycast.h"
#include "support/ui_fixture.h"

namespace Tovra {
namespace {

using testing::ElementsAre;

class ControlsTest : public UiTest {
protected:
    ControlsTest() {
        LoadControls(*content);
        Step(2);
    }

    void CountClicks(const std::string& path) {
        // Buttons share one counter, so a test that watches several must account for their sum.
        ComponentAt<Button>(path).onClick.Subscribe(&listener, [this] { ++clicks; });
    }

    int clicks = 0;
};

TEST_F(ControlsTest, AButtonClicksOncePerTapOrLeftClickThatEndsOnIt) {
    CountClicks("Fire");
    Tap("Fire");
    EXPECT_EQ(clicks, 1);
    Drag(PointOf("Fire"), PointOf("Title"));

    // A press held in place brightens the button; ReleaseAll then takes the press away and must
    // not count as a click.
    DragTo(PointOf("Fire"), PointOf("Fire"), 0);
    EXPECT_GT(ComponentAt<Image>("Fire").Tint().r, 1.5f);
    InputFeed::ReleaseAll();
    Step(2);
    EXPECT_EQ(clicks, 1);

    InputFeed::MouseMove(PointOf("Fire"));
    for (MouseButton button : {MouseButton::Right, MouseButton::Left}) {
        InputFeed::Button(button, true);
        InputFeed::Button(button, false);
        Step(3);
    }
    EXPECT_EQ(clicks, 2);

    // Reload adds to the same counter, so a count still at 2 means that its tap gave no click.
    CountClicks("Reload");
    Tap("Reload");
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiTest, AnEventTriggerReportsAGestureAndTakesDragsOnlyWhenTheyAreHeard) {
    LoadCanvas(R"([{"name": "Outer", "components": {"EventTrigger": {}},
        "children": [{"name": "Inner", "components": {"Image": {}, "EventTrigger": {}}}]}])");
    std::string heard;
    const auto watch = [&](const char* path, EventTrigger::Kind kind, const char* word) {
        ComponentAt<EventTrigger>(path).On(kind).Subscribe(&listener, [&heard, word] { heard += word; });
    };
    using enum EventTrigger::Kind;
    for (const auto& [kind, word] : {std::pair(PointerEnter, "enter "),
                                     {PointerDown, "down "},
                                     {PointerUp, "up "},
                                     {PointerClick, "click "},
                                     {PointerExit, "exit."}}) {
        watch("Inner", kind, word);
    }
    for (const auto& [kind, word] : {std::pair(BeginDrag, "begin "), {Drag, "drag "}, {EndDrag, "end "}}) {
        // Nobody listens for drags on Inner, so they pass it by and go to its parent Outer.
        watch("Outer", kind, word);
    }
    Tap("Inner");
    DragTo({9, 9}, {99, 99}, 1);
    Lift();
    // The tap gives the first five words. In the drag, "up" comes right after "begin", as Inner
    // loses its press when Outer takes the gesture, and no click follows.
    EXPECT_EQ(heard, "enter down up click exit.enter down begin up drag end exit.");
}

TEST_F(UiTest, ASpriteSwapShowsTheStatesSpriteOrElseTheImagesOwn) {
    LoadCanvas(
        R"([{"name": "Button", "components": {"Image": {}, "Button": {"transition": "SpriteSwap"}}}])");
    // Too large for the atlas, so that the mesh names its texture.
    const auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::make_shared<Texture>(Bitmap(1024, 1024));
    // Just the pressed sprite is set, so after Lift the image falls back on its own, which is
    // none.
    ComponentAt<Button>("Button").SetSprites({.pressed = sprite});
    Image& image = ComponentAt<Image>("Button");
    DragTo({9, 9}, {9, 9}, 0);
    EXPECT_EQ(image.Mesh(1).texture, sprite->texture);
    Lift();
    EXPECT_EQ(image.Mesh(1).texture, nullptr);
}

TEST_F(ControlsTest, ADialogKeepsPointerAndKeysFromWhatItCovers) {
    CountClicks("Fire");
    CountClicks("Primary");
    Tap("Primary");
    Tap("Fire");
    // Selecting Primary directly doesn't help either: Return has no effect on it while it is
    // covered, so the count stays at Primary's first tap.
    ComponentAt<Button>("Primary").Select();
    Press(KeyCode::Return);
    EXPECT_EQ(clicks, 1);

    Press(KeyCode::DownArrow);
    EXPECT_EQ(EventSystem::Current()->SelectedObject(), &ObjectAt("Cancel"));
    Press(KeyCode::RightArrow);
    EXPECT_EQ(EventSystem::Current()->SelectedObject(), &ObjectAt("Accept"));
    Press(KeyCode::Return);
    EXPECT_FALSE(ObjectAt("Dialog").ActiveSelf());
}

TEST_F(ControlsTest, AGroupKeepsExactlyOneToggleOn) {
    std::vector<std::string> reports;
    for (const std::string name : {"Low", "Medium"}) {
        ComponentAt<Toggle>(name).onValueChanged.Subscribe(
            &listener, [&reports, name](bool isOn) { reports.push_back(name + (isOn ? "+" : "-")); });
    }
    Tap("Low");
    Tap("Low");
    // Medium was on at the start and reports its loss before Low reports its gain. The second tap
    // can't turn Low off but reports it once more.
    EXPECT_THAT(reports, ElementsAre("Medium-", "Low+", "Low+"));
    EXPECT_EQ(RectAt("Medium/Frame").opacity, 0);
}

TEST_F(ControlsTest, ASliderFollowsTapsDragsAndKeys) {
    const Slider& shown = ComponentAt<Slider>("Progress");
    Tap("Slider/Track");
    Tap("Slider/Track/Handle");
    EXPECT_NEAR(shown.GetValue(), 0.5f, 0.001f);
    // The drag runs past the right end and stops at 1, from which the arrow key takes 0.1. The
    // fill's 288 is nine tenths of 320.
    Drag(PointOf("Slider/Track/Handle") + Vec2(5, 0), {1000, 10});
    Press(KeyCode::LeftArrow);
    EXPECT_NEAR(shown.GetValue(), 0.9f, 0.001f);
    EXPECT_NEAR(RectAt("Progress/Fill").Size().x, 288, 0.1f);
}

TEST_F(ControlsTest, AListDraggedByAButtonCoastsWithoutClickingAndSpringsBack) {
    const ScrollView& list = ComponentAt<ScrollView>("List");
    EXPECT_EQ(UiRaycast::First({1100, 10}), &ObjectAt("Background"));
    CountClicks("Item5");
    Drag(PointOf("Item5"), PointOf("Item5") + Vec2(0, 100));
    const float atRelease = list.NormalizedPosition().y;
    StepSeconds(0.2);
    EXPECT_LT(list.NormalizedPosition().y, atRelease - 0.05f);
    EXPECT_EQ(ComponentAt<Scrollbar>("List/Scrollbar").GetValue(), list.NormalizedPosition().y);
    EXPECT_EQ(clicks, 0);

    ComponentAt<Scrollbar>("List/Scrollbar").SetValue(1);
    DragTo(PointOf("Item1"), PointOf("Item1") - Vec2(0, 200));
    // The finger, still down, has pulled 200 beyond the start, but the content gives way by 50 to
    // 120.
    EXPECT_THAT(list.content->AnchoredPosition().y, testing::AllOf(testing::Lt(-50), testing::Gt(-120)));
    Lift();
    StepSeconds(2);
    EXPECT_NEAR(list.content->AnchoredPosition().y, 0, 0.02f);

    InputFeed::MouseMove(PointOf("Item2"));
    InputFeed::Wheel({0, -2});
    Step();
    // The two wheel steps move the content by 64 each.
    EXPECT_NEAR(list.content->AnchoredPosition().y, 128, 0.02f);
}

TEST_F(ControlsTest, TextIsEditedByCharactersAndEscapeBringsItBack) {
    TextInput& input = ComponentAt<TextInput>("Input");
    std::vector<std::string> ends;
    input.onEndEdit.Subscribe(&listener, [&ends](const std::string& text) { ends.push_back(text); });
    Tap("Input");
    TypeText("Мосин");
    Press(KeyCode::LeftArrow);
    // The caret stands before "н", so Backspace takes "и", a whole character of two bytes, and "!"
    // lands in its place.
    Press(KeyCode::Backspace);
    TypeText("!");
    Press(KeyCode::Return);

    Tap("Input");
    TypeText(std::string(60, 'x'));
    // A tap selects the old text, so typing replaces it. Escape then brings back "Мос!н", the text
    // at the start of that edit, and still reports an end.
    EXPECT_EQ(input.GetText(), std::string(60, 'x'));
    EXPECT_TRUE(RectAt("Input/Field").ContainsScreenPoint(PointOf("Caret")));
    Press(KeyCode::Escape);

    Tap("Input");
    Press(KeyCode::Delete);
    Tap("Title");
    EXPECT_THAT(ends, ElementsAre("Мос!н", "Мос!н", ""));
}

/// Lets rays through its left half.
struct HalfPane final : Behaviour, RaycastFilter {
    bool IsRaycastLocationValid(Vec2 screenPoint) const override {
        return screenPoint.x >= UiRect::Of(Object()).ScreenRect().Center().x;
    }
};

TEST_F(UiTest, ARayFindsEveryGraphicTopmostFirstInsideMasksAndPastFilters) {
    RegisterClasses<HalfPane>();
    LoadCanvas(R"([{"name": "Back", "components": {"Image": {}}},
        {"name": "Window", "components": {"UiRect": {"anchor": "top-left", "size": [200, 200]}, "Image": {},
                                          "Mask": {}},
         "children": [{"name": "View", "components": {"UiRect": {"anchor": "top-left", "size": [400, 100]},
                                                      "Image": {}}}]},
        {"name": "Pane", "components": {"UiRect": {"anchor": "top-left", "size": [100, 400]}, "Image": {},
                                        "HalfPane": {}},
         "children": [{"name": "Frame", "components": {"Image": {}}}]}])");
    const auto names = [](Vec2 point) {
        // The null entry must be gone afterwards, or hit->Name() would fail: All replaces the list
        // instead of adding to it.
        std::vector<SceneObject*> hits{nullptr};
        UiRaycast::All(point, hits);
        std::vector<std::string> found;
        for (const SceneObject* hit : hits) found.push_back(hit->Name());
        EXPECT_EQ(UiRaycast::First(point), hits.empty() ? nullptr : hits[0]);
        return found;
    };
    // y counts from the bottom, so 650 is near the top edge. At x = 300 View would reach, but
    // Window's mask ends at 200. At 80 the ray meets the right half of the 100-wide Pane; at 20
    // the filter lets it through, and Frame, Pane's child, drops out with it.
    EXPECT_THAT(names({150, 650}), ElementsAre("View", "Window", "Back"));
    EXPECT_THAT(names({300, 650}), ElementsAre("Back"));
    EXPECT_THAT(names({80, 650}), ElementsAre("Frame", "Pane", "View", "Window", "Back"));
    EXPECT_THAT(names({20, 650}), ElementsAre("View", "Window", "Back"));
    EXPECT_THAT(names({20, 400}), ElementsAre("Back"));

    ObjectAt("Back").SetActive(false);
    EXPECT_THAT(names({1000, 100}), testing::IsEmpty());
}

TEST_F(UiTest, AWorldCanvasIsHitThroughTheCameraAndNotFromBehindIt) {
    LoadObjects(R"([{"name": "Camera", "components": {"Camera": {}, "EventSystem": {}}},
        {"name": "Sign", "position": [0.5, 0, 3], "rotation": [0, 30, 0], "scale": [0.01, 0.01, 0.01],
         "components": {"UiRect": {"size": [50, 50]}, "Canvas": {"space": "World"}, "Image": {}}}])");
    const Vec2 point(ComponentAt<Camera>("Camera").WorldToScreenPoint({0.5f, 0, 3}));
    EXPECT_EQ(UiRaycast::First(point), &ObjectAt("Sign"));
    EXPECT_EQ(UiRaycast::First({640, 360}), nullptr);
    // This is the sign's place mirrored through the camera at the origin. Dividing by depth gives
    // the same screen point (-0.5 / -3 equals 0.5 / 3), so a test for what lies behind has to tell
    // them apart.
    ObjectAt("Sign").SetPosition({-0.5f, 0, -3});
    EXPECT_EQ(UiRaycast::First(point), nullptr);
}

}  // namespace
}  // namespace Tovra
