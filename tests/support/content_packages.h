#pragma once

#include <map>
#include <string>

#include "engine/core/md5.h"
#include "framework/io/packed_tree.h"
#include "framework/launcher/distributive_desc.h"
#include "support/folders.h"
#include "support/packages.h"

namespace Halvane {

/// The bytes of a content package with exactly these files.
inline std::string PackedFiles(const std::map<std::string, std::string>& files) {
    const TemporaryFolder folder;
    Stream stream(folder.Path() + "/data.bin", FileMode::Create, FileAccess::Write);
    for (const auto& [name, content] : files) {
        Stream file(AsBytes(content));
        FileSystemEncoder(stream).AddFile(name, file);
    }
    stream.Close();
    return std::string(AsText(ReadFile(folder.Path() + "/data.bin")));
}

/// An asset package that holds `text`, as an install finds it in a `.ab` file. The same text gives the same
/// bytes.
inline std::string AssetPackage(const std::string& text) { return Tovra::MakePackage({{"text", text}}); }

/// The same with the descriptor that lists them, as the build makes it; the text of each `.ab` file is made
/// into an asset package that holds it.
inline std::string ContentPackage(std::map<std::string, std::string> files) {
    DistributiveDesc listed;
    for (auto& [name, content] : files) {
        if (name.ends_with(".ab")) content = AssetPackage(content);
        listed.Data.push_back({name, Md5::Of(content)});
    }
    files[PackageDescriptorName] = listed.ToXml();
    return PackedFiles(files);
}

}  // namespace Halvane
