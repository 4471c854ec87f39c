#pragma once

#include "engine/assets/asset_source.h"
#include "engine/assets/zip.h"
#include "engine/core/background.h"

namespace Tovra {

/// An asset package (*.ab): a zip with a manifest that names it and lists its scenes. It is read and verified
/// as a whole, so its file may be replaced or deleted while it is loaded.
class Package final : public AssetSource {
public:
    /// Adds the manifest to `files`.
    static void AddManifest(FileSet& files, const std::string& name,
                            const std::vector<std::string>& scenePaths);

    /// Reads a package without mounting it, on any thread. What it throws names the file and the reason.
    static std::shared_ptr<Package> Open(const std::string& file, std::stop_token stop = {},
                                         const std::function<void(float)>& progress = {});
    /// Opens and mounts. A failure is logged and gives null.
    static std::shared_ptr<Package> LoadFromFile(const std::string& file);

    /// Throws when the manifest is missing or lists a scene that is not there.
    explicit Package(FileSet files);

    /// Unmounts and empties it. `withObjects` also destroys the open scenes that came from it.
    void Unload(bool withObjects);

    const std::string& Name() const { return name; }
    /// Without the manifest.
    std::vector<std::string> AssetPaths() const;

    bool Contains(const std::string& path) const override { return files.contains(path); }
    Bytes Read(const std::string& path) const override;
    const std::vector<std::string>& ScenePaths() const override { return scenePaths; }

private:
    FileSet files;
    std::string name;
    std::vector<std::string> scenePaths;
};

/// Opens a package off the main thread, and mounts it. Destroying the load gives it up.
class PackageLoad {
public:
    /// From a file. A failure is logged.
    explicit PackageLoad(std::string file);
    /// From wherever `open` gets it, on the load's thread.
    using Opener =
        std::function<std::shared_ptr<Package>(std::stop_token, const std::function<void(float)>& progress)>;
    explicit PackageLoad(Opener open, BackgroundJob::EndHandler onEnd = {});

    /// An end handler that logs a failure, as a load from a file does.
    static void LogFailure(const std::string& failure);

    bool IsDone() const { return !job.IsRunning(); }
    float Progress() const { return IsDone() ? 1 : job.Progress(); }
    /// Null until it is done, and after a failure.
    std::shared_ptr<Package> Result() const { return IsDone() ? package : nullptr; }
    /// Empty unless it has failed.
    const std::string& Error() const { return error; }

private:
    std::shared_ptr<Package> package;
    std::string error;
    BackgroundJob job;
};

}  // namespace Tovra
