#pragma once

#include <string>

#include "engine/device/device.h"

namespace Tovra {

/// Describes this computer. The per-user folders follow the XDG conventions under `applicationName`, or go
/// below `dataFolder` when that is not empty. The persistent and cache folders are made; throws if they
/// cannot be.
Device DescribeDesktop(const std::string& applicationName, const std::string& dataFolder);

/// The English name of a locale's language: "German" for "de_AT.UTF-8", and "English" for one not known.
std::string LanguageOfLocale(std::string_view locale);

/// Opens an address with the user's browser or mail program. No shell sees it.
void OpenInBrowser(const std::string& url);

}  // namespace Tovra
