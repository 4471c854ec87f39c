/*
 * Turns queued device reports into a state that holds still for a frame. BeginFrame, subscribed to
 * the input phase, clears what lasts one frame and then applies reports in order until one returns
 * false. That one and those behind it wait for the next frame, so no change hides another. The
 * first finger also drives the pointer and the left button, so a finger's report may have to wait
 * for that button.
 */
#include "engine/input/input_state.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/run_local.h"
#include "engine/device/screen.h"
#include "engine/scene/frame.h"

namespace Tovra {

namespace {

constexpr double MultiTapSeconds = 0.5;
constexpr float MultiTapInches = 0.25f;

RunLocal<InputState> current;

// False means that the switch has already changed in this frame and the report must wait. Down on
// a held switch only marks a repeat, and up on a released one does nothing.
bool Set(InputState::Switch& control, bool down) {
    if (control.held == down) {
        control.repeated |= down;
        return true;
    }
    if (control.changed) return false;
    control.held = down;
    control.changed = true;
    return true;
}

}  // namespace

InputState::InputState() { Frame::On(Phase::Input).Subscribe(this, &InputState::BeginFrame); }

InputState& InputState::Get() { return *current; }

void InputState::BeginFrame() {
    for (Switch& key : keys) key = {.held = key.held};
    for (Switch& button : buttons) button = {.held = button.held};
    text.clear();
    mouseMovement = scroll = Vec2(0);
    wheelAxis = 0;

    // Fingers that ended were visible for one frame and go now. The two vectors run in parallel,
    // so both lose the same index; going backwards keeps the indices still to be visited valid.
    for (size_t i = touches.size(); i-- > 0;) {
        if (touches[i].IsOver()) {
            touches.erase(touches.begin() + i);
            contacts.erase(contacts.begin() + i);
        }
    }
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vec2(0);
        touch.deltaTime = Time::RealDelta();
    }

    // Down, up and down of one key take three frames: the first applies the down and stops at the
    // up, and so on.
    auto waiting = queue.begin();
    while (waiting != queue.end() && Apply(*waiting)) ++waiting;
    queue.erase(queue.begin(), waiting);
}

bool InputState::Apply(const Report& report) {
    switch (report.kind) {
        case Report::Kind::Key: return Set(keys[report.id], report.down);
        case Report::Kind::Text: text += static_cast<char>(report.id); return true;
        case Report::Kind::MouseMove: return MovePointer(report);
        case Report::Kind::Button:
            // Movement counts on the side of the press or release on which it happened.
            return mouseMovement == Vec2(0) && Set(buttons[report.id], report.down);
        case Report::Kind::Wheel:
            scroll += report.point;
            wheelAxis += report.axes.y;
            return true;
        case Report::Kind::Finger: {
            if (report.phase == TouchPhase::Began) return AddFinger(report);
            const size_t index = std::ranges::find(contacts, report.id) - contacts.begin();
            // A report for a finger that is unknown or over is used up. Left at the front, one for
            // an unknown contact would block the queue for good.
            if (index == contacts.size() || touches[index].IsOver()) return true;
            return ChangeFinger(index, report.phase, report.point);
        }
        case Report::Kind::ReleaseAll: return ReleaseAll();
    }
    return true;
}

bool InputState::MovePointer(const Report& report) {
    // A press or release is seen where it happened.
    if (std::ranges::any_of(buttons, &Switch::changed)) return false;
    mouseMovement += report.axes;
    const bool isRealMouse = report.axes != Vec2(0);
    // A locked real mouse leaves its position in hiddenPointer for SetCursorLocked. Otherwise,
    // while a finger is the pointer, the mouse's position is ignored.
    if (cursorLocked && isRealMouse)
        hiddenPointer = report.point;
    else if (pointerFinger < 0)
        pointer = report.point;
    return true;
}

bool InputState::AddFinger(const Report& report) {
    // A contact number can come back while its ended finger is still listed: the new finger then
    // waits a frame. A second start of a finger that is down is dropped.
    if (const auto known = std::ranges::find(contacts, report.id); known != contacts.end())
        return !touches[known - contacts.begin()].IsOver();

    Touch touch{.position = report.point, .gestureOnly = report.gestureOnly};
    while (std::ranges::count(touches, touch.fingerId, &Touch::fingerId) > 0) ++touch.fingerId;

    if (!report.gestureOnly) {
        if (pointerFinger < 0) {
            // Comes before any other change, so that a report that waits can be applied afresh in
            // the next frame.
            if (!Set(buttons[0], true)) return false;
            pointerFinger = touch.fingerId;
            pointer = touch.position;
        }
        // Measured from the landing of the previous tap. At 160 dots per inch, a tap less than 40
        // pixels away and within half a second raises the count.
        const bool follows = Time::RealNow() - lastTapTime < MultiTapSeconds &&
                             glm::distance(touch.position, lastTapPosition) < MultiTapInches * Screen::Dpi();
        touch.tapCount = lastTapCount = follows ? lastTapCount + 1 : 1;
        lastTapTime = Time::RealNow();
        lastTapPosition = touch.position;
    }
    touches.push_back(touch);
    contacts.push_back(report.id);
    return true;
}

bool InputState::ChangeFinger(size_t index, TouchPhase phase, Vec2 position) {
    Touch& touch = touches[index];
    const bool isPointer = touch.fingerId == pointerFinger;
    if (phase != TouchPhase::Moved) {
        // The phase is tested first, because Set would already release the button of a finger
        // whose report still has to wait.
        if (touch.phase != TouchPhase::Stationary || (isPointer && !Set(buttons[0], false))) return false;
        touch.phase = phase;
        if (isPointer) pointerFinger = -1;
    } else if (position != touch.position) {
        // The start must be seen for a frame before a move replaces it. Later moves within one
        // frame add up in deltaPosition.
        if (touch.phase == TouchPhase::Began) return false;
        touch.phase = TouchPhase::Moved;
        touch.deltaPosition += position - touch.position;
        touch.position = position;
        if (isPointer) pointer = position;
    }
    return true;
}

// May take several frames, staying at the front of the queue until everything is let go. `&=` does
// not short-circuit, so each try releases all that it can.
bool InputState::ReleaseAll() {
    bool done = true;
    for (size_t i = 0; i < touches.size(); ++i)
        done &= touches[i].IsOver() || ChangeFinger(i, TouchPhase::Canceled, {});
    if (!done) return false;
    for (Switch& key : keys) done &= Set(key, false);
    for (Switch& button : buttons) done &= Set(button, false);
    return done;
}

}  // namespace Tovra
