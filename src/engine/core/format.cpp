/*
 * Expands numbered placeholders in a single scan of the format text. FormatList hands the inside
 * of each pair of braces to Fill, which picks the argument and has ToString write it; a number
 * with a format other than "G" goes on through ParseNumberFormat and WriteNumber. Each of these
 * helpers reports bad input by throwing FormatException, and FormatList catches it around the
 * whole scan, so a single bad placeholder discards what was filled so far.
 */
#include "engine/core/format.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/exception.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace Tovra {
namespace {

constexpr int MostDigits = 99;

struct Digits {
    int whole = 1;
    int leastDecimals = 0;
    int mostDecimals = 0;
};

// Reduces both styles of format to digit counts: "0.0#" gives 1 whole digit and 1 to 2 decimals,
// "F2" gives 1 and exactly 2, "D3" gives 3 and none.
Digits ParseNumberFormat(std::string_view format) {
    if (format.size() <= MostDigits && format.find_first_not_of("0#.") == format.npos) {
        const size_t point = std::min(format.find('.'), format.size());
        const auto count = [](std::string_view text, char c) { return int(std::ranges::count(text, c)); };
        const int least = count(format.substr(point), '0');
        return {count(format.substr(0, point), '0'), least, least + count(format.substr(point), '#')};
    }
    const bool fixed = format[0] == 'F' || format[0] == 'f';
    // A letter alone has a default: two decimals for F, one digit for D.
    const std::optional<int> digits = format.size() == 1 ? (fixed ? 2 : 1) : ParseInt(format.substr(1));
    if (digits && *digits >= 0 && *digits <= MostDigits) {
        if (fixed) return {1, *digits, *digits};
        if (format[0] == 'D' || format[0] == 'd') return {std::max(*digits, 1), 0, 0};
    }
    throw FormatException("unknown number format");
}

std::string WriteNumber(long double number, Digits digits) {
    // Halves round away from zero, as people expect of a displayed number.
    const long double scale = std::pow(10.0L, digits.mostDecimals);
    const long double rounded = std::round(std::abs(number) * scale) / scale;
    std::string text = fmt::format("{:.{}f}", rounded, digits.mostDecimals);
    const int whole = static_cast<int>(std::min(text.find('.'), text.size()));
    // Drops only the optional zeros: with "0.0#", 1.5 is first "1.50" and then "1.5". Without
    // decimals the loop doesn't run, so 10 keeps its zero.
    for (int n = digits.mostDecimals; n > digits.leastDecimals && text.back() == '0'; --n) text.pop_back();
    if (text.back() == '.') text.pop_back();
    // The zeros go in before the sign, so -5 with "D3" becomes "-005".
    text.insert(0, std::max(digits.whole - whole, 0), '0');
    // Testing the rounded value avoids "-0", for instance for -0.4 with "F0".
    return number < 0 && rounded != 0 ? "-" + text : text;
}

std::string Fill(std::string_view placeholder, std::initializer_list<FormatArgument> arguments) {
    const size_t colon = placeholder.find(':');
    // For "1:F2" this reads 1 and leaves "F2" as the number format; without a colon the whole
    // placeholder is the index.
    const std::optional<int> index = ParseInt(placeholder.substr(0, colon));
    if (!index || *index < 0 || *index >= std::ssize(arguments)) throw FormatException("no such argument");
    return arguments.begin()[*index].ToString(colon == placeholder.npos ? "" : placeholder.substr(colon + 1));
}

}  // namespace

std::string FormatArgument::ToString(std::string_view numberFormat) const {
    return std::visit(
        [&]<class T>(const T& held) -> std::string {
            if constexpr (std::same_as<T, std::string>) {
                return held;
            } else {
                // Values that aren't finite return before the number format is parsed, so even an
                // unknown format doesn't throw for them.
                if (!std::isfinite(held))
                    return std::isnan(held) ? "NaN" : held < 0 ? "-Infinity" : "Infinity";
                if (!numberFormat.empty() && numberFormat != "G") {
                    return WriteNumber(held, ParseNumberFormat(numberFormat));
                }
                if constexpr (std::integral<T>) {
                    return std::to_string(held);
                } else {
                    // Adding zero turns negative zero into plain zero, so no minus sign appears.
                    return fmt::format("{:.{}G}", held + T(0), std::same_as<T, float> ? 7 : 15);
                }
            }
        },
        value);
}

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments) try {
    std::string text;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c != '{' && c != '}') {
            text += c;
        } else if (i + 1 < format.size() && format[i + 1] == c) {
            // Doubled braces are taken before placeholders, so "{{0}}" gives "{0}".
            text += format[++i];
        } else {
            const size_t close = format.find('}', i);
            if (c == '}' || close == format.npos) throw FormatException("unmatched brace");
            text += Fill(format.substr(i + 1, close - i - 1), arguments);
            // Resuming after the closing brace means that braces inside an argument's text are
            // never expanded.
            i = close;
        }
    }
    return text;
} catch (const FormatException& error) {
    Log::Error("Bad format text \"{0}\": {1}", format, error.what());
    return std::string(format);
}

}  // namespace Tovra
