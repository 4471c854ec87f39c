#include "framework/input/modules.h"
#include "framework/io/directory.h"
#include "framework/io/file.h"
#include "framework/localization/localization_modules.h"
#include "framework/ui/helpers.h"
#include "framework/ui/pending_layout_manager.h"
#include "framework/ui/scene_input_filter.h"
#include "framework/ui/widgets/simple_widgets.h"
#include "framework/ui/widgets/sprite_switchers.h"
#include "framework/ui/widgets/touch_button.h"
#include "support/framework_fixture.h"
#include "support/ui_fixture.h"

namespace Halvane {
namespace {

/// Stands for the scene: it is served after everything of the interface.
struct SceneTarget : Touches::EventTarget {
    // The class is registered under this name instead of its C++ name, so lookups by class name
    // find it as the controller.
    static void Describe(Class<SceneTarget>& c) { c.Name("OrbitViewMovementController"); }
    // One tap can bring several events, so tests compare the count with zero or a bound and not
    // with a number of taps.
    void HandleEvent(Touches::Event&) override { ++touches; }
    int touches = 0;
};

class Widgets
    : public WithUi<FrameworkTest<TovraTouchesModule, QuilSceneInputFilterModule, LocalizationModule>> {
protected:
    // The localization files go into a subfolder of the build data, and the scene's class is
    // registered before the scene is subscribed.
    Widgets() {
        Directory::CopyRecursive(SourceFolder() + "/content/build_data", "($builddata)", true);
        Directory::CopyRecursive(SourceFolder() + "/content/localization", "($builddata)/Localization", true);
        RegisterClasses<SceneTarget>();
        Resolve<InputSystem>()->Subscribe(scene);
    }

    SceneTarget scene;
};

TEST_F(Widgets, TouchesOnTheInterfaceDoNotReachTheSceneUnlessListed) {
    LoadCanvas(
        R"([{"name": "Glass", "components": {"Image": {}, "GUISceneElementsComponent": {"sceneElements": ["."]}},
        "children": [{"name": "Button", "components": {"UiRect": {"size": [99, 99]}, "Image": {}}}]}])");
    Tap("Button");
    EXPECT_EQ(scene.touches, 0);
    // Glass lists itself as a scene element, so a touch on it goes through to the scene. Its child
    // Button is not listed and stops the touch.
    TapAt({10, 10});
    EXPECT_GT(std::exchange(scene.touches, 0), 0);
    // With the component disabled its list no longer counts, and Glass stops touches like any
    // other image.
    ComponentAt<GUISceneElementsComponent>("Glass").SetEnabled(false);
    TapAt({10, 10});
    EXPECT_EQ(scene.touches, 0);
}

TEST_F(Widgets, ATouchButtonFollowsItsOwnFingerUntilItLiftsOrIsCancelled) {
    LoadCanvas(
        R"([{"name": "Pad", "components": {"UiRect": {"size": [99, 99]}, "Image": {}, "TouchButton": {}}}])");
    std::string heard;
    auto& button = ComponentAt<TouchButton>("Pad");
    button.OnDown.Subscribe(&listener, [&] { heard += "down "; });
    button.OnUp.Subscribe(&listener, [&] { heard += "up "; });
    // A finger that went down elsewhere and slides onto the pad does not press it.
    Drag({10, 10}, PointOf("Pad"));
    EXPECT_EQ(heard, "");

    // The drag above began outside the pad and may have reached the scene, so counting starts
    // anew.
    scene.touches = 0;
    // The press belongs to the finger that began it: "up" comes when it lifts, although it is no
    // longer over the pad.
    Drag(PointOf("Pad"), {10, 10});
    EXPECT_EQ(heard, "down up ");
    EXPECT_LE(scene.touches, 1);

    DragTo(PointOf("Pad"), PointOf("Pad"));
    // The touch is cancelled here and not lifted, and the button must still report "up" once.
    InputFeed::ReleaseAll();
    Step(2);
    EXPECT_EQ(heard, "down up down up ");
}

TEST_F(Widgets, ATouchButtonThatIsHiddenUnderAFingerComesBackUnpressed) {
    LoadCanvas(R"([{"name": "Pad", "components": {"UiRect": {"size": [99, 99]}, "Image": {},
        "TouchButton": {"normalSprite": "art/icons/back.png", "highlightedSprite": "art/icons/play.png"}}}])");
    DragTo(PointOf("Pad"), PointOf("Pad"));
    EXPECT_EQ(ComponentAt<Image>("Pad").GetSprite(), LoadAsset<Sprite>("art/icons/play.png"));
    // The finger stays down throughout, so the normal picture can only come back through the
    // button resetting itself.
    for (const bool shown : {false, true}) ObjectAt("Pad").SetActive(shown);
    EXPECT_EQ(ComponentAt<Image>("Pad").GetSprite(), LoadAsset<Sprite>("art/icons/back.png"));
}

TEST_F(Widgets, ACopiedTextIsTheGivenOneElseTheSourcesElseEmpty) {
    LoadCanvas(R"([{"name": "Copy", "components": {"Text": {"text": "old"}}},
        {"name": "Source", "children": [{"name": "Label", "active": false, "components": {"Text": {"text": "found"}}}]}])");
    const auto copy = [&](std::optional<std::string> text, SceneObject* source) {
        return UpdateTextFromObject::UpdateText(nullptr, ObjectAt("Copy"), text, source)->GetText();
    };
    EXPECT_EQ(copy("given", &ObjectAt("Source")), "given");
    // The label is a child of the source and inactive, and its text is found all the same.
    EXPECT_EQ(copy({}, &ObjectAt("Source")), "found");
    // With neither a text nor a source the copy is emptied; it does not keep "found" from the call
    // before.
    EXPECT_EQ(copy({}, nullptr), "");
}

TEST_F(Widgets, QueuedRequestsRunInOrderWithinALimitAndOnlyForTheLiving) {
    LoadCanvas("[]");
    std::string order;
    const auto request = [&](const Entity* owner, auto action) {
        PendingLayoutManager::AddRequest({owner, action});
    };
    request(&listener, [&] {
        // A request added while another runs goes to the end of the queue, behind "b", which gives
        // "bc". The exception that follows is logged and does not hold up the rest.
        request(&listener, [&] { order += "c"; });
        throw Exception("from a request");
    });
    // The temporary owner is destroyed at the end of this statement, before any frame runs, so its
    // action must be dropped.
    request(std::make_unique<Entity>().get(), [&] { order += "dead"; });
    request(&listener, [&] { order += "b"; });
    Step(2);
    EXPECT_EQ(order, "bc");
    EXPECT_EQ(log.Take("from a request"), 1);

    int runs = 0;
    // Each run queues the next, which would never end within a frame without a limit. The direct
    // call counts as 1 and the step adds UpdatesLimit more. It is a std::function because a lambda
    // held in `auto` cannot name itself.
    const std::function<void()> again = [&] { ++runs, request(&listener, again); };
    again();
    Step();
    EXPECT_EQ(runs, 1 + PendingLayoutManager::UpdatesLimit);
}

TEST_F(Widgets, AScrollBarTakesItsRoomOnceAndGivesItBack) {
    LoadCanvas(R"([{"name": "Frame", "components": {"UiRect": {"size": [1, 1]}}},
        {"name": "View", "components": {"UiRect": {"size": [200, 200]}}},
        {"name": "Bar", "active": false, "components": {"UiRect": {"size": [20, 200]}}},
        {"name": "Content", "components": {"UiRect": {"size": [100, 100]}, "AutoSizeTarget": {
            "target": "Frame", "scrollView": "View", "verticalScrollbar": "Bar", "maxSize": [999, 300]}}}])");
    RectAt("Content").SetSizeDelta({100, 400});
    // Both heights exceed the maximum of 300, so the bar is needed twice in a row. Its width of 20
    // may be taken only once: the view ends at 200 - 20 = 180, not 160, and the frame at 100 + 20
    // = 120.
    RectAt("Content").SetSizeDelta({100, 500});
    Step();
    EXPECT_TRUE(ObjectAt("Bar").ActiveSelf());
    EXPECT_EQ(RectAt("Frame").Size(), Vec2(120, 300));
    EXPECT_EQ(RectAt("View").Size().x, 180);

    // A height of 200 fits below 300, so the bar's 20 go back to the view and the frame shrinks to
    // the content.
    RectAt("Content").SetSizeDelta({100, 200});
    Step();
    EXPECT_EQ(RectAt("Frame").Size(), Vec2(100, 200));
    EXPECT_EQ(RectAt("View").Size().x, 200);
}

TEST_F(Widgets, AHandleResizesAndMovesItsTarget) {
    LoadCanvas(R"([{"name": "Box", "components": {"UiRect": {"size": [100, 100]}, "Image": {},
        "SizeElement": {"Target": ".", "sizeAnchor": [1, 0], "moveAnchor": [0.5, 0]}}}])");
    const Vec2 start = PointOf("Box");
    DragTo(start, start + Vec2(20, 0), 1);
    // The width is read after the drag has begun, so the test does not depend on how much of the
    // first 20 units was applied.
    const float width = RectAt("Box").Size().x;
    InputFeed::FingerMove(1, start + Vec2(60, 30));
    Step();
    EXPECT_EQ(RectAt("Box").Size(), Vec2(width + 40, 100));
    // The target moves by half of its total growth, (width + 40) - 100 = width - 60. From a width
    // of 120 it would grow to 160 and move by 30. The 30 units upwards count for nothing, as both
    // anchors have 0 for y.
    EXPECT_EQ(RectAt("Box").AnchoredPosition(), Vec2((width - 60) / 2, 0));
}

TEST_F(Widgets, AHandleWithoutItsTargetSaysSoAndStaysIdle) {
    for (const char* target : {"", R"(, "Target": "Box")"}) {
        LoadCanvas(R"([{"name": "Box", "components": {"UiRect": {"size": [100, 100]}}},
            {"name": "Handle", "components": {"UiRect": {"size": [50, 50]}, "Image": {},
                                              "SizeElement": {"sizeAnchor": [1, 1])" +
                   std::string(target) + "}}}]");
        const Vec2 start = PointOf("Handle");
        DragTo(start, start + Vec2(20, 0), 1);
        // The target goes while the finger still drags the handle; the next move and the lift must
        // cope with that. For a handle that names its target, this must not log the setup message
        // either.
        ObjectAt("Box").Destroy();
        Step();
        InputFeed::FingerMove(1, start + Vec2(60, 30));
        Step();
        Lift();
        EXPECT_EQ(log.Take("SizeElement initialization failed, Target not setup"), *target ? 0 : 1);
    }
}

TEST_F(Widgets, HelpPagesWrapAndALanguageWithoutAnyOnlyWarns) {
    LoadCanvas(R"([{"name": "Help", "components": {"Image": {}, "ChangeHelpImage": {"Images": [
        {"Language": "English", "Images": ["art/icons/back.png", "art/icons/play.png"]}, {"Language": "German"}]}}}])");
    auto& pager = ComponentAt<ChangeHelpImage>("Help");
    // With two pages, a step in either direction leads to the other one.
    pager.UpdateBackground(false);
    EXPECT_EQ(ComponentAt<Image>("Help").GetSprite(), LoadAsset<Sprite>("art/icons/play.png"));
    pager.UpdateBackground(true);
    EXPECT_EQ(ComponentAt<Image>("Help").GetSprite(), LoadAsset<Sprite>("art/icons/back.png"));

    Resolve<Localization>()->SetCurrentLanguage("German");
    pager.UpdateBackground(false);
    // German has an entry but no images. The two warnings are counted over the change of language
    // and the step after it together.
    EXPECT_EQ(log.Take("Invalid image index"), 2);
}

}  // namespace
}  // namespace Halvane
