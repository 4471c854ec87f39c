#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/files.h"

namespace Tovra {

/// A tree of content files, by paths such as "art/icons/back.png": the built-in content, or a package.
class AssetSource : public std::enable_shared_from_this<AssetSource> {
public:
    using Loader = std::shared_ptr<void> (*)(AssetSource& source, const std::string& path);

    virtual ~AssetSource() = default;

    virtual bool Contains(const std::string& path) const = 0;
    /// Throws IOException when the file is missing or damaged.
    virtual Bytes Read(const std::string& path) const = 0;
    /// The paths of its scene files, in order.
    virtual const std::vector<std::string>& ScenePaths() const = 0;

    /// See LoadAsset.
    std::shared_ptr<void> Load(std::type_index kind, const std::string& path, Loader loader);
    void ForgetAssets() { loaded.clear(); }

private:
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> loaded;
};

/// The files of a folder, read where they lie. Its scenes are the *.tovra files below "scenes/".
class FolderSource final : public AssetSource {
public:
    explicit FolderSource(std::string folder);

    bool Contains(const std::string& path) const override;
    Bytes Read(const std::string& path) const override;
    const std::vector<std::string>& ScenePaths() const override { return scenePaths; }

private:
    std::string folder;
    std::vector<std::string> scenePaths;
};

/// The sources of the run: the built-in content, and the packages that are loaded.
namespace Assets {

AssetSource& BuiltIn();
void SetBuiltIn(std::shared_ptr<AssetSource> source);

/// Makes the package's scenes loadable.
void Mount(std::shared_ptr<AssetSource> package);
/// Drops the package and the assets that were loaded from it. Each lives on while something still uses it.
void Unmount(AssetSource& package);

struct SceneFile {
    std::shared_ptr<AssetSource> source;  ///< Null when there is no such scene.
    std::string path;
};
/// By file name without extension, in any case: in the packages, the latest first, then built in.
SceneFile FindScene(std::string_view name);

/// The file name without folder and extension.
std::string_view NameOf(std::string_view path);

}  // namespace Assets
}  // namespace Tovra
