#pragma once

#include <future>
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
    friend class AssetBatch;

    using Key = std::pair<std::type_index, std::string>;
    std::map<Key, std::shared_ptr<void>> loaded;
};

/// While one is open on a thread, the loaders that it calls may leave the slow part of their work, such as
/// decoding a picture, to worker threads, so that several assets are made at once while the rest goes on.
/// An asset whose work is still under way waits for it when it is first used. A batch that is opened inside
/// another one joins it.
class AssetBatch {
public:
    AssetBatch();
    AssetBatch(const AssetBatch&) = delete;
    AssetBatch& operator=(const AssetBatch&) = delete;
    /// Does not wait: what went wrong then shows where the assets are used.
    ~AssetBatch();

    /// The batch open on this thread, or null.
    static AssetBatch* Current();

    /// Takes no more loads, and leaves what they left under way for Finish.
    void Close();

    /// For a loader: `work` makes a part of an asset, and throws the reason, naming the asset's path, when it
    /// cannot.
    void Defer(std::shared_future<void> work) { deferred.push_back(std::move(work)); }

    /// Waits for the work that was left. When some failed, it forgets every asset that was loaded in the
    /// batch, so that they are read again next time, and throws what the first failure threw.
    void Finish();

private:
    friend class AssetSource;

    AssetBatch* outer;
    bool open = true;
    std::vector<std::shared_future<void>> deferred;
    std::vector<std::pair<AssetSource*, AssetSource::Key>> loaded;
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
