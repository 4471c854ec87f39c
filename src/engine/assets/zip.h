#pragma once

#include <functional>
#include <map>
#include <stop_token>
#include <string>

#include "engine/core/files.h"

namespace Tovra {

/// Contents by path.
using FileSet = std::map<std::string, Bytes, std::less<>>;

/// Reads and verifies a whole archive, on any thread. Throws when it is damaged, would inflate to an absurd
/// size or has a name that leaves it, and when asked to stop. `progress` gets values from 0 to 1.
FileSet ReadZip(const std::string& file, std::stop_token stop = {},
                const std::function<void(float)>& progress = {});

/// The same files always give the same bytes.
Bytes MakeZip(const FileSet& files, bool compress);

}  // namespace Tovra
