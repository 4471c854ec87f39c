#include "platform/pointer.h"

#include <algorithm>
#include <cmath>

#include "engine/device/screen.h"
#include "engine/input/input_feed.h"

namespace Tovra {

namespace {

// Negative, so that they never meet the contacts of a real touch screen.
constexpr int SingleFinger = -1;
constexpr int LeftFinger = -2;
constexpr int RightFinger = -3;

// Gesture recognisers ignore a gesture's first moments after another one, and a pan its first millimetres.
// So the fingers wait, and those of a pan land a little aside and slide into place: the mouse's own movement
// then counts in full. A pinch counts from where its fingers land.
constexpr float RestSeconds = 0.35f;
constexpr float LeadInCm = 0.5f;

constexpr float PanHalfGapCm = 1;
constexpr float PinchHalfGapCm = 2.5f;
/// Pinches go by the ratio of the fingers' distances: each notch spreads them by a centimetre at 5 cm.
constexpr float GapGrowthPerNotch = 1.2214f;
/// The share of the outstanding notches that is worked off per second, as an exponential rate.
constexpr float WheelEasing = 18;
constexpr float WheelHoldSeconds = 0.4f;

float Pixels(float centimetres) { return centimetres / 2.54f * Screen::Dpi(); }

}  // namespace

void Pointer::Move(Vec2 to, Vec2 movement) {
    position = to;
    if (mode == PointerMode::Mouse)
        InputFeed::MouseMove(to, movement);
    else if (fingerDown)
        InputFeed::FingerMove(SingleFinger, to);
    else if (!panHeld)  // The pointer stays behind, or a pan would stall wherever it crosses a control.
        InputFeed::MouseMove(to);
}

void Pointer::Button(MouseButton button, bool down) {
    if (mode == PointerMode::Mouse) {
        InputFeed::Button(button, down);
    } else if (button != MouseButton::Left) {
        panHeld = down && !fingerDown;
        panStart = position;
    } else if (down && !fingerDown) {
        Cancel();
        fingerDown = true;
        InputFeed::FingerDown(SingleFinger, position);
    } else if (!down && fingerDown) {
        fingerDown = false;
        rest = RestSeconds;
        InputFeed::FingerUp(SingleFinger);
    }
}

void Pointer::Wheel(Vec2 notches) {
    InputFeed::Wheel(notches, mode == PointerMode::Mouse);
    if (mode == PointerMode::Touch && !fingerDown && !panHeld) {
        pendingNotches += notches.y;
        wheelIdle = 0;
    }
}

void Pointer::Cancel() {
    if (fingerDown) InputFeed::FingerCancel(SingleFinger);
    fingerDown = panHeld = false;
    pendingNotches = 0;
    Lift();
}

void Pointer::Update(float seconds) {
    rest -= seconds;
    if (gesture == Gesture::None) {
        if (rest <= 0 && (panHeld || pendingNotches != 0)) Land(panHeld ? Gesture::Pan : Gesture::Pinch);
    } else if (!inPlace) {
        inPlace = true;
        PlaceFingers();
    } else if (gesture == Gesture::Pan) {
        middle = position;
        PlaceFingers();
        if (!panHeld) Lift();
    } else if (panHeld) {
        pendingNotches = 0;
        Lift();
    } else {
        FollowWheel(seconds);
    }
}

void Pointer::Land(Gesture next) {
    const bool pan = next == Gesture::Pan;
    gesture = next;
    inPlace = false;
    wheelIdle = 0;
    middle = pan ? panStart : position;
    halfGap = Pixels(pan ? PanHalfGapCm : PinchHalfGapCm);
    const float leadIn = pan ? Pixels(LeadInCm) : 0;
    InputFeed::FingerDown(LeftFinger, middle - Vec2(halfGap + leadIn, 0), true);
    InputFeed::FingerDown(RightFinger, middle + Vec2(halfGap - leadIn, 0), true);
}

void Pointer::Lift() {
    if (gesture == Gesture::None) return;
    gesture = Gesture::None;
    rest = RestSeconds;
    InputFeed::FingerCancel(LeftFinger);
    InputFeed::FingerCancel(RightFinger);
}

void Pointer::PlaceFingers() {
    InputFeed::FingerMove(LeftFinger, middle - Vec2(halfGap, 0));
    InputFeed::FingerMove(RightFinger, middle + Vec2(halfGap, 0));
}

void Pointer::FollowWheel(float seconds) {
    const bool almostDone = std::abs(pendingNotches) < 0.01f;
    const float notches = pendingNotches * (almostDone ? 1 : 1 - std::exp(-WheelEasing * seconds));
    pendingNotches -= notches;
    halfGap *= std::pow(GapGrowthPerNotch, notches);
    PlaceFingers();
    wheelIdle += seconds;
    if (almostDone && wheelIdle > WheelHoldSeconds) Lift();
}

}  // namespace Tovra
