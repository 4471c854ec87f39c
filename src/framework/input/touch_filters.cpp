/*
 * Marks mouse events as handled around the time of touches. Touch events fill a counter and a list
 * of fingers, mouse events are checked against the counter, and Update runs it down once the list
 * is empty. Init must come before SetActive, which needs the input system.
 */
#include "framework/input/touch_filters.h"

#include "engine/reflect/class.h"

namespace Halvane {

void LowLevelTouchHook::Describe(Class<LowLevelTouchHook>& c) { c.Name("LowLevelTouchHook"); }

void TouchBlockMouseFilterImplementation::Describe(Class<TouchBlockMouseFilterImplementation>& c) {
    c.Name("Halvane.Input.TouchBlockMouseFilterImplementation");
    c.InjectMethod<&TouchBlockMouseFilterImplementation::Init>("Init");
}

void TouchBlockMouseFilterImplementation::Init(const std::shared_ptr<InputSystem>& input,
                                               const std::shared_ptr<UpdateManager>& updateManager) {
    inputSystem = input;
    updateManager->UpdateAdd({this, &TouchBlockMouseFilterImplementation::Update});
}

void TouchBlockMouseFilterImplementation::SetActive(bool value) {
    // A repeated call with the same value ends here, so the filter is not subscribed twice.
    if (std::exchange(active, value) == value) return;
    if (active) {
        inputSystem->Subscribe(As<Mouse>(*this));
        inputSystem->Subscribe(As<Touches>(*this));
    } else {
        inputSystem->UnsubscribeAll(*this);
        // An inactive filter does not hear a touch end, and a finger left in the list would keep
        // the counter from running down.
        touches.clear();
    }
}

void TouchBlockMouseFilterImplementation::HandleEvent(Mouse::Event& ev) {
    if (active && blockCounter > 0) ev.MarkHandled();
}

void TouchBlockMouseFilterImplementation::HandleEvent(Touches::Event& ev) {
    // Without a finger, two Updates take it from 2 through 1 to 0. Each touch event refills it,
    // even for a finger that went down before the filter was active.
    blockCounter = 2;
    if (ev.touch.phase == TouchPhase::Began) touches.push_back(ev.touch.fingerId);
    if (ev.touch.IsOver()) std::erase(touches, ev.touch.fingerId);
}

void TouchBlockMouseFilterImplementation::Update() {
    if (blockCounter > 0 && touches.empty()) --blockCounter;
}

}  // namespace Halvane
