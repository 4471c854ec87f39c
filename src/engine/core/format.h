#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/enum_names.h"

namespace Tovra {

/// A text, number, bool or enumeration to be put into a format text.
class FormatArgument {
public:
    FormatArgument(std::string_view text) : value(std::string(text)) {}
    FormatArgument(const std::string& text) : value(text) {}
    FormatArgument(const char* text) : value(std::string(text)) {}
    FormatArgument(std::same_as<bool> auto flag) : value(std::string(flag ? "True" : "False")) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) FormatArgument(Integer number)
        : value(static_cast<int64_t>(number)) {}
    template <class Enum>
    requires std::is_enum_v<Enum> FormatArgument(Enum member) : value(EnumName(member)) {}

    /// Throws FormatException for a number format that is not known.
    std::string ToString(std::string_view numberFormat) const;

private:
    std::variant<std::string, int64_t, float, double> value;
};

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments);

/// Fills the placeholders "{0}", "{1:F2}" and so on; "{{" and "}}" stand for the braces.
///
/// Number formats: none or "G" (7 significant digits for a float), "F2" (decimals), "D3" (least digits), and
/// patterns such as "00" or "0.0#". The decimal point is always '.'.
///
/// Format texts come from dictionaries too, so a bad one logs an error and comes back as it is.
template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
    return FormatList(format, {FormatArgument(arguments)...});
}

}  // namespace Tovra
