/*
 * Turns touches and left mouse button events into down, hold and up events for one holder at a
 * time. `fingerID` carries the whole state: a press inside the rectangle claims it, other fingers
 * are then ignored, and the release frees it. Both input paths and the touch hook share that
 * field, so a press by one source blocks the other.
 */
#include "framework/ui/widgets/touch_button.h"

namespace Halvane {

void TouchButton::Describe(Class<TouchButton>& c) {
    c.Name("Halvane.UI.TouchButton");
    c.Inject<&TouchButton::inputSystem>("inputSystem");
    c.Field<&TouchButton::normalSprite>("normalSprite");
    c.Field<&TouchButton::highlightedSprite>("highlightedSprite");
    c.Field<&TouchButton::OnDown>("OnDown");
    c.Field<&TouchButton::OnUp>("OnUp");
    c.Field<&TouchButton::OnHold>("OnHold");
}

void TouchButton::OnEnable() {
    // The class is two kinds of event target, and the casts say which one is being subscribed.
    inputSystem->Subscribe(static_cast<Touches::EventTarget&>(*this));
    inputSystem->Subscribe(static_cast<Mouse::EventTarget&>(*this));
    lowLevelTouchHook.OnTouchEvent.Subscribe(this, &TouchButton::OnHookedTouch);
    inputSystem->Subscribe(lowLevelTouchHook);
}

void TouchButton::OnDisable() {
    inputSystem->UnsubscribeAll(*this);
    inputSystem->Unsubscribe(lowLevelTouchHook);
    // The finger's release will not be heard, and the button must not come back looking pressed.
    if (std::exchange(fingerID, NoFinger) != NoFinger) Show(normalSprite);
}

void TouchButton::HandleEvent(Touches::Event& ev) {
    const Touch& touch = ev.touch;
    if (fingerID == NoFinger) {
        // Only a touch that begins on the button can claim it; one that slides onto it later is
        // left to others, unmarked.
        const bool presses = touch.phase == TouchPhase::Began && !touch.gestureOnly;
        if (!presses || !UiRect::Of(Object()).ContainsScreenPoint(touch.position)) return;
        fingerID = touch.fingerId;
        Show(highlightedSprite);
        OnDown.Raise();
    } else if (touch.fingerId != fingerID) {
        return;
    } else if (touch.IsOver()) {
        fingerID = NoFinger;
        Show(normalSprite);
        OnUp.Raise();
    } else {
        // Any event of the holding finger that does not end it counts as a hold, even outside the
        // rectangle.
        OnHold.Raise();
    }
    ev.MarkHandled();
}

void TouchButton::HandleEvent(Mouse::Event& ev) {
    using enum Mouse::EventType;
    if (ev.eventFromButton != Mouse::Button::Left) return;
    if (fingerID == NoFinger) {
        // A finger is also the left button, and it has pressed already.
        const bool fingers =
            std::ranges::any_of(Input::Touches(), [](const Touch& t) { return !t.gestureOnly; });
        if (ev.eventType != MouseButtonDown || fingers ||
            !UiRect::Of(Object()).ContainsScreenPoint(ev.position))
            return;
        fingerID = MouseFinger;
        Show(highlightedSprite);
        OnDown.Raise();
    } else if (fingerID != MouseFinger) {
        return;
    } else if (ev.eventType == MouseButtonUp) {
        fingerID = NoFinger;
        Show(normalSprite);
        OnUp.Raise();
    } else if (ev.eventType == MouseButtonHold) {
        OnHold.Raise();
    }
    ev.MarkHandled();
}

void TouchButton::OnHookedTouch(Touches::Event& ev) {
    // A release that HandleEvent has already served no longer matches, as `fingerID` is then
    // NoFinger, so OnUp is raised once.
    if (ev.touch.fingerId != fingerID || !ev.touch.IsOver()) return;
    // HandleEvent marks the copy as handled, which leaves the hooked event's own mark untouched.
    Touches::Event copy{.touch = ev.touch};
    HandleEvent(copy);
}

void TouchButton::Show(const std::shared_ptr<Sprite>& sprite) {
    // Without a sprite the image stays as it is, so a button may leave either one unset.
    if (sprite) Object().RequireComponent<Image>().SetSprite(sprite);
}

}  // namespace Halvane
