#pragma once

#include <string>
#include <string_view>

namespace Tovra {

/// Each byte that is not part of a well-formed sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

/// Lower-cases the Latin, Greek and Cyrillic letters of UTF-8 text, for comparing what users type.
std::string FoldCase(std::string_view text);

}  // namespace Tovra
