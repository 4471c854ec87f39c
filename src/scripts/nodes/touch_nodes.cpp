/*
 * Turns the touches that the actions manager delivers into begin, move and end events of
 * one-finger and two-finger gestures. The base node subscribes when it is enabled and unsubscribes
 * when it is disabled, and the handlers remember their fingers from one touch to the next. For two
 * fingers, the shared handler keeps the slots and decides on the phase, while the rotate and zoom
 * nodes work out the values from the two positions.
 */
#include "scripts/nodes/touch_nodes.h"

#include <algorithm>

#include "scripts/nodes/node_checks.h"

namespace Zarn {
namespace {

float LineAngle(Vec2 from, Vec2 to) { return Degrees(std::atan2(to.y - from.y, to.x - from.x)); }

bool SamePoint(Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-5f; }

}  // namespace

void TouchNode::Describe(Class<TouchNode>& c) { c.InjectMethod<&TouchNode::Inject>("Inject"); }

void TouchNode::OnEnable() {
    // Touches that ended while the node was disabled did not reach it, so an id kept from before
    // could block its place for good.
    ForgetFingers();
    if (HasService(*this, actionsManager)) actionsManager->Subscribe(*this);
}

void TouchNode::OnDisable() {
    if (actionsManager) actionsManager->Unsubscribe(*this);
}

void Nodra_HandleFreeTouch::Describe(Class<Nodra_HandleFreeTouch>& c) {
    c.Attribute(ActionHandler{});
    c.Method<&Nodra_HandleFreeTouch::OnToucheEvent>("OnToucheEvent", ActionHandler{});
}

void Nodra_HandleFreeTouch::OnToucheEvent(const Touch& touch) {
    if (fingerID == NoFinger) {
        if (touch.phase != TouchPhase::Began || touch.gestureOnly) return;
        fingerID = touch.fingerId;
        lastPos = touch.position;
        OnTouchBegin.Raise({touch.position, {0, 0}});
    } else if (touch.fingerId == fingerID) {
        // The finger is let go before the end event is raised, so a listener finds the node ready
        // for the next one.
        if (touch.IsOver()) fingerID = NoFinger;
        const Vec2 delta = touch.position - std::exchange(lastPos, touch.position);
        (touch.IsOver() ? OnTouchEnd : OnTouchMove).Raise({touch.position, delta});
    }
}

void Nodra_HandleMultiTouch::Describe(Class<Nodra_HandleMultiTouch>& c) {
    c.Attribute(ActionHandler{});
    c.Method<&Nodra_HandleMultiTouch::OnToucheEvent>("OnToucheEvent", ActionHandler{});
}

Nodra_HandleMultiTouch::Finger* Nodra_HandleMultiTouch::FindFinger(int id) {
    const auto found = std::ranges::find(fingers, id, &Finger::id);
    return found == fingers.end() ? nullptr : &*found;
}

void Nodra_HandleMultiTouch::OnToucheEvent(const Touch& touch) {
    Finger* const finger = FindFinger(touch.fingerId);
    // Looked up before the lifted finger is removed: null here means that both slots were taken
    // and a gesture was under way.
    Finger* const freeSlot = FindFinger(NoFinger);
    if (finger && touch.IsOver()) {
        finger->id = NoFinger;
        if (!freeSlot) OnEndPhase();
        return;
    }
    if (finger) finger->position = touch.position;
    if (!freeSlot) {
        OnMovePhase(fingers[0].position, fingers[1].position);
    } else if (!finger && touch.phase == TouchPhase::Began) {
        *freeSlot = {touch.fingerId, touch.position};
        // Slots go by which was free, not by age. If the first finger is lifted and put down
        // again, it is back in slot 0 though it came last.
        if (!FindFinger(NoFinger)) OnBeganPhase(fingers[0].position, fingers[1].position);
    }
}

void Nodra_HandleFreeTouchRotate::OnBeganPhase(Vec2 startPos0, Vec2 startPos1) {
    lastPos0 = startPos0;
    lastPos1 = startPos1;
    startRotation = lastRotation = LineAngle(startPos0, startPos1);
    OnTouchBegin.Raise({(startPos0 + startPos1) / 2.0f, 0, 0});
}

void Nodra_HandleFreeTouchRotate::OnMovePhase(Vec2 pos0, Vec2 pos1) {
    // With fingers at (0,0) and (10,0), moving the second to (0,10) turns the line by 90 degrees
    // about (0,0), the finger that stood still.
    const Vec2 pivot = SamePoint(pos0, lastPos0)   ? pos0
                       : SamePoint(pos1, lastPos1) ? pos1
                                                   : (pos0 + pos1) / 2.0f;
    const float angle = LineAngle(pos0, pos1);
    lastPos0 = pos0;
    lastPos1 = pos1;
    OnTouchMove.Raise({pivot, angle - startRotation, angle - std::exchange(lastRotation, angle)});
}

void Nodra_HandleFreeTouchRotate::OnEndPhase() {
    OnTouchEnd.Raise({(lastPos0 + lastPos1) / 2.0f, lastRotation, 0});
}

void Nodra_HandleFreeTouchZoom::OnBeganPhase(Vec2 startPos0, Vec2 startPos1) {
    center = (startPos0 + startPos1) / 2.0f;
    startDelta = glm::distance(startPos0, startPos1);
    lastZoom = 1;
    OnTouchBegin.Raise({center, 0, 0});
}

void Nodra_HandleFreeTouchZoom::OnMovePhase(Vec2 pos0, Vec2 pos1) {
    const float distance = glm::distance(pos0, pos1);
    // Fingers that came down on one point are measured from where they first part.
    if (startDelta == 0) startDelta = distance;
    // Fingers that began 100 pixels apart give 1.5 at 150, then 1.2 with a delta of -0.3 at 120.
    const float zoom = startDelta == 0 ? 1 : distance / startDelta;
    OnTouchMove.Raise({center, zoom, zoom - std::exchange(lastZoom, zoom)});
}

}  // namespace Zarn
