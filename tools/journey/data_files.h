#pragma once

#include <filesystem>
#include <vector>

#include "engine/render/bitmap.h"

// The files of a journey's data folder.
namespace Zarn::Journeys {

/// Sorted. `pattern` is a path below the folder, in which '*' stands for part of a name.
std::vector<std::filesystem::path> FindFiles(const std::filesystem::path& dataFolder,
                                             const std::string& pattern);

/// Puts a file in the place of whatever is there, even of a folder.
void ReplaceWithFile(const std::filesystem::path& dataFolder, const std::string& path, std::string_view text);

/// Whether an area, in pixels from the top left, shows anything but a smooth background.
bool HasEdges(const Tovra::Bitmap& picture, Tovra::Rect area);

}  // namespace Zarn::Journeys
