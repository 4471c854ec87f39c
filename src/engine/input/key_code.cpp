/*
 * Finds the KeyCode for a key's name. FindKey lowers the name, answers single letters and digits
 * from their character code, and searches a table of lower-case names for the rest.
 */
#include "engine/input/key_code.h"

#include <cctype>
#include <string>
#include <utility>

#include "engine/core/strings.h"

namespace Tovra {

namespace {

using enum KeyCode;

// clang-format off
constexpr std::pair<std::string_view, KeyCode> NamedKeys[] = {
    {"backspace", Backspace}, {"tab", Tab}, {"return", Return}, {"escape", Escape}, {"space", Space},
    {"comma", Comma}, {"minus", Minus}, {"period", Period}, {"slash", Slash}, {"equals", Equals},
    {"delete", Delete}, {"keypadenter", KeypadEnter}, {"keypadplus", KeypadPlus},
    {"keypadminus", KeypadMinus}, {"uparrow", UpArrow}, {"downarrow", DownArrow}, {"leftarrow", LeftArrow},
    {"rightarrow", RightArrow}, {"insert", Insert}, {"home", Home}, {"end", End}, {"pageup", PageUp},
    {"pagedown", PageDown}, {"leftshift", LeftShift}, {"rightshift", RightShift},
    {"leftcontrol", LeftControl}, {"rightcontrol", RightControl}, {"leftalt", LeftAlt},
    {"rightalt", RightAlt}, {"f1", F1}, {"f2", F2}, {"f3", F3}, {"f4", F4}, {"f5", F5}, {"f6", F6},
    {"f7", F7}, {"f8", F8}, {"f9", F9}, {"f10", F10}, {"f11", F11}, {"f12", F12},
};
// clang-format on

}  // namespace

std::optional<KeyCode> FindKey(std::string_view name) {
    std::string lower = ToLower(name);
    // "Alpha7" becomes "7", whose code 55 is that of Alpha7.
    if (lower.size() == 6 && lower.starts_with("alpha")) lower.erase(0, 5);
    // The enumerators of letters and digits equal their ASCII codes, so "Q" gives 113 without a
    // table entry. The cast matters because isalnum is undefined for negative values.
    if (lower.size() == 1 && std::isalnum(static_cast<unsigned char>(lower[0])))
        return static_cast<KeyCode>(lower[0]);
    for (const auto& [known, key] : NamedKeys) {
        if (known == lower) return key;
    }
    // An empty name and "None" end here too.
    return std::nullopt;
}

}  // namespace Tovra
