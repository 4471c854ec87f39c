/*
 * Feeds raw fingers, keys, buttons and wheel turns into the engine and checks what the input
 * system delivers, to whom and in what order. The fixture writes a priority file before it
 * resolves the system, then tests subscribe listeners, feed input and step frames, as nothing is
 * delivered until a step. Each listener gathers its events as words in one string, which a test
 * takes and compares. The later tests cover the mouse filter, the overlay touch source, the
 * refreshing of the priority file and the cursor lock.
 */
#include "engine/input/input_feed.h"
#include "framework/input/cursor_locker.h"
#include "framework/input/modules.h"
#include "framework/input/priorities.h"
#include "framework/input/touch_filters.h"
#include "framework/input/touch_sources.h"
#include "framework/io/directory.h"
#include "framework/io/file.h"
#include "support/framework_fixture.h"

namespace Halvane {

/// Writes down every event.
struct Listener : Axis::EventTarget,
                  Keyboard::EventTarget,
                  Mouse::EventTarget,
                  Touches::EventTarget,
                  VirtualButtons::EventTarget {
    void HandleEvent(Axis::Event& ev) override { Hear(ev, Format("{0}", ev.value)); }
    void HandleEvent(Keyboard::Event& ev) override { Hear(ev, EnumName(ev.eventType)); }
    void HandleEvent(Mouse::Event& ev) override { Hear(ev, EnumName(ev.eventType)); }
    void HandleEvent(Touches::Event& ev) override {
        Hear(ev, Format("{0}{1}", ev.touch.phase, ev.touch.fingerId));
    }
    void HandleEvent(VirtualButtons::Event& ev) override { Hear(ev, EnumName(ev.buttonState)); }

    // The word is written down before the reaction runs, so a reaction can look at `heard` to see
    // which event it is dealing with. Several tests depend on that.
    void Hear(InputEvent& ev, const std::string& what) {
        heard += (heard.empty() ? "" : " ") + what;
        if (react) react(ev);
    }
    // Empties the record as it returns it, so the next check sees only what came since.
    std::string Take() { return std::exchange(heard, {}); }

    std::string heard;
    std::function<void(InputEvent&)> react;
};
// Behaves the same, but as a type of its own it can have its own entry in the priority file, which
// goes by type name.
struct EarlyListener : Listener {};

namespace {

class InputSystemTest : public FrameworkTest<TovraTouchesModule, CursorLockerModule, TouchBlockMouseModule> {
protected:
    InputSystemTest() {
        RegisterClasses<Listener, EarlyListener>();
        Directory::CreateDirectory("($builddata)");
        // A smaller number is served first, so `EarlyListener` with 3 gets touches before
        // `Listener` with 10. The entries that match no registered type or event are there to be
        // reported or, later, dropped by the refresher.
        File::WriteAllText("($builddata)/InputPriority.json", R"({
            "Halvane.Listener": {"Halvane.Input.Touches+Event": 10, "Halvane.Input.Mouse+Event": 10},
            "Halvane.EarlyListener": {"Halvane.Input.Touches+Event": 3, "Nothing": 1},
            "Halvane.Input.LowLevelTouchHook": {}, "LowLevelTouchHook": {"Halvane.Input.Axis+Event": 7}})");
        input = Resolve<InputSystem>();
    }

    void Click(MouseButton button, bool down) {
        InputFeed::Button(button, down);
        Step();
    }

    std::shared_ptr<InputSystem> input;
    Listener late;
    EarlyListener early;
};

TEST_F(InputSystemTest, ATouchGoesByPriorityUntilItIsHandled) {
    input->Subscribe(As<Touches>(late));
    // Subscribed for finger 1 only. It comes second and is still served first, so marking the
    // event as handled keeps "Began1" from the other listener, while finger 0 passes it by.
    input->Subscribe(early, 1);
    early.react = [](InputEvent& ev) { ev.MarkHandled(); };
    InputFeed::FingerDown(0, {1, 1});
    InputFeed::FingerDown(1, {9, 9});
    Step();
    EXPECT_EQ(early.Take(), "Began1");
    EXPECT_EQ(late.Take(), "Began0");
    EXPECT_EQ(log.Take("Target type name [Halvane.Input.LowLevelTouchHook] not found"), 1);
    EXPECT_EQ(log.Take("Event type name [Nothing] not found"), 1);
}

TEST_F(InputSystemTest, TouchesComeFirstAndAButtonIsHeldOnceMoreAsItIsReleased) {
    input->Subscribe(As<Mouse>(late));
    input->Subscribe(As<Touches>(late));
    input->Subscribe(late, "Fire1", VirtualButtons::ButtonState::Up);
    // The file gives this listener no priority for virtual buttons. That is logged, but the
    // subscription stands, as the "Up" below shows.
    EXPECT_EQ(log.Take("[Halvane.Listener] event [Halvane.Input.VirtualButtons+Event] is undefined"), 1);
    InputFeed::FingerDown(0, {1, 1});
    InputFeed::FingerUp(0);
    Step(3);
    // One finger is heard three ways: as a touch, as the mouse and as the Fire1 button. In the
    // frame of the release the hold is sent once more just before the button goes up.
    EXPECT_EQ(late.Take(), "Began0 MouseMove MouseButtonDown Ended0 Up MouseButtonHold MouseButtonUp");

    input->UnsubscribeAll(late);
    InputFeed::FingerDown(0, {5, 5});
    Step();
    EXPECT_EQ(late.Take(), "");
}

TEST_F(InputSystemTest, AxesAreSentByEachTargetsMode) {
    input->Subscribe(late, "Vertical");
    input->Subscribe(early, "Vertical", Axis::SendMode::WhenChanged);
    Step();
    InputFeed::Key(KeyCode::W, true);
    Step(2);
    InputFeed::Key(KeyCode::W, false);
    Step(2);
    // W is down for two of the five frames. The default mode sends a value in each frame while the
    // axis is off zero and never the zero itself; `WhenChanged` sends the 1 once and then the
    // return to 0.
    EXPECT_EQ(late.Take(), "1 1");
    EXPECT_EQ(early.Take(), "1 0");
}

TEST_F(InputSystemTest, EachFrameOfTheWheelIsSentWithItsOwnNotchesThoughTheLastHadAsMany) {
    input->Subscribe(As<Mouse>(late));
    std::vector<float> scrolls;
    late.react = [&](InputEvent& ev) { scrolls.push_back(static_cast<Mouse::Event&>(ev).scrollPos); };
    for (const float notches : {1, 1, 0, 2, -1, -1}) {
        if (notches != 0) InputFeed::Wheel({0, notches});
        Step();
    }
    EXPECT_EQ(late.Take(), "MouseWheel MouseWheel MouseWheel MouseWheel MouseWheel");
    ASSERT_EQ(scrolls.size(), 5u);
    const float one = scrolls[0];
    EXPECT_GT(one, 0);
    // Six frames give five events, as the frame without a notch sends none. What one notch is
    // worth is taken from the first event, so only the proportions and signs are fixed here.
    EXPECT_EQ(scrolls, (std::vector{one, one, 2 * one, -one, -one}));
}

TEST_F(InputSystemTest, ChangesDuringAPassWaitForItsEndEvenWhenATargetThrows) {
    input->Subscribe(late, KeyCode::A);
    input->Subscribe(late, KeyCode::B);
    input->Subscribe(late, KeyCode::B);
    EXPECT_EQ(log.Take("already subscribed."), 1);
    // The key A event asks for the changes, yet the B event of the same pass still reaches `late`,
    // which then throws. The changes take hold once the pass is over, so in the second frame
    // `early` hears B as held, not as pressed, and `late` hears nothing.
    late.react = [&](InputEvent&) {
        if (late.heard == "KeyDown KeyDown") throw Exception("broken");
        input->Unsubscribe(As<Keyboard>(late));
        input->Subscribe(early, KeyCode::B);
    };
    InputFeed::Key(KeyCode::A, true);
    InputFeed::Key(KeyCode::B, true);
    Step(2);
    EXPECT_EQ(late.Take(), "KeyDown KeyDown");
    EXPECT_EQ(early.Take(), "KeyHold");
    EXPECT_EQ(log.Take("broken"), 1);
}

TEST_F(InputSystemTest, AnAllKeysTargetCanHoldBackAKey) {
    input->Subscribe(late, KeyCode::F2);
    input->Subscribe(As<Keyboard>(early));
    // Only F2 has a subscriber of its own, and F1 is not heard here at all. The press of F2 is
    // marked as handled and so kept from `late`; by the release `heard` holds two words, so that
    // one goes through.
    early.react = [&](InputEvent& ev) {
        if (early.heard == "KeyDown") ev.MarkHandled();
    };
    InputFeed::Key(KeyCode::F1, true);
    InputFeed::Key(KeyCode::F2, true);
    InputFeed::Key(KeyCode::F2, false);
    Step(2);
    EXPECT_EQ(early.Take(), "KeyDown KeyUp");
    EXPECT_EQ(late.Take(), "KeyUp");
}

TEST_F(InputSystemTest, ATargetDestroyedInMidDeliveryIsNotCalled) {
    auto doomed = std::make_unique<Listener>();
    doomed->react = [](InputEvent&) { ADD_FAILURE(); };
    input->Subscribe(As<Mouse>(*doomed));
    input->Subscribe(*doomed, "Mouse X");
    input->Subscribe(As<Mouse>(early));
    // The listener goes away without unsubscribing, while the same mouse movement is still due to
    // reach it both as a mouse event and on an axis. Any call to it would fail the test.
    early.react = [&](InputEvent&) { doomed.reset(); };
    InputFeed::MouseMove({5, 5}, {5, 5});
    Step();
    EXPECT_EQ(early.Take(), "MouseMove");
}

TEST_F(InputSystemTest, TheFilterBlocksTheMouseUntilAFrameAfterTheLastFingerHoweverItEnds) {
    const auto filter = Resolve<TouchBlockMouseFilter>();
    filter->SetActive(true);
    input->Subscribe(As<Mouse>(late));
    InputFeed::FingerDown(0, {1, 1});
    InputFeed::FingerCancel(0);
    Step(2);
    // The finger was cancelled, not lifted, and that has to count as its end too. The first
    // movement afterwards is still swallowed; the second arrives. Each is one further than the
    // last, so there is a real movement to report.
    for (const char* heard : {"", "MouseMove"}) {
        InputFeed::MouseMove(Input::MousePosition() + 1.0f);
        Step();
        EXPECT_EQ(late.Take(), heard);
    }
}

TEST_F(InputSystemTest, TheOverlaySourceMakesPhasesOfPoints) {
    // This source is not resolved from the container, so the test has to call `Update` itself
    // after each step. All three finger events are fed beforehand, yet each frame brings out just
    // one phase, so a quick tap loses nothing.
    MultiTouchScreenManagerImpl source;
    InputFeed::FingerDown(57, {10, 100});
    InputFeed::FingerMove(57, {14, 100});
    InputFeed::FingerUp(57);
    for (const auto& [phase, x] :
         {std::pair{TouchPhase::Began, 10}, {TouchPhase::Moved, 14}, {TouchPhase::Ended, 14}}) {
        Step();
        source.Update();
        ASSERT_EQ(source.FrameTouches().size(), 1u);
        EXPECT_EQ(source.FrameTouches()[0].phase, phase);
        EXPECT_EQ(source.FrameTouches()[0].position, Vec2(x, 100));
    }
    // A touch that has ended is dropped at the next update, even without a new frame.
    source.Update();
    EXPECT_TRUE(source.FrameTouches().empty());
}

TEST_F(InputSystemTest, RefreshingDropsStalePairsAndNumbersNewOnesAfterTheRest) {
    Resolve<InputHandlersRefresher>()->Refresh();
    EXPECT_EQ(log.Take("Input handler lost : [LowLevelTouchHook] [Halvane.Input.Axis+Event]"), 1);
    // Created after the refresh, so it reads what was written to the file and not numbers kept in
    // memory. The old pair still has its 10; the pair that was not in the file now has a number
    // too.
    const HandlersPriorityManagerExtendedImpl saved;
    EXPECT_EQ(saved.GetPriority(TypeOf<Listener>(), TypeOf<Touches::Event>()), 10);
    EXPECT_GE(saved.GetPriority(TypeOf<EarlyListener>(), TypeOf<Axis::Event>()), 3);

    File::Delete(saved.HandlersPriorityFileName);
    // Refreshing works on an existing file only and does not create one.
    Resolve<InputHandlersRefresher>()->Refresh();
    EXPECT_FALSE(File::Exists(saved.HandlersPriorityFileName));
}

TEST_F(InputSystemTest, TheCursorLockCountsItsHoldersAndNeverBelowZero) {
    const auto locker = Resolve<CursorLocker>();
    locker->CursorStateChanged.Subscribe(&late, [&](bool locked) { late.heard += locked ? '+' : '-'; });
    // Unlocking with no holder must leave the count at 0. Had it gone to -1, two locks and one
    // unlock would come to 0 and the cursor would be free at the check below.
    locker->Unlock();
    locker->Lock();
    locker->Lock();
    locker->Unlock();
    EXPECT_TRUE(locker->CursorLocked() && Input::CursorLocked());
    locker->Unlock();
    EXPECT_FALSE(locker->CursorLocked() || Input::CursorLocked());
    EXPECT_EQ(late.Take(), "++-");
}

TEST_F(InputSystemTest, TheButtonsHoldTheCursorLockOnlyWhileItListens) {
    const auto locker = Resolve<CursorLocker>();
    locker->Activate();
    // A right drag pans: it holds nothing that the next click would have to end.
    Click(MouseButton::Right, true);
    EXPECT_FALSE(locker->CursorLocked());
    Click(MouseButton::Right, false);
    Click(MouseButton::Left, true);
    EXPECT_TRUE(locker->CursorLocked());
    Click(MouseButton::Left, false);
    EXPECT_FALSE(locker->CursorLocked());

    // The first pass keeps the button down while the locker is inactive, so activating it locks
    // again. It also leaves the button down for the second pass, which releases it unnoticed, and
    // then activation must not bring the lock back.
    for (const bool releasedMeanwhile : {false, true}) {
        Click(MouseButton::Left, true);
        locker->Deactivate();
        Click(MouseButton::Left, !releasedMeanwhile);
        EXPECT_FALSE(locker->CursorLocked());
        locker->Activate();
        EXPECT_EQ(locker->CursorLocked(), !releasedMeanwhile);
    }
}

}  // namespace
}  // namespace Halvane
