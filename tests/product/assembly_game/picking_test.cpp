/*
 * Checks which touches and mouse actions reach a part: near misses, long or moving touches, hidden
 * parts, and dragging loose ones. The fixture fixes the screen's density so that distances in
 * centimetres become known numbers of pixels. Touch tests use the fixture's fingers, while mouse
 * tests restart the engine on a device without touch and feed the input by hand.
 */
#include "engine/device/screen.h"
#include "game_fixture.h"
#include "product/assembly_game/dragging.h"
#include "support/drawing_fixture.h"

namespace Zarn {
namespace {

class PickingTest : public GameTest {
protected:
    static constexpr float PixelsPerCm = 400 / 2.54f;

    PickingTest() { Screen::SetDpi(400); }
    // The density belongs to the whole process, so later tests need it put back.
    ~PickingTest() override { Screen::SetDpi(96); }

    void BeginWithMouse() {
        device.touchSupported = false;
        // The changed device only counts for a newly started engine, so the restart comes before
        // the scene is loaded.
        Restart();
        Begin(GamePlayType::Dissasemble);
    }

    void MouseDrag(Vec2 from, Vec2 to) {
        InputFeed::MouseMove(from);
        InputFeed::Button(MouseButton::Left, true);
        // The frames between press, move and release let the game see each of them as a separate
        // event.
        Step(2);
        InputFeed::MouseMove(to);
        Step(2);
        InputFeed::Button(MouseButton::Left, false);
        Step(2);
    }

    static Vec2 LidEdge() { return ScreenPoint({-3.5f, 0, -0.5f}); }
};

TEST_F(PickingTest, AFingerMayMissTheRightPartByALittleButNoOther) {
    Begin(GamePlayType::Dissasemble);
    TapAt(ScreenPoint({3.5f, 0, -0.5f}) + Vec2(0.1f * PixelsPerCm, 0));
    // At 400 dpi a centimetre is about 157 pixels. A miss by 0.2 cm, about 31 pixels, selects
    // nothing, while one by 0.1 cm, about 16 pixels, still selects Lid.
    TapAt(LidEdge() - Vec2(0.2f * PixelsPerCm, 0));
    EXPECT_FALSE(Game().ActivatedAction() || Game().IncorrectAction());
    TapAt(LidEdge() - Vec2(0.1f * PixelsPerCm, 0));
    EXPECT_TRUE(Game().ActivatedAction());
}

TEST_F(PickingTest, ALongOrTravellingTouchIsNoTap) {
    Begin(GamePlayType::Dissasemble);
    const Vec2 lid = ScreenPoint(ObjectAt("Lid").Position());
    DragTo(lid, lid, 48);
    Lift();
    // This touch ends on Lid but has travelled about 189 pixels to get there.
    Drag(lid + Vec2(0, 1.2f * PixelsPerCm), lid);
    EXPECT_FALSE(Game().ActivatedAction());
}

TEST_F(PickingTest, OnlyWhatIsDrawnHidesAPart) {
    Begin(GamePlayType::Dissasemble);
    SceneObject& cover = ObjectAt("Screw");
    // Without this component Screw is a mere obstacle in front of Lid and nothing to drag.
    cover.GetComponent<DraggedDetail>()->Destroy();
    cover.SetPosition({-1.5f, 0, -10});
    TapPart("Lid");
    EXPECT_FALSE(Game().ActivatedAction());
    cover.GetComponent<Renderer>()->SetEnabled(false);
    TapPart("Lid");
    EXPECT_TRUE(Game().ActivatedAction());
}

TEST_F(PickingTest, TheDebugOverlayMarksThePressAndTheRelease) {
    const std::unique_ptr<PlatformWindow> window = OpenOffScreenWindow(1280, 720);
    Graphics::AttachContext();
    content->Add("scenes/traced.tovra", R"({"template": "scenes/step_kinds.tovra",
        "overrides": {"Game": {"components": {"RayCastController": {"debugDraw": true}}}}})");
    Begin(GamePlayType::Dissasemble, "traced");
    Drag({900.5f, 100.5f}, {1000.5f, 120.5f});
    engine->Step(FrameSeconds, true);
    const Bitmap screen = Graphics::ReadScreen();
    // Touches count y from the bottom and the bitmap counts rows from the top: 719 - 100 = 619 for
    // the press and 719 - 120 = 599 for the release. The marks are sampled 4 pixels away from the
    // point itself.
    EXPECT_THAT(screen.Pixel(900, 619 + 4), IsColor(Color{1, 0, 0}));
    EXPECT_THAT(screen.Pixel(1000 + 4, 599), IsColor(Color{0, 1, 0}));
    // The engine goes while the graphics context is still attached, and the window outlives both.
    engine.reset();
    Graphics::DetachContext();
}

TEST_F(PickingTest, AMouseActsOnItsPress) {
    BeginWithMouse();
    InputFeed::MouseMove(ScreenPoint(ObjectAt("Lid").Position()));
    InputFeed::Button(MouseButton::Left, true);
    Step();
    // The button is still down: unlike a finger, a mouse does not wait for the release.
    EXPECT_TRUE(Game().ActivatedAction());
}

TEST_F(PickingTest, ALoosePartFollowsTheMouse) {
    BeginWithMouse();
    ComponentAt<Behaviour>("Game").SetEnabled(false);
    MouseDrag(ScreenPoint({6, 0, 0}), ScreenPoint({7, 3, 0}));
    EXPECT_LT(glm::distance(ObjectAt("Screw").Position(), Vec3(7, 3, 0)), 0.01f);
    EXPECT_EQ(LookOf("Screw"), "Steel (worn)");
}

TEST_F(PickingTest, DragAndDropSnapsBackFromNearby) {
    BeginWithMouse();
    ComponentAt<RayCastDragController>("Game").SetEnabled(false);
    ComponentAt<DragAndDrop>("Game").SetEnabled(true);
    MouseDrag(ScreenPoint({6, 0, 0}), ScreenPoint({6, 3, 0}));
    EXPECT_NEAR(ObjectAt("Screw").Position().y, 3, 0.01f);
    EXPECT_FALSE(Shows("Spare"));
    MouseDrag(ScreenPoint({6, 3, 0}), ScreenPoint({6, 3.8f, 0}));
    // Dropped 0.8 from where this drag began, Screw returns to height 3. The earlier drop, 3 away,
    // was kept, and Spare appears only after the return.
    EXPECT_NEAR(ObjectAt("Screw").Position().y, 3, 0.01f);
    EXPECT_TRUE(Shows("Spare"));
}

}  // namespace
}  // namespace Zarn
