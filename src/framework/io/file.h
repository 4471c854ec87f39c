#pragma once

#include <chrono>

#include "framework/io/stream.h"

/// Files by macro path. Failures are IOExceptions. Text is UTF-8, and a byte-order mark is neither written
/// nor removed.
namespace Halvane::File {

Stream FileStream(std::string_view path, FileMode mode, FileAccess access);

/// False for a folder.
bool Exists(std::string_view path);
/// A file that is not there is no error.
void Delete(std::string_view path);
void Copy(std::string_view sourceFileName, std::string_view destFileName, bool overwrite);
/// Fails when the destination exists.
void Move(std::string_view sourceFileName, std::string_view destFileName);

/// A link, FIFO, device or folder in the file's place is a FileNotFoundException, and is logged; a file
/// larger than `largest` is an IOException.
Bytes ReadAllBytes(std::string_view path, size_t largest = LargestFileRead);
std::string ReadAllText(std::string_view path, size_t largest = LargestFileRead);

// The file is replaced in one step: after a failure or a crash it is as it was. A link, FIFO or folder in
// its place is replaced, not followed.
void WriteAllBytes(std::string_view path, std::span<const uint8_t> bytes);
void WriteAllText(std::string_view path, std::string_view contents);

/// The last write, where the file system keeps no time of creation.
std::chrono::sys_seconds GetCreationTimeUtc(std::string_view path);
std::chrono::sys_seconds GetLastWriteTimeUtc(std::string_view path);
std::chrono::local_seconds GetCreationTime(std::string_view path);
std::chrono::local_seconds GetLastWriteTime(std::string_view path);

}  // namespace Halvane::File
