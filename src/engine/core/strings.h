#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tovra {

/// Changes ASCII letters only, which is all that names of files, scenes and classes use.
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

std::string_view Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// Keeps empty pieces. The views point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);

/// The whole text as a number, with '.' as the decimal point in every language; blanks around it are allowed.
std::optional<int> ParseInt(std::string_view text);
/// Like ParseInt. Only finite numbers count.
std::optional<float> ParseFloat(std::string_view text);

}  // namespace Tovra
