/*
 * Builds, opens, mounts and unloads packages held wholly in memory. Opening unzips the file, and
 * the constructor then takes the name and scene list from the manifest; mounting is a separate
 * step that makes the scenes findable. PackageLoad runs the opening as a background job and mounts
 * the result in the job's end handler.
 */
#include "engine/assets/package.h"

#include "engine/core/exception.h"
#include "engine/core/log.h"
#include "engine/core/value.h"
#include "engine/scene/scenes.h"

namespace Tovra {
namespace {

constexpr const char* ManifestPath = "manifest.json";

}  // namespace

void Package::AddManifest(FileSet& files, const std::string& name,
                          const std::vector<std::string>& scenePaths) {
    Value manifest;
    manifest.Set("name", name);
    manifest.Set("scenes", Value::Array(scenePaths.begin(), scenePaths.end()));
    const std::string text = manifest.ToJson(true);
    // Replaces an entry already at this path. Scene paths are not compared with `files` here; the
    // constructor does that on opening.
    files[ManifestPath] = Bytes(text.begin(), text.end());
}

std::shared_ptr<Package> Package::Open(const std::string& file, std::stop_token stop,
                                       const std::function<void(float)>& progress) try {
    // The try block spans the whole function, so faults in the manifest are reported with the
    // file's name too.
    return std::make_shared<Package>(ReadZip(file, std::move(stop), progress));
} catch (const std::exception& error) {
    throw FormatException(Format("Can't load the package \"{0}\": {1}", file, error.what()));
}

std::shared_ptr<Package> Package::LoadFromFile(const std::string& file) try {
    std::shared_ptr<Package> package = Open(file);
    Assets::Mount(package);
    return package;
} catch (const Exception& error) {
    Log::Error(error.what());
    return nullptr;
}

Package::Package(FileSet content) : files(std::move(content)) {
    const Value manifest = Value::Parse(AsText(Read(ManifestPath)));
    // Removed before the scenes are checked, so the manifest is neither listed as an asset nor
    // accepted as a scene.
    files.erase(ManifestPath);
    name = manifest.At("name").AsString();
    for (const Value& scene : manifest.At("scenes").AsArray()) {
        const std::string& path = scenePaths.emplace_back(scene.AsString());
        if (!Contains(path)) throw FormatException(Format("The scene \"{0}\" is listed but missing", path));
    }
}

void Package::Unload(bool withObjects) {
    // Unmounting may drop the last other reference, and the members are still cleared after it.
    // The package must therefore be owned by a shared_ptr.
    const auto self = shared_from_this();
    if (withObjects) Scenes::Unload(*this);
    Assets::Unmount(*this);
    files.clear();
    scenePaths.clear();
}

std::vector<std::string> Package::AssetPaths() const {
    std::vector<std::string> paths;
    for (const auto& file : files) paths.push_back(file.first);
    return paths;
}

Bytes Package::Read(const std::string& path) const {
    const auto found = files.find(path);
    if (found == files.end()) throw FileNotFoundException(Format("There is no \"{0}\" in the package", path));
    return found->second;
}

// The opener holds its own copy of the file name, since it runs on the job's thread and may
// outlast the argument.
PackageLoad::PackageLoad(std::string file)
    : PackageLoad([file](auto stop, const auto& progress) { return Package::Open(file, stop, progress); },
                  LogFailure) {}

void PackageLoad::LogFailure(const std::string& failure) {
    // End handlers run after a success as well, with an empty text.
    if (!failure.empty()) Log::Error(failure);
}

PackageLoad::PackageLoad(Opener open, BackgroundJob::EndHandler onEnd) {
    // Both functions keep `this`, so the load has to stay at its address. `job` is declared last
    // and thus destroyed first, while the members that they write still exist.
    job.Start(
        [this, open](auto stop) { package = open(stop, [this](float value) { job.ReportProgress(value); }); },
        [this, onEnd](const std::string& failure) {
            error = failure;
            // Mounted before `onEnd` runs, so that handler can already find the package's scenes.
            if (package) Assets::Mount(package);
            if (onEnd) onEnd(failure);
        });
}

}  // namespace Tovra
