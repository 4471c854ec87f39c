#pragma once

#include <map>
#include <string>

#include "engine/assets/package.h"

namespace Tovra {

inline FileSet MakeFileSet(const std::map<std::string, std::string>& texts) {
    FileSet files;
    for (const auto& [path, text] : texts) files[path] = Bytes(text.begin(), text.end());
    return files;
}

/// The bytes of an asset package whose scenes are its files below "scenes/".
inline std::string MakePackage(const std::map<std::string, std::string>& texts) {
    FileSet files = MakeFileSet(texts);
    std::vector<std::string> scenes;
    for (const auto& file : files) {
        if (file.first.starts_with("scenes/")) scenes.push_back(file.first);
    }
    Package::AddManifest(files, "sample", scenes);
    return std::string(AsText(MakeZip(files, false)));
}

}  // namespace Tovra
