/*
 * Turns gestures into input events spread over frames. Mouse events go to the running application,
 * touches and keys to InputFeed, and the player then runs frames in which the application can
 * react. Tap and Drag are built from Press, Move and Release, which share the pointer's position;
 * Slide and Lift work on the fingers that Land has put down.
 */
#include "journey/hand.h"

#include "engine/core/exception.h"
#include "engine/core/strings.h"
#include "engine/device/screen.h"
#include "engine/input/input_feed.h"

namespace Zarn::Journeys {

using namespace Tovra;

namespace {

constexpr int StrokeFrames = 30;
/// Between a change of the buttons and whatever follows.
constexpr int BeatFrames = 3;
/// Gestures are not told apart when one follows another at once.
constexpr double GesturePauseSeconds = 0.4;

}  // namespace

// Reports no movement along with the new place, so the jump does not count as a stroke.
void Hand::Jump(Vec2 to) {
    position = to;
    player.Running().Mouse().Move(to, Vec2(0));
}

void Hand::Move(Vec2 to) {
    const Vec2 from = position;
    // Starts at 1, so that the last frame ends exactly on `to`. A stroke of 300 pixels takes 30
    // steps of 10, and each event carries that step as its delta.
    for (int frame = 1; frame <= StrokeFrames; ++frame) {
        position = Lerp(from, to, float(frame) / StrokeFrames);
        player.Running().Mouse().Move(position, (to - from) / float(StrokeFrames));
        player.Frames(1);
    }
}

void Hand::Press(Vec2 at, MouseButton button) {
    Jump(at);
    player.Running().Mouse().Button(button, true);
    player.Frames(BeatFrames);
}

void Hand::Release(MouseButton button) {
    player.Running().Mouse().Button(button, false);
    player.Frames(BeatFrames);
}

void Hand::Tap(Vec2 at) {
    Press(at);
    Release();
}

void Hand::Drag(Vec2 from, Vec2 to, MouseButton button) {
    Press(from, button);
    Move(to);
    Release(button);
}

void Hand::Wheel(float notches) {
    // A pointer that was never moved lies in a corner, where nobody would scroll.
    if (position == Vec2(0)) Jump(Screen::Size() / 2.0f);
    player.Running().Mouse().Wheel({0, notches});
    // The notches arrive as one event; the 60 frames after it leave time for what it sets moving.
    player.Frames(2 * StrokeFrames);
}

void Hand::Pinch(float factor) { TwoFingers(Screen::Size() / 2.0f, Screen::Size() / 2.0f, factor); }
void Hand::Pan(Vec2 from, Vec2 to) { TwoFingers(from, to, 1); }

// The fingers start two inches apart, by the screen's DPI, on either side of `from`. At 160 DPI a
// factor of 0.5 brings them from 320 pixels apart to 160, and a factor of 1 keeps the gap, which
// makes a pan.
void Hand::TwoFingers(Vec2 from, Vec2 to, float gapFactor) {
    const Vec2 halfGap(Screen::Dpi(), 0);
    InputFeed::FingerDown(0, from - halfGap);
    InputFeed::FingerDown(1, from + halfGap);
    player.Wait(GesturePauseSeconds);
    for (int frame = 1; frame <= StrokeFrames; ++frame) {
        const float done = float(frame) / StrokeFrames;
        InputFeed::FingerMove(0, Lerp(from - halfGap, to - halfGap * gapFactor, done));
        InputFeed::FingerMove(1, Lerp(from + halfGap, to + halfGap * gapFactor, done));
        player.Frames(1);
    }
    InputFeed::FingerUp(0);
    InputFeed::FingerUp(1);
    player.Frames(BeatFrames);
}

void Hand::Land(const std::vector<Vec2>& at) {
    for (const Vec2& point : at) {
        fingers.push_back({nextContact++, point});
        InputFeed::FingerDown(fingers.back().contact, point);
    }
    player.Wait(GesturePauseSeconds);
}

void Hand::Slide(const std::vector<Vec2>& to) {
    if (to.size() != fingers.size())
        throw Exception(Format("{0} fingers are down, not {1}", fingers.size(), to.size()));
    // A copy, because the loop overwrites the positions. Interpolating from those would compound:
    // over 300 pixels the second frame would be at 29 instead of 20.
    const std::vector<Finger> from = fingers;
    for (int frame = 1; frame <= StrokeFrames; ++frame) {
        for (size_t i = 0; i < fingers.size(); ++i) {
            fingers[i].position = Lerp(from[i].position, to[i], float(frame) / StrokeFrames);
            InputFeed::FingerMove(fingers[i].contact, fingers[i].position);
        }
        player.Frames(1);
    }
}

void Hand::Lift(size_t number) {
    if (number > fingers.size()) throw Exception(Format("only {0} fingers are down", fingers.size()));
    // Zero selects all fingers, which may be none. Lifting number 2 of three makes the third the
    // new number 2.
    const auto lifted = number == 0 ? fingers.begin() : fingers.begin() + (number - 1);
    const auto end = number == 0 ? fingers.end() : lifted + 1;
    for (auto finger = lifted; finger != end; ++finger) InputFeed::FingerUp(finger->contact);
    fingers.erase(lifted, end);
    player.Frames(BeatFrames);
}

void Hand::Key(KeyCode key, float seconds) {
    InputFeed::Key(key, true);
    // At least one frame, since a wait of 0 seconds would run none, and the key would go up before
    // any frame saw it down.
    player.Wait(std::max<double>(seconds, Player::FrameSeconds));
    InputFeed::Key(key, false);
    player.Frames(BeatFrames);
}

}  // namespace Zarn::Journeys
