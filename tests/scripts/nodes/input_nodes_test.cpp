/*
 * Feeds made-up touches and mouse input to the input nodes and compares the events they raise with
 * exact lists. Touches travel by name: the fixture passes each one to a call node, which looks up
 * the type and the action, and the touch nodes then raise events whose text ends up in `heard`.
 * The expected values depend on the whole sequence sent before them, since the nodes remember
 * fingers between calls.
 */
#include "scripts/nodes/action_nodes.h"
#include "scripts/nodes/mouse_nodes.h"
#include "scripts/nodes/touch_nodes.h"
#include "support/graph_fixture.h"

namespace Zarn {
namespace {

using enum TouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;

class InputNodesTest : public GraphTest {
protected:
    /// Adds the node, and records its three events by `describe`.
    template <class Node>
    Node& AddTouchNode(auto describe) {
        Node& node = SceneObject::Create("Touches").AddComponent<Node>();
        for (const auto& [event, name] : {std::pair{&node.OnTouchBegin, "begin "},
                                          {&node.OnTouchMove, "move "},
                                          {&node.OnTouchEnd, "end "}}) {
            // The handler outlives this call, so it holds its own copies of `describe` and the
            // name; a capture by reference would dangle.
            event->Subscribe(&listener,
                             [=, this, name = name](auto touch) { heard.push_back(name + describe(touch)); });
        }
        return node;
    }

    /// As the raw-touch bindings deliver it.
    void Send(int finger, TouchPhase phase, Vec2 position) {
        const Argument touch[] = {Touch{.fingerId = finger, .position = position, .phase = phase}};
        call.Call("Zarn.Nodra_HandleFreeTouch", "OnToucheEvent", touch);
        // This call comes last, so after a Send `call.Out()` tells how the multi-touch action
        // went, which the test of the throwing handler relies on.
        call.Call("Zarn.Nodra_HandleMultiTouch", "OnToucheEvent", touch);
    }

    NodraAct_CallAction& call = Attached<NodraAct_CallAction>();
};

// Finger 2 moves without having begun, and finger 1 lands while 0 is being followed, so neither is
// heard; nor does 1 take over once 0 is cancelled. Delta is the step since the event before: 14 -
// 10 = 4, then 15 - 14 = 1.
TEST_F(InputNodesTest, TheFreeTouchFollowsOneFingerUntilItIsLiftedOrCancelled) {
    auto& node = AddTouchNode<Nodra_HandleFreeTouch>(
        [](auto touch) { return Format("{0} {1}", touch.Position.x, touch.Delta.x); });
    Send(2, Moved, {1, 0});
    Send(0, Began, {10, 0});
    Send(1, Began, {50, 0});
    Send(0, Moved, {14, 0});
    Send(0, Canceled, {15, 0});
    Send(1, Moved, {60, 0});
    Send(0, Began, {20, 0});
    EXPECT_THAT(TakeHeard(), ElementsAre("begin 10 0", "move 14 4", "end 15 1", "begin 20 0"));

    // Disabling drops the finger, so its Ended raises nothing although the node is enabled again
    // by then.
    node.SetEnabled(false);
    Send(0, Moved, {25, 0});
    node.SetEnabled(true);
    Send(0, Ended, {30, 0});
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(InputNodesTest, RotationPivotsOnTheFingerThatStandsStill) {
    AddTouchNode<Nodra_HandleFreeTouchRotate>([](auto turn) {
        return Format("{0},{1} {2:F0} {3:F0}", turn.Point.x, turn.Point.y, turn.Angle, turn.Delta);
    });
    Send(0, Began, {0, 0});
    Send(1, Began, {100, 100});
    // The pivot is the finger that did not move. Seen from finger 0 at 0,0, finger 1 goes from 45
    // to 90 degrees, a turn of 45; then finger 0 moves, the pivot becomes 0,100, and the line
    // turns to 135, which makes 90 since the beginning.
    Send(1, Moved, {0, 100});
    Send(0, Moved, {100, 0});
    Send(1, Ended, {0, 100});
    Send(0, Ended, {100, 0});
    EXPECT_THAT(heard,
                ElementsAre("begin 50,50 0 0", "move 0,0 45 45", "move 0,100 90 45", "end 50,50 135 0"));
}

TEST_F(InputNodesTest, ZoomIsTheRatioOfDistancesAndNeverInfinite) {
    AddTouchNode<Nodra_HandleFreeTouchZoom>(
        [](auto zoom) { return Format("{0} {1:F1} {2:F1}", zoom.Position.x, zoom.Zoom, zoom.Delta); });
    Send(0, Began, {0, 0});
    Send(1, Began, {100, 0});
    // Zoom is the present distance over the first one: 150 / 100 = 1.5, then 120 / 100 = 1.2, a
    // change of -0.3. The position stays at the middle found at the beginning, 50.
    Send(1, Moved, {150, 0});
    Send(1, Moved, {120, 0});
    Send(1, Canceled, {120, 0});
    EXPECT_THAT(TakeHeard(),
                ElementsAre("begin 50 0.0 0.0", "move 50 1.5 0.5", "move 50 1.2 -0.3", "end 50 1.2 0.0"));

    // Finger 0 is still down at 0,0, so the new pair starts at distance 0, which can't be divided
    // by. Zoom stays 1 until the fingers part; 10 then becomes the reference, and 20 gives 2.
    Send(2, Began, {0, 0});
    Send(2, Stationary, {0, 0});
    Send(2, Moved, {10, 0});
    Send(2, Moved, {20, 0});
    EXPECT_THAT(heard, ElementsAre("begin 0 0.0 0.0", "move 0 1.0 0.0", "move 0 1.0 0.0", "move 0 2.0 1.0"));
}

TEST_F(InputNodesTest, TheMouseButtonNodeHearsOnlyWhatItWasLastActivatedFor) {
    using Node = NodraAct_InputSystemMouseButtonEvent;
    Node& node = Attached<Node>();
    Record(node.OnEvent, "event");
    const auto eventsOfATap = [&] {
        TapAt({10, 10});
        return TakeHeard().size();
    };
    node.Activate(Node::EventType::MouseUp, Node::Button::Right);
    EXPECT_EQ(eventsOfATap(), 0u);
    node.Activate(Node::EventType::MouseUp, Node::Button::Left);
    EXPECT_EQ(eventsOfATap(), 1u);
    node.Detach();
    EXPECT_EQ(eventsOfATap(), 0u);
}

TEST_F(InputNodesTest, TheLockAndThePointerAreReportedWhileTheirNodesAreEnabled) {
    SceneObject& object = SceneObject::Create("Events");
    Record(object.AddComponent<Nodra_CursorLockerEvent>().CursorLocked, "locked");
    Record(object.GetComponent<Nodra_CursorLockerEvent>()->CursorUnlocked, "unlocked");
    object.AddComponent<Nodra_MouseMoveEvent>().OnMouseMove.Subscribe(&listener, [&](auto move) {
        heard.push_back(Format("{0} to {1}", move.OldPosition.x, move.NewPosition.x));
    });
    auto& cursor = Attached<Nodra_CursorLocker>();
    // The second round runs with the object inactive and must add nothing to the list.
    for (const float x : {30, 60}) {
        cursor.Lock();
        cursor.Unlock();
        TapAt({x, 10});
        object.SetActive(false);
    }
    EXPECT_THAT(heard, ElementsAre("locked", "unlocked", "0 to 30"));
}

TEST_F(InputNodesTest, AnActionThatIsMissingOrThrowsEndsTheChain) {
    call.Call("No.Such", "Act", {});
    EXPECT_FALSE(call.Out());
    EXPECT_EQ(log.Take("Type [No.Such] not found, while looking for action [Act]"), 1);
    call.Call("Zarn.Nodra_HandleFreeTouch", "Act", {});
    EXPECT_EQ(log.Take("Action [Act] inside type [Zarn.Nodra_HandleFreeTouch] not found"), 1);

    AddTouchNode<Nodra_HandleFreeTouchZoom>([](auto) -> std::string { throw Exception("from a handler"); });
    // One finger makes no zoom, so the handler isn't reached and the chain goes on; the second
    // finger begins the gesture and the handler throws.
    Send(0, Began, {0, 0});
    EXPECT_TRUE(call.Out());
    Send(1, Began, {1, 0});
    EXPECT_FALSE(call.Out());
    EXPECT_EQ(log.Take("from a handler"), 1);
}

}  // namespace
}  // namespace Zarn
