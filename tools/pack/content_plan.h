#pragma once

#include <string>
#include <vector>

#include "engine/assets/zip.h"
#include "product/prelude.h"

namespace Zarn {

/// What goes into one asset package.
struct PackagePlan {
    void AddScene(const std::string& path, Bytes content);

    std::string fileName;
    std::vector<std::string> scenes;
    FileSet files;
};

/// What the content server offers under one name: the menu, or a weapon.
struct DownloadPlan {
    std::string name;
    std::vector<PackagePlan> packages;
};

/// Everything that is made of a content folder. docs/content.md describes the layout.
struct ContentPlan {
    /// Throws, naming the file, for a weapon that is not described properly.
    explicit ContentPlan(const std::string& contentFolder);

    PackagePlan builtIn{"content.ab"};
    std::vector<DownloadPlan> downloads;
    /// The weapons' generated scenes by a short file name, for playing one by itself.
    FileSet looseScenes;
};

}  // namespace Zarn
