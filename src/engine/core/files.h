#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tovra {

using Bytes = std::vector<uint8_t>;

inline std::string_view AsText(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
inline std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

/// Throws the error of the last system call on `path`: FileNotFoundException or IOException.
[[noreturn]] void ThrowFileError(std::string_view action, const std::string& path);
/// The same for an error number that is already known.
[[noreturn]] void ThrowFileError(std::string_view action, const std::string& path, int code);

Bytes ReadFile(const std::string& path);

/// Writes beside the target, flushes, and renames over it. Whether it throws or the power fails, the path
/// holds either all of the old content or all of the new.
void WriteFileAtomically(const std::string& path, std::span<const uint8_t> content);

/// Waits until a file, or the list of a folder's entries, is on the disk.
void FlushToDisk(const std::string& path);

/// Whether a name from outside, appended to a folder, stays inside that folder.
bool StaysInsideFolder(std::string_view relativePath);

}  // namespace Tovra
