#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Folders by macro path. Failures are IOExceptions.
namespace Halvane::Directory {

bool Exists(std::string_view path);
/// With any missing parents. One that exists is no error.
void CreateDirectory(std::string_view path);
void Delete(std::string_view path, bool recursive);

// Whole paths in macro form, sorted by name.
std::vector<std::string> GetDirectories(std::string_view path);
std::vector<std::string> GetFiles(std::string_view path);

/// Does nothing when the source is not there.
void CopyRecursive(std::string_view sourceFileName, std::string_view destFileName, bool overwrite);

}  // namespace Halvane::Directory
