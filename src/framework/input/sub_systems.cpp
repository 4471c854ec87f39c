/*
 * Turns polled device state into events for subscribed targets, with one nested SubSystem per kind
 * of input. Subscribing files a target under its priority, together with a filter where the kind
 * has one: a send mode, a finger or a mask of states. Update then reads the input, compares it for
 * axes, keys and the mouse with what earlier calls saw, and hands an event, the target list and
 * any filter to Deliver. Those comparisons rely on Update running once per frame.
 */
#include "framework/input/sub_systems.h"

#include "engine/reflect/class.h"

namespace Halvane {

void PrioritizingSubSystem::Describe(Class<PrioritizingSubSystem>& c) {
    // GetHandlerPriority accepts a null manager and answers 0, so subscribing also works without
    // one, with the same priority for every target.
    c.Inject<&PrioritizingSubSystem::priorityManager>("priorityManager");
}

// Axes

void Axis::SubSystem::Subscribe(EventTarget& target, const std::string& axisName, SendMode sendMode) {
    handlersSendMode.Set(target, sendMode);
    subscribedAxis.Subscribe(target, axisName, GetHandlerPriority<Event>(priorityManager.get(), target));
}

void Axis::SubSystem::Unsubscribe(EventTarget& target, const std::string& axisName) {
    subscribedAxis.Unsubscribe(target, axisName);
    handlersSendMode.Remove(target);
}

void Axis::SubSystem::Unsubscribe(InputEventTarget& target) {
    // Any kind of input target may arrive here. The cast gives null for one that does not listen
    // to axes, and nothing is done.
    if (auto* own = dynamic_cast<EventTarget*>(&target)) {
        subscribedAxis.Unsubscribe(*own);
        handlersSendMode.Remove(*own);
    }
}

void Axis::SubSystem::Update() {
    subscribedAxis.Process([this](const std::string& name, const TargetList<EventTarget>& targets) {
        Event ev{.axisName = name, .value = Input::Axis(name)};
        // The first poll of a name finds no entry, and the map then supplies 0 as the previous
        // value.
        const float previous = std::exchange(axisValues[name], ev.value);
        Deliver(targets, ev, [&](const EventTarget& target) {
            const std::optional<SendMode> mode = handlersSendMode.Find(target);
            // EachFrame compares with 0, any other mode with the previous value, and a target
            // without a mode gets every frame. For the values 0, 0.5, 0.5, 0, EachFrame sends 0.5
            // twice, while the comparison with the previous value sends 0.5 once and then the
            // final 0.
            return !mode || ev.value != (*mode == SendMode::EachFrame ? 0 : previous);
        });
    });
}

// Keyboard

void Keyboard::SubSystem::Subscribe(EventTarget& target) {
    DropDestroyed(subscribedAllKeyEvents);
    subscribedAllKeyEvents.Add(target, GetHandlerPriority<Event>(priorityManager.get(), target));
}

void Keyboard::SubSystem::Subscribe(EventTarget& target, KeyCode keyCode) {
    subscribedKeys.Subscribe(target, keyCode, GetHandlerPriority<Event>(priorityManager.get(), target));
}

void Keyboard::SubSystem::Unsubscribe(InputEventTarget& target) {
    if (auto* own = dynamic_cast<EventTarget*>(&target)) {
        subscribedKeys.Unsubscribe(*own);
        subscribedAllKeyEvents.RemoveItem(own);
    }
}

void Keyboard::SubSystem::Update() {
    subscribedKeys.Process([this](KeyCode key, const TargetList<EventTarget>& targets) {
        Event ev{.keyCode = key};
        if (Input::KeyHeld(key)) {
            // insert tells whether the key is new to the set, which separates the first poll of a
            // press from later ones. A key held for three polls and then let go gives KeyDown,
            // KeyHold, KeyHold, KeyUp.
            ev.eventType = keyStates.insert(key).second ? EventType::KeyDown : EventType::KeyHold;
        } else if (keyStates.erase(key) != 0) {
            ev.eventType = EventType::KeyUp;
        } else {
            // Up before and still up: there is nothing to tell.
            return;
        }
        // Listeners to all keys come first; the same event object then goes on to the key's own
        // targets.
        Deliver(subscribedAllKeyEvents, ev);
        Deliver(targets, ev);
    });
}

// Mouse

void Mouse::SubSystem::Subscribe(EventTarget& target) {
    DropDestroyed(subscribedMouse);
    subscribedMouse.Add(target, GetHandlerPriority<Event>(priorityManager.get(), target));
}

void Mouse::SubSystem::Unsubscribe(InputEventTarget& target) {
    if (auto* own = dynamic_cast<EventTarget*>(&target)) subscribedMouse.RemoveItem(own);
}

// Sends in a fixed order: move, wheel, holds, downs, ups. With left down from before and right
// newly pressed, held is 3: left gets a hold, right a down, and mouseButtons goes from 1 to 3.
// When left is then let go, held is 2: both get a hold, left gets an up, and mouseButtons ends as
// 2.
void Mouse::SubSystem::Update() {
    // Bits 0, 1 and 2 stand for left, right and middle, so left with middle gives 1 + 4 = 5. The
    // masks are tested against the values of Button, which must use the same bits.
    const auto maskOf = [](bool (*test)(MouseButton)) {
        return test(MouseButton::Left) | test(MouseButton::Right) << 1 | test(MouseButton::Middle) << 2;
    };
    const int held = maskOf(Input::MouseHeld);

    // A shorter shift leaves mousePos as it was, so slow movement adds up until it counts as a
    // move.
    if (glm::distance(Input::MousePosition(), mousePos) >= 0.00001f) {
        mousePos = Input::MousePosition();
        // Move and wheel events carry mouseButtons, the state before this frame's presses and
        // releases, whereas the button events below carry held.
        Send(EventType::MouseMove, Button::None, mouseButtons);
    }
    // The axis holds this frame's notches alone, so each frame that has any sends them, even as many as the
    // last frame's.
    if (const float scroll = Input::Axis("Mouse ScrollWheel"); scroll != 0)
        Send(EventType::MouseWheel, Button::None, mouseButtons, scroll);

    const auto sendEach = [&](int buttons, EventType type) {
        for (const Button button : {Button::Left, Button::Right, Button::Mid}) {
            if ((buttons & int(button)) == 0) continue;
            // The bit is clear before a down and set before an up, so one XOR serves both. The
            // loop tests its own copy of the mask, which this does not disturb.
            if (type != EventType::MouseButtonHold) mouseButtons ^= int(button);
            Send(type, button, held);
        }
    };
    // Holds go out before downs, so a button gets no hold in the frame of its press. In the frame
    // of its release it gets a hold and then an up.
    sendEach(mouseButtons, EventType::MouseButtonHold);
    if (maskOf(Input::MousePressed) != mouseButtons)
        sendEach(held & ~mouseButtons, EventType::MouseButtonDown);
    sendEach(mouseButtons & ~held, EventType::MouseButtonUp);
}

void Mouse::SubSystem::Send(EventType type, Button from, int pressedButtons, float scrollPos) {
    // Clearing keeps the vector's storage for the next event. Delivery runs over this copy, so
    // that handlers can change subscribedMouse meanwhile.
    receivers.clear();
    for (const Ref<EventTarget>& target : subscribedMouse) receivers.push_back(target);
    Event ev{{}, type, from, mousePos, Button(pressedButtons), scrollPos};
    Deliver(receivers, ev);
}

// Touches

void Touches::SubSystem::Describe(Class<SubSystem>& c) {
    c.Attribute(SubSystemPriority{-1});
    c.Inject<&SubSystem::touchesManager>("touchesManager");
}

void Touches::SubSystem::Subscribe(EventTarget& target) {
    DropDestroyed(subscribedTouches);
    subscribedTouches.Add(target, GetHandlerPriority<Event>(priorityManager.get(), target));
}

void Touches::SubSystem::Subscribe(EventTarget& target, int fingerId) {
    Subscribe(target);
    fingerIds.Set(target, fingerId);
}

void Touches::SubSystem::Unsubscribe(InputEventTarget& target) {
    if (auto* own = dynamic_cast<EventTarget*>(&target)) {
        subscribedTouches.RemoveItem(own);
        fingerIds.Remove(*own);
    }
}

void Touches::SubSystem::Update() {
    // Has to come first, as it rebuilds the list that FrameTouches returns.
    touchesManager->Update();
    for (const Touch& touch : touchesManager->FrameTouches()) {
        Event ev{.touch = touch};
        Deliver(subscribedTouches, ev, [&](const EventTarget& target) {
            // A target without a finger of its own falls back to the touch's number and so matches
            // every touch. One set to finger 1 skips a touch of finger 0.
            return fingerIds.Find(target).value_or(touch.fingerId) == touch.fingerId;
        });
    }
}

// Virtual buttons

void VirtualButtons::SubSystem::Subscribe(EventTarget& target, const std::string& virtualButtonName,
                                          ButtonState mask) {
    subscribedHandlersMask.Set(target, mask);
    subscribedVirtualKeys.Subscribe(target, virtualButtonName,
                                    GetHandlerPriority<Event>(priorityManager.get(), target));
}

void VirtualButtons::SubSystem::Unsubscribe(EventTarget& target, const std::string& virtualButtonName) {
    subscribedVirtualKeys.Unsubscribe(target, virtualButtonName);
    subscribedHandlersMask.Remove(target);
}

void VirtualButtons::SubSystem::Unsubscribe(InputEventTarget& target) {
    if (auto* own = dynamic_cast<EventTarget*>(&target)) {
        subscribedVirtualKeys.Unsubscribe(*own);
        subscribedHandlersMask.Remove(*own);
    }
}

// Keeps no state between frames but asks three separate questions, so one call can send several
// states for a button, in the order Down, Hold, Up.
void VirtualButtons::SubSystem::Update() {
    subscribedVirtualKeys.Process([this](const std::string& name, const TargetList<EventTarget>& targets) {
        const auto send = [&](ButtonState state) {
            Event ev{.buttonName = name, .buttonState = state};
            Deliver(targets, ev, [&](const EventTarget& target) {
                // The states serve as bits: a mask with Down and Up lets those two through and
                // stops Hold. ButtonState() is 0, so a target without a mask gets nothing.
                return (int(subscribedHandlersMask.Find(target).value_or(ButtonState())) & int(state)) != 0;
            });
        };
        if (Input::ButtonPressed(name)) send(ButtonState::Down);
        if (Input::ButtonHeld(name)) send(ButtonState::Hold);
        if (Input::ButtonReleased(name)) send(ButtonState::Up);
    });
}

}  // namespace Halvane
