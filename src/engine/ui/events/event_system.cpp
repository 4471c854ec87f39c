/*
 * Reads the frame's input and hands it to the scene's listeners. Keys and the focus go to the
 * selected object, the wheel to the nearest scroll listener under the mouse, and fingers and mouse
 * buttons to Pointer objects that keep their own press and drag state. ProcessInput runs in the
 * UiEvents phase for the first enabled system only. Each pointer is moved before it is pressed or
 * released, since those steps work on what it hovers.
 */
#include "engine/ui/events/event_system.h"

#include <algorithm>

#include "engine/core/run_local.h"
#include "engine/reflect/class.h"
#include "engine/scene/frame.h"
#include "engine/ui/events/listeners.h"
#include "engine/ui/events/raycast.h"

namespace Tovra {
namespace {

// In the order of enabling. When the front one is disabled, the next takes over.
RunLocal<std::vector<Ref<EventSystem>>> enabledSystems;

constexpr std::pair<KeyCode, MoveDirection> Arrows[] = {{KeyCode::LeftArrow, MoveDirection::Left},
                                                        {KeyCode::UpArrow, MoveDirection::Up},
                                                        {KeyCode::RightArrow, MoveDirection::Right},
                                                        {KeyCode::DownArrow, MoveDirection::Down}};

}  // namespace

void EventSystem::Describe(Class<EventSystem>& c) { c.Field<&EventSystem::dragThreshold>("dragThreshold"); }

EventSystem* EventSystem::Current() {
    return enabledSystems->empty() ? nullptr : enabledSystems->front().Get();
}

void EventSystem::SetSelectedObject(SceneObject* object) {
    if (object == selected.Get()) return;
    // The new object is stored before the old one hears of it, so a listener may move the focus
    // again from OnDeselect. The check below then keeps OnSelect from an object that has already
    // lost the focus.
    Notify<FocusListener>(std::exchange(selected, object), [](auto& listener) { listener.OnDeselect(); });
    if (selected.Get() == object)
        Notify<FocusListener>(selected, [](auto& listener) { listener.OnSelect(); });
}

void EventSystem::ProcessInput() {
    if (Current() != this) return;
    ProcessKeys();
    ProcessWheel();
    for (const Touch& touch : Input::Touches()) ProcessTouch(touch);
    // The first finger is also reported as the mouse, and must not press twice.
    if (Input::Touches().empty() || mouse.front().IsDown()) ProcessMouse();
    lastMousePosition = Input::MousePosition();
}

void EventSystem::OnEnable() {
    enabledSystems->push_back(this);
    Frame::On(Phase::UiEvents).Subscribe(this, &EventSystem::ProcessInput);
    // Without this, the first frame would take the distance from an old position for a movement.
    lastMousePosition = Input::MousePosition();
}

void EventSystem::OnDisable() {
    Frame::On(Phase::UiEvents).Unsubscribe(this);
    std::erase(*enabledSystems, Ref<EventSystem>(this));
    const auto letGo = [](Pointer& pointer) {
        // Ends presses and drags without a click.
        pointer.Release(false);
        pointer.Leave();
    };
    std::ranges::for_each(fingers, letGo);
    std::ranges::for_each(mouse, letGo);
}

void EventSystem::ProcessTouch(const Touch& touch) {
    // The cast turns a negative id into a huge number, so one comparison rejects ids at both ends.
    if (touch.gestureOnly || static_cast<size_t>(touch.fingerId) >= fingers.size()) return;
    Pointer& finger = fingers[touch.fingerId];
    // A finger that came down before this scene did presses nothing in it.
    if (touch.phase != TouchPhase::Began && !finger.IsDown()) return;

    if (touch.phase != TouchPhase::Stationary) finger.MoveTo(touch.position, Threshold());
    if (touch.phase == TouchPhase::Began) {
        mouse.front().Leave();
        Press(finger);
    } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        // A canceled touch still sends the release and the end of a drag, but can't click.
        finger.Release(touch.phase == TouchPhase::Ended);
        finger.Leave();
    }
}

void EventSystem::ProcessMouse() {
    const bool moved = Input::MousePosition() != lastMousePosition;
    for (MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
        Pointer& pointer = mouse[static_cast<size_t>(button)];
        // All three are worked out before the pointer acts. A button that is pressed but no longer
        // held in the same frame isn't down yet here, so its release follows in the next frame.
        const bool presses = Input::MousePressed(button) && !pointer.IsDown();
        const bool releases = pointer.IsDown() && !Input::MouseHeld(button);
        // With no button down, only the left pointer follows the mouse, so hovering is tracked
        // once and not three times.
        const bool follows = moved && (pointer.IsDown() || button == MouseButton::Left);
        if (presses || releases || follows) pointer.MoveTo(Input::MousePosition(), Threshold());
        if (presses) Press(pointer);
        if (releases) pointer.Release(true);
    }
}

void EventSystem::ProcessWheel() {
    if (Input::MouseScroll() == Vec2(0)) return;
    PointerEvent event;
    event.position = Input::MousePosition();
    event.scroll = Input::MouseScroll();
    event.hovered = UiRaycast::First(event.position);
    Notify<ScrollListener>(FindListening<ScrollListener>(event.hovered.Get()),
                           [&event](auto& listener) { listener.OnScroll(event); });
}

void EventSystem::ProcessKeys() {
    bool taken = false;
    // The |= calls ReadKeys on each listener, even after one has taken the keys.
    Notify<FocusListener>(selected, [&taken](auto& listener) { taken |= listener.ReadKeys(); });
    // Keys that were taken neither move the focus nor submit; a text field being edited relies on
    // this for its arrows and Return.
    if (taken) return;

    for (const auto& [key, direction] : Arrows) {
        if (!Input::KeyTyped(key)) continue;
        navigating = true;
        // Reads the selection afresh for each arrow, so a second arrow in the frame starts from
        // where the first one led.
        Notify<FocusListener>(selected, [direction](auto& listener) { listener.OnMove(direction); });
    }
    if (Input::KeyPressed(KeyCode::Return) || Input::KeyPressed(KeyCode::KeypadEnter)) {
        Notify<FocusListener>(selected, [](auto& listener) { listener.OnSubmit(); });
    }
}

void EventSystem::Press(Pointer& pointer) {
    navigating = false;
    // Runs before the press, so the pressed control can take the focus afterwards. A press on a
    // child without a focus listener counts for its nearest ancestor that has one, and a press on
    // nothing clears the focus.
    if (FindListening<FocusListener>(pointer.Hovered()) != selected.Get()) SetSelectedObject(nullptr);
    pointer.Press();
}

}  // namespace Tovra
