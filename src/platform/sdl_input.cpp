/*
 * Translates SDL's events into the engine's input. Keys, text and real fingers go straight to
 * InputFeed, while the mouse goes through Pointer, which may turn it into fingers. SDL counts y
 * downwards from the top and the engine upwards from the bottom, so positions and movements are
 * flipped on the way.
 */
#include "platform/sdl_input.h"

#include <SDL.h>

#include "engine/device/screen.h"
#include "engine/input/input_feed.h"
#include "platform/pointer.h"

namespace Tovra {

namespace {

using enum KeyCode;

// clang-format off
constexpr std::pair<SDL_Keycode, KeyCode> SpecialKeys[] = {
    {SDLK_AC_BACK, Escape}, {SDLK_KP_ENTER, KeypadEnter}, {SDLK_KP_PLUS, KeypadPlus},
    {SDLK_KP_MINUS, KeypadMinus}, {SDLK_UP, UpArrow}, {SDLK_DOWN, DownArrow}, {SDLK_LEFT, LeftArrow},
    {SDLK_RIGHT, RightArrow}, {SDLK_INSERT, Insert}, {SDLK_HOME, Home}, {SDLK_END, End},
    {SDLK_PAGEUP, PageUp}, {SDLK_PAGEDOWN, PageDown}, {SDLK_LSHIFT, LeftShift}, {SDLK_RSHIFT, RightShift},
    {SDLK_LCTRL, LeftControl}, {SDLK_RCTRL, RightControl}, {SDLK_LALT, LeftAlt}, {SDLK_RALT, RightAlt},
};
// clang-format on

KeyCode Offset(KeyCode first, int offset) { return static_cast<KeyCode>(static_cast<int>(first) + offset); }

// Tries the cheap and exact matches first and the key's place last. F5 becomes F1 + 4. A Cyrillic
// key in the place of W has a symbol above 127 that no table holds, but scancode 26, which is 22
// past that of A and so gives W.
KeyCode ToKeyCode(const SDL_Keysym& key) {
    // Symbols from 1 to 127 are character codes, and the cast relies on KeyCode using the same
    // numbers.
    if (key.sym > 0 && key.sym < 128) return static_cast<KeyCode>(key.sym);
    if (key.sym >= SDLK_F1 && key.sym <= SDLK_F12) return Offset(F1, key.sym - SDLK_F1);
    for (const auto& [symbol, code] : SpecialKeys) {
        if (symbol == key.sym) return code;
    }
    // On a layout without Latin letters the key's place decides, so that W, A, S and D still steer.
    if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z)
        return Offset(A, key.scancode - SDL_SCANCODE_A);
    return None;
}

// Buttons other than these three are ignored.
void ReportButton(const SDL_MouseButtonEvent& event, Pointer& pointer) {
    const bool down = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_LEFT)
        pointer.Button(MouseButton::Left, down);
    else if (event.button == SDL_BUTTON_RIGHT)
        pointer.Button(MouseButton::Right, down);
    else if (event.button == SDL_BUTTON_MIDDLE)
        pointer.Button(MouseButton::Middle, down);
}

void ReportFinger(const SDL_TouchFingerEvent& event, Pointer& pointer) {
    // A touch pad reports fingers too, but they are not on the picture.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL gives a finger's place as fractions of the window: y = 0.25 on a screen 800 pixels high
    // becomes 600 from the bottom.
    const Vec2 position = Vec2(event.x, 1 - event.y) * Screen::Size();
    if (event.type == SDL_FINGERDOWN) {
        // Takes away the fingers that the mouse stands in for, so that they don't mix with real
        // ones in one gesture.
        pointer.Cancel();
        InputFeed::FingerDown(event.fingerId, position);
    } else if (event.type == SDL_FINGERMOTION) {
        InputFeed::FingerMove(event.fingerId, position);
    } else {
        InputFeed::FingerUp(event.fingerId);
    }
}

}  // namespace

void ReportInputEvent(const SDL_Event& event, Pointer& pointer, float pixelsPerPoint) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: InputFeed::Key(ToKeyCode(event.key.keysym), event.type == SDL_KEYDOWN); break;
        case SDL_TEXTINPUT: InputFeed::Text(event.text.text); break;
        case SDL_MOUSEMOTION:
            // Only the position is scaled to pixels; the movement stays in window units. At 2
            // pixels per point and a height of 1000, y = 100 becomes 1000 - 200 = 800.
            pointer.Move(Vec2(0, Screen::Height()) + Vec2(event.motion.x, -event.motion.y) * pixelsPerPoint,
                         Vec2(event.motion.xrel, -event.motion.yrel));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: ReportButton(event.button, pointer); break;
        // The precise values keep the fractions of a notch that smooth wheels and touch pads send.
        case SDL_MOUSEWHEEL: pointer.Wheel({event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: ReportFinger(event.tfinger, pointer); break;
        default: break;
    }
}

}  // namespace Tovra
