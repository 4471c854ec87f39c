#pragma once

#include <filesystem>

namespace Zarn::Journeys {

/// The project's root, and the folder in which this tool was built.
std::filesystem::path SourceFolder();
std::filesystem::path BuildFolder();

}  // namespace Zarn::Journeys
