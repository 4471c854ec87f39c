/*
 * Checks how raw device events become the input state that a frame sees. Events are put into the
 * feed, Step advances a frame, and Input is then asked about keys, axes, touches and the mouse.
 * Events that would hide one another within a frame are spread over several, so that a quick press
 * or flick keeps each of its edges. A finger also drives the mouse position and the left button.
 */
#include "engine/input/input.h"

#include "engine/device/screen.h"
#include "engine/input/input_feed.h"
#include "engine/input/touch_overlay.h"
#include "support/engine_fixture.h"

namespace Tovra {
namespace {

using InputTest = EngineTest;
using enum TouchPhase;

TEST_F(InputTest, AQuickKeyGivesBothEdgesInSeparateFrames) {
    InputFeed::Key(KeyCode::Space, true);
    InputFeed::Key(KeyCode::Space, false);
    Step();
    // The release came before the step too, but it is held back a frame so that the press can be
    // seen.
    EXPECT_TRUE(Input::KeyPressed(KeyCode::Space) && Input::KeyHeld(KeyCode::Space));
    EXPECT_TRUE(Input::ButtonPressed("Jump"));
    Step();
    EXPECT_TRUE(!Input::KeyHeld(KeyCode::Space) && Input::ButtonReleased("Jump"));
    Step();
    EXPECT_FALSE(Input::ButtonReleased("Jump"));
}

TEST_F(InputTest, ARepeatTypesButDoesNotPress) {
    for (const bool first : {true, false}) {
        // The second time round there was no release in between, so this is a repeat: it types but
        // is not a new press.
        InputFeed::Key(KeyCode::Backspace, true);
        Step();
        EXPECT_TRUE(Input::KeyTyped(KeyCode::Backspace));
        EXPECT_EQ(Input::KeyPressed(KeyCode::Backspace), first);
    }
}

TEST_F(InputTest, AFlickWithinOneFrameKeepsEveryPhaseAndDrivesTheLeftButton) {
    InputFeed::FingerDown(77, {10, 20});
    InputFeed::FingerMove(77, {15, 20});
    InputFeed::FingerMove(77, {30, 20});
    InputFeed::FingerUp(77);
    // Both moves merge into one frame: from 10 by way of 15 to 30 gives a delta of 20. The end
    // keeps the last place and adds no movement.
    for (const auto& [phase, x, delta] : {std::tuple{Began, 10, 0}, {Moved, 30, 20}, {Ended, 30, 0}}) {
        Step();
        ASSERT_EQ(Input::Touches().size(), 1u);
        const Touch& touch = Input::Touches()[0];
        EXPECT_EQ(touch.phase, phase);
        EXPECT_EQ(touch.position, Vec2(x, 20));
        EXPECT_EQ(touch.deltaPosition.x, delta);
        EXPECT_EQ(Input::MousePosition(), touch.position);
        EXPECT_EQ(Input::MousePressed(MouseButton::Left), phase == Began);
        EXPECT_EQ(Input::MouseReleased(MouseButton::Left), phase == Ended);
    }
    Step();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, OnlyTheFirstFingerIsThePointerAndLosingFocusCancelsAll) {
    InputFeed::FingerDown(5, {10, 10});
    InputFeed::FingerDown(6, {500, 100});
    InputFeed::Key(KeyCode::W, true);
    Step(2);
    EXPECT_EQ(Input::MousePosition(), Vec2(10, 10));
    EXPECT_EQ(Input::Axis("Vertical"), 1);

    TouchOverlay::Point point;
    ASSERT_EQ(TouchOverlay::GetTouchPointCount(), 2);
    TouchOverlay::GetTouchPoint(1, &point);
    // The overlay measures y from the opposite edge, hence the height minus 100, and numbers the
    // second finger 1 instead of the feed's 6.
    EXPECT_EQ(std::tuple(point.x, point.y, point.id), std::tuple(500, Screen::Height() - 100, 1));

    // Lets go of keys as well as fingers, which is why the axis returns to 0 without a key-up for
    // W.
    InputFeed::ReleaseAll();
    Step();
    for (const Touch& touch : Input::Touches()) EXPECT_EQ(touch.phase, Canceled);
    EXPECT_TRUE(Input::MouseReleased(MouseButton::Left));
    EXPECT_EQ(Input::Axis("Vertical"), 0);
}

TEST_F(InputTest, TheWayToAPressIsNoPartOfTheDrag) {
    InputFeed::MouseMove({50, 0}, {50, 0});
    InputFeed::Button(MouseButton::Left, true);
    // The move takes the first frame and the press waits for the second, so the 50 units of travel
    // are not counted as dragging.
    Step(2);
    EXPECT_TRUE(Input::MousePressed(MouseButton::Left));
    EXPECT_EQ(Input::Axis("Mouse X"), 0);
}

TEST_F(InputTest, TheCursorLockHoldsAMouseButNotAFinger) {
    Input::SetCursorLocked(true);
    InputFeed::MouseMove({50, 0}, {50, 0});
    Step();
    EXPECT_EQ(Input::MousePosition(), Vec2(0));
    // The cursor stands still, but the movement still reaches the axis, at a tenth of its size: 50
    // gives 5.
    EXPECT_FLOAT_EQ(Input::Axis("Mouse X"), 5);

    InputFeed::FingerDown(1, {70, 0});
    Step();
    EXPECT_EQ(Input::MousePosition(), Vec2(70, 0));
    // The pointer jumps to the finger, and that jump must not count as mouse movement.
    EXPECT_EQ(Input::Axis("Mouse X"), 0);
}

TEST_F(InputTest, LetGoTheCursorIsWhereTheMouseWentNotWhereItWasHeld) {
    InputFeed::MouseMove({10, 10}, {10, 10});
    Step();
    Input::SetCursorLocked(true);
    InputFeed::MouseMove({60, 10}, {50, 0});
    // While locked, the feed goes on following the real place, here (60, 90), and the cursor stays
    // at (10, 10) until it is let go.
    InputFeed::MouseMove({60, 90}, {0, 80});
    Step();
    EXPECT_EQ(Input::MousePosition(), Vec2(10, 10));
    Input::SetCursorLocked(false);
    Step();
    EXPECT_EQ(Input::MousePosition(), Vec2(60, 90));
    // Locked and let go without a move, it stays.
    Input::SetCursorLocked(true);
    Input::SetCursorLocked(false);
    Step();
    EXPECT_EQ(Input::MousePosition(), Vec2(60, 90));
}

}  // namespace
}  // namespace Tovra
