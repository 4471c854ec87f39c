#pragma once

#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "framework/prelude.h"

namespace Halvane {

/// Written last by an install. Its entries hold the package's name and the server's entity tags for the
/// installed bytes, the latest first.
inline constexpr const char* InstallDescriptorName = "bindesc.xml";
/// Travels inside a package, and lists its files with their checksums.
inline constexpr const char* PackageDescriptorName = "desc.xml";

/// The content of either descriptor.
struct DistributiveDesc {
    struct FileDesc {
        std::string name;
        std::string md5;
    };

    /// Empty when there is no such file. Throws when it is no descriptor.
    static std::optional<DistributiveDesc> Load(const std::string& path);
    static DistributiveDesc LoadFromString(std::string_view text);

    std::string ToXml() const;
    /// Creates the folder too.
    void Save(const std::string& path) const;

    /// The first entry whose file is not in `folder` with that checksum; null when all are.
    const FileDesc* FindDamaged(const std::string& folder, std::stop_token stop = {}) const;

    std::vector<FileDesc> Data;
};

/// The package descriptor with which a packed package starts, read from its first bytes; empty when they do
/// not hold it whole.
std::optional<std::string> LeadingPackageDescriptor(std::string_view firstBytes);
/// The same package with another leading descriptor; empty when it does not start with one.
std::optional<std::string> WithLeadingPackageDescriptor(std::string_view package,
                                                        std::string_view descriptor);

namespace MD5Hash {
/// In lower case. Throws when the file can't be read, and when asked to stop.
std::string GetMD5Hash(const std::string& filePath, std::stop_token stop = {});
}  // namespace MD5Hash

}  // namespace Halvane
