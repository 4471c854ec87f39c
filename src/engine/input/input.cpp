/*
 * Answers questions about keys, buttons, axes and fingers from the InputState of the current run.
 * Most calls read one switch or field; axes and virtual buttons are looked up by name in the
 * tables here and combined from several switches. Nothing is cached, so answers change only when
 * InputState does. SetCursorLocked is the one call that writes, and it moves the pointer through
 * the report queue.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>

#include "engine/core/exception.h"
#include "engine/core/format.h"
#include "engine/input/input_state.h"

namespace Tovra {

namespace {

using enum KeyCode;

constexpr float MouseAxisScale = 0.1f;

struct KeyAxis {
    std::string_view name;
    std::array<KeyCode, 2> negative;
    std::array<KeyCode, 2> positive;
};

constexpr KeyAxis KeyAxes[] = {
    {"Horizontal", {A, LeftArrow}, {D, RightArrow}},
    {"Vertical", {S, DownArrow}, {W, UpArrow}},
    {"Elevation", {Q, PageDown}, {E, PageUp}},
};

// Any one of its sources holds the button down. An unused key slot is None, whose switch stays
// released because InputFeed::Key drops that code.
struct VirtualButton {
    std::string_view name;
    std::array<KeyCode, 2> keys{};
    std::optional<MouseButton> mouse{};
};

constexpr VirtualButton VirtualButtons[] = {
    {"Fire1", {}, MouseButton::Left},
    {"Fire2", {}, MouseButton::Right},
    {"Fire3", {}, MouseButton::Middle},
    {"Jump", {Space}},
    {"Run", {LeftShift, RightShift}},
    {"Submit", {Return, KeypadEnter}},
    {"Cancel", {Escape}},
};

// A code outside the table reads as released. The cast turns a negative code into a huge index, so
// one comparison covers both ends.
InputState::Switch StateOf(KeyCode key) {
    const auto index = static_cast<size_t>(key);
    return index < KeyCodeCount ? InputState::Get().keys[index] : InputState::Switch{};
}

InputState::Switch StateOf(MouseButton button) {
    return InputState::Get().buttons[static_cast<size_t>(button)];
}

// Merges the sources into a single switch. It counts as changed only when the merged state does:
// pressing RightShift while LeftShift is held gives held and wasHeld both true, so "Run" is not
// pressed a second time.
InputState::Switch StateOf(std::string_view buttonName) {
    const auto button = std::ranges::find(VirtualButtons, buttonName, &VirtualButton::name);
    if (button == std::end(VirtualButtons))
        throw Exception(Format("There is no input button [{0}]", buttonName));
    bool held = false;
    bool wasHeld = false;
    for (InputState::Switch source : {StateOf(button->keys[0]), StateOf(button->keys[1]),
                                      button->mouse ? StateOf(*button->mouse) : InputState::Switch{}}) {
        held |= source.held;
        // A switch changes at most once in a frame, so its earlier state follows from the two
        // flags: held and changed means it was up, released and changed means it was down.
        wasHeld |= source.held != source.changed;
    }
    return {.held = held, .changed = held != wasHeld};
}

}  // namespace

bool Input::KeyHeld(KeyCode key) { return StateOf(key).held; }

bool Input::KeyPressed(KeyCode key) { return StateOf(key).Pressed(); }

bool Input::KeyTyped(KeyCode key) { return KeyPressed(key) || StateOf(key).repeated; }

bool Input::ShiftHeld() { return KeyHeld(LeftShift) || KeyHeld(RightShift); }

bool Input::ControlHeld() { return KeyHeld(LeftControl) || KeyHeld(RightControl); }

std::string_view Input::TypedText() { return InputState::Get().text; }

Vec2 Input::MousePosition() { return InputState::Get().pointer; }

bool Input::MouseHeld(MouseButton button) { return StateOf(button).held; }

bool Input::MousePressed(MouseButton button) { return StateOf(button).Pressed(); }

bool Input::MouseReleased(MouseButton button) { return StateOf(button).Released(); }

Vec2 Input::MouseScroll() { return InputState::Get().scroll; }

std::span<const Touch> Input::Touches() { return InputState::Get().touches; }

float Input::Axis(std::string_view name) {
    const InputState& state = InputState::Get();
    if (name == "Mouse X") return state.mouseMovement.x * MouseAxisScale;
    if (name == "Mouse Y") return state.mouseMovement.y * MouseAxisScale;
    if (name == "Mouse ScrollWheel") return state.wheelAxis * MouseAxisScale;
    const auto axis = std::ranges::find(KeyAxes, name, &KeyAxis::name);
    if (axis == std::end(KeyAxes)) throw Exception(Format("There is no input axis [{0}]", name));
    // Each side counts once however many of its keys are down: D with RightArrow gives 1, and A
    // with D gives 0.
    return static_cast<float>(std::ranges::any_of(axis->positive, KeyHeld) -
                              std::ranges::any_of(axis->negative, KeyHeld));
}

bool Input::ButtonHeld(std::string_view name) { return StateOf(name).held; }

bool Input::ButtonPressed(std::string_view name) { return StateOf(name).Pressed(); }

bool Input::ButtonReleased(std::string_view name) { return StateOf(name).Released(); }

bool Input::CursorLocked() { return InputState::Get().cursorLocked; }

void Input::SetCursorLocked(bool locked) {
    InputState& state = InputState::Get();
    state.cursorLocked = locked;
    // Let go, the pointer is where the mouse took it, not where it was held: from the next frame on.
    if (locked || std::isnan(state.hiddenPointer.x)) return;
    // The report goes to the front because those already waiting are newer and must have the last
    // word. Its axes stay zero, so MovePointer adds no movement and sets the pointer even if the
    // cursor is locked again by then. The exchange leaves NaN behind, so a second unlock queues
    // nothing.
    state.queue.insert(state.queue.begin(), {.kind = InputState::Report::Kind::MouseMove,
                                             .point = std::exchange(state.hiddenPointer, Vec2(NAN))});
}

}  // namespace Tovra
