/*
 * Turns SOURCE_FOLDER and BUILD_FOLDER into paths, made anew at every call.
 */
#include "journey/folders.h"

namespace Zarn::Journeys {

std::filesystem::path SourceFolder() { return SOURCE_FOLDER; }
std::filesystem::path BuildFolder() { return BUILD_FOLDER; }

}  // namespace Zarn::Journeys
