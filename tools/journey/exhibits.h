#pragma once

#include <filesystem>
#include <string>

#include "journey/script.h"

namespace Zarn::Journeys {

/// The exhibits of a content folder, the folders of its weapons/, in the order of the menu, with blanks
/// between.
std::string ExhibitIds(const std::filesystem::path& contentFolder);

/// What a journey needs to know of an exhibit to play it, from its weapon.json and model. docs/journeys.md
/// lists the variables.
Variables ExhibitVariables(const std::filesystem::path& contentFolder, const std::string& id);

}  // namespace Zarn::Journeys
