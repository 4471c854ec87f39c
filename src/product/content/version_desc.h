#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/files.h"

/// The application's version record: content/resources/version.xml.
namespace Zarn::VersionDesc {

struct DistributiveDesc {
    std::string version = "1.0.0";
    std::string url;
    std::string timeStamp;
};

/// Null while the record is missing or malformed; each call then tries again.
const DistributiveDesc* Data();
/// That of `Data`. Throws when there is no record.
const std::string& Version();

/// A failure is logged and gives nothing.
std::optional<DistributiveDesc> LoadFromResources(std::string_view name);
/// A failure is logged and gives the defaults.
DistributiveDesc LoadFromBytesArray(std::span<const uint8_t> bytes);

}  // namespace Zarn::VersionDesc

namespace Zarn::VersionDescTools {

/// "1.2.3" gives "1.2.0": builds that differ only in the last part share their packages.
std::string GetBundlesVersion(std::string_view version);

}  // namespace Zarn::VersionDescTools
