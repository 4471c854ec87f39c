#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/zip.h"
#include "engine/core/value.h"
#include "product/prelude.h"

namespace Zarn {

/// "; did you mean "<id>"?" with the id of the weapon table nearest to `id`, or "" when none is near.
std::string NearestWeapon(const std::string& id);

/// The files below `folder`, but hidden ones, by paths relative to it.
FileSet ReadFolder(const std::string& folder);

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
    /// Throws, naming the file, for a weapon that is not described properly: every fault that ExhibitFaults
    /// finds in it.
    explicit ContentPlan(const std::string& contentFolder);
    /// From the content folder's files, by paths relative to it.
    explicit ContentPlan(FileSet content);

    /// What a fault in that scene says, after the weapon.json that the scene was made of and the key in it
    /// that the fault names, if any.
    std::string Explain(const std::string& scenePath, const std::string& fault) const;

    PackagePlan builtIn{"content.ab"};
    std::vector<DownloadPlan> downloads;
    /// The weapons' generated scenes by a short file name, for playing one by itself.
    FileSet looseScenes;

    struct Source {
        std::string file;
        Value description;
    };
    /// For each scene that is made of a weapon's description.
    std::map<std::string, Source> sources;
};

}  // namespace Zarn
