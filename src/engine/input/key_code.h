#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Tovra {

/// A key of the keyboard. Binding files hold these numbers, so they never change. Keys that print an ASCII
/// character have its lower-case code.
// clang-format off
enum class KeyCode : int32_t {
    None = 0,
    Backspace = 8, Tab = 9, Return = 13,
    Escape = 27, ///< Also the phone's back button.
    Space = 32, Comma = 44, Minus, Period, Slash,
    Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Equals = 61,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    KeypadEnter = 128, KeypadPlus, KeypadMinus,
    UpArrow, DownArrow, LeftArrow, RightArrow, Insert, Home, End, PageUp, PageDown,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};
// clang-format on

/// One more than the highest key code.
constexpr int KeyCodeCount = static_cast<int>(KeyCode::F12) + 1;

/// Finds a key by its enumerator's name, in any case. Digits also go by "0" to "9".
std::optional<KeyCode> FindKey(std::string_view name);

}  // namespace Tovra
