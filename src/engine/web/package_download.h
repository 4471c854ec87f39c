#pragma once

#include <optional>

#include "engine/assets/package.h"

namespace Tovra {

/// Downloads and loads an asset package. A failure is not logged: the load's `Error` has it.
///
/// With a version it goes through the download cache, which keeps one version of each address: a stored one
/// is loaded without asking the server, and only a package that loads is stored.
std::unique_ptr<PackageLoad> DownloadPackage(const std::string& url, std::optional<int> version = {});

}  // namespace Tovra
