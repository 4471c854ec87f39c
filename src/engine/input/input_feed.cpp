/*
 * Turns what the platform reports into entries at the back of InputState's queue, without touching
 * the device state itself. InputState::BeginFrame applies them in the order of these calls.
 */
#include "engine/input/input_feed.h"

#include "engine/input/input_state.h"

namespace Tovra {

namespace {

using Kind = InputState::Report::Kind;

void Queue(const InputState::Report& report) { InputState::Get().queue.push_back(report); }

}  // namespace

// The code becomes an index into InputState's keys, so it must lie below KeyCodeCount.
void InputFeed::Key(KeyCode key, bool down) {
    if (key != KeyCode::None) Queue({.kind = Kind::Key, .id = static_cast<int>(key), .down = down});
}

// Queues one report for each byte. Text never has to wait in the queue, so the bytes of one
// character arrive in the same frame.
void InputFeed::Text(std::string_view utf8) {
    for (char byte : utf8) Queue({.kind = Kind::Text, .id = byte});
}

// Without movement the report does not count as a real mouse's, and so moves the pointer even
// while the cursor is locked.
void InputFeed::MouseMove(Vec2 position, Vec2 movement) {
    Queue({.kind = Kind::MouseMove, .point = position, .axes = movement});
}

void InputFeed::Button(MouseButton button, bool down) {
    Queue({.kind = Kind::Button, .id = static_cast<int>(button), .down = down});
}

void InputFeed::Wheel(Vec2 notches, bool feedsAxis) {
    Queue({.kind = Kind::Wheel, .point = notches, .axes = feedsAxis ? notches : Vec2(0)});
}

void InputFeed::FingerDown(int64_t contact, Vec2 position, bool gestureOnly) {
    Queue({.kind = Kind::Finger, .id = contact, .gestureOnly = gestureOnly, .point = position});
}

void InputFeed::FingerMove(int64_t contact, Vec2 position) {
    Queue({.kind = Kind::Finger, .id = contact, .phase = TouchPhase::Moved, .point = position});
}

void InputFeed::FingerUp(int64_t contact) {
    Queue({.kind = Kind::Finger, .id = contact, .phase = TouchPhase::Ended});
}

void InputFeed::FingerCancel(int64_t contact) {
    Queue({.kind = Kind::Finger, .id = contact, .phase = TouchPhase::Canceled});
}

void InputFeed::ReleaseAll() { Queue({.kind = Kind::ReleaseAll}); }

}  // namespace Tovra
