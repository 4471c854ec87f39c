#pragma once

#include "engine/core/files.h"

namespace Tovra {

/// On one line, with padding.
std::string EncodeBase64(std::span<const uint8_t> bytes);
/// Skips blanks and line ends. Throws FormatException for anything else that does not belong.
Bytes DecodeBase64(std::string_view text);

}  // namespace Tovra
