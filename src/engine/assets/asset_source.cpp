/*
 * Finds scenes and loads assets from the sources of a run. A load tries the source's own cache,
 * then its files, then the built-in source, which caches what it makes itself. While a batch is
 * open on the thread, fresh loads are also noted there, so that Finish can take them out of the
 * caches again when deferred work fails.
 */
#include "engine/assets/asset_source.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/exception.h"
#include "engine/core/format.h"
#include "engine/core/run_local.h"
#include "engine/core/strings.h"

namespace Tovra {
namespace {

struct Sources {
    ~Sources() {
        // Whoever gave us a source may keep it for another run, whose graphics context will be another.
        for (const auto& package : packages) package->ForgetAssets();
        if (builtIn) builtIn->ForgetAssets();
    }

    std::shared_ptr<AssetSource> builtIn;
    std::vector<std::shared_ptr<AssetSource>> packages;  ///< The latest first.
};
RunLocal<Sources> sources;
thread_local AssetBatch* currentBatch = nullptr;

Assets::SceneFile FindSceneIn(const std::shared_ptr<AssetSource>& source, std::string_view name) {
    for (const std::string& path : source->ScenePaths()) {
        if (EqualsIgnoreCase(Assets::NameOf(path), name)) return {source, path};
    }
    return {};
}

}  // namespace

std::shared_ptr<void> AssetSource::Load(std::type_index kind, const std::string& path, Loader loader) {
    // The type is part of the key, so one file can be cached as several kinds of asset.
    if (const auto found = loaded.find({kind, path}); found != loaded.end()) return found->second;
    if (!Contains(path)) {
        // The built-in source must not fall back to itself, or a missing path would recurse
        // without end.
        if (sources->builtIn && sources->builtIn.get() != this)
            return sources->builtIn->Load(kind, path, loader);
        throw FileNotFoundException(Format("There is no asset \"{0}\"", path));
    }
    try {
        std::shared_ptr<void> asset = loader(*this, path);
        if (currentBatch) currentBatch->loaded.emplace_back(this, Key{kind, path});
        // Cached after the loader has returned, so a load that throws is tried afresh next time.
        return loaded[{kind, path}] = std::move(asset);
    } catch (const std::exception& error) {
        // When a loader loads another asset that fails, each level puts its own path in front: "a:
        // b: reason".
        throw FormatException(Format("{0}: {1}", path, error.what()));
    }
}

AssetBatch::AssetBatch() : outer(currentBatch) {
    // An inner batch leaves the outermost one current, so loads and deferred work at any depth
    // gather there.
    if (!outer) currentBatch = this;
}

AssetBatch::~AssetBatch() { Close(); }

void AssetBatch::Close() {
    // The exchange lets the destructor follow an explicit Close without shutting a batch that was
    // opened in between.
    if (std::exchange(open, false) && !outer) currentBatch = nullptr;
}

AssetBatch* AssetBatch::Current() { return currentBatch; }

void AssetBatch::Finish() {
    if (outer) return;
    std::exception_ptr failure;
    // Goes on after a failure, so that no deferred work is still running when the assets are
    // forgotten.
    for (const std::shared_future<void>& work : std::exchange(deferred, {})) {
        try {
            work.get();
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    if (!failure) {
        loaded.clear();
        return;
    }
    // Each entry names the source that made the asset, which may be the built-in one. These are
    // plain pointers, so the sources must outlive this call.
    for (const auto& [source, key] : std::exchange(loaded, {})) source->loaded.erase(key);
    std::rethrow_exception(failure);
}

FolderSource::FolderSource(std::string root) : folder(std::move(root) + "/") {
    std::error_code noScenes;
    // With an error code, a root without a "scenes" folder gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder + "scenes", noScenes)) {
        if (entry.path().extension() == ".tovra")
            scenePaths.push_back(entry.path().string().substr(folder.size()));
    }
    // Directory iteration has no specified order.
    std::ranges::sort(scenePaths);
}

bool FolderSource::Contains(const std::string& path) const {
    std::error_code missing;
    return StaysInsideFolder(path) && std::filesystem::is_regular_file(folder + path, missing);
}

Bytes FolderSource::Read(const std::string& path) const {
    if (!StaysInsideFolder(path)) throw IOException(Format("\"{0}\" leaves the content folder", path));
    return ReadFile(folder + path);
}

namespace Assets {

AssetSource& BuiltIn() {
    if (!sources->builtIn) throw InvalidOperationException("The engine is not running");
    return *sources->builtIn;
}

void SetBuiltIn(std::shared_ptr<AssetSource> source) { sources->builtIn = std::move(source); }

void Mount(std::shared_ptr<AssetSource> package) {
    sources->packages.insert(sources->packages.begin(), std::move(package));
}

void Unmount(AssetSource& package) {
    package.ForgetAssets();
    // This may release the last reference to the package, so it must not be touched afterwards.
    std::erase_if(sources->packages, [&](const auto& each) { return each.get() == &package; });
}

SceneFile FindScene(std::string_view name) {
    for (const auto& package : sources->packages) {
        if (SceneFile file = FindSceneIn(package, name); file.source) return file;
    }
    return FindSceneIn(BuiltIn().shared_from_this(), name);
}

std::string_view NameOf(std::string_view path) {
    // Without a '/', rfind gives npos, and adding 1 wraps it to 0, so nothing is cut.
    // "scenes/Level1.tovra" becomes "Level1".
    path.remove_prefix(path.rfind('/') + 1);
    return path.substr(0, path.rfind('.'));
}

}  // namespace Assets
}  // namespace Tovra
