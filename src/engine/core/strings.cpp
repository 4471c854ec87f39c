/*
 * Helpers for ASCII text and numbers that do not depend on the locale. Trim and Split return views
 * into their argument, which must outlive them, while the functions that return a string build a
 * new one.
 */
#include "engine/core/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Tovra {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // std::from_chars takes no leading plus. The sign stays in "+-5", so that this is still
    // rejected.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Text left over, as in "12px", fails like a number that is out of range.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return {};
    return number;
}

}  // namespace

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), Lower);
    return lower;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(Blanks);
    // For "  ab " the first is 2 and the last is 3, so 2 characters remain.
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 for ever. The search goes on behind each match, so inserted
    // text is not searched again.
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1)) {
        pieces.push_back(text.substr(0, at));
    }
    // What follows the last separator is a piece too: "a," gives "a" and "", and an empty text
    // gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so that a later piece equal to the first still gets
        // its separator.
        if (&piece != pieces.data()) text += separator;
        text += piece;
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }

}  // namespace Tovra
