/*
 * Opens the application's assets and asks for the scene that a run starts in. An override folder
 * is laid over the package, and each path is looked up in the folder before the package.
 * Application::Begin opens the content first, makes the engine with it, and then calls one of the
 * three loaders, which differ only in the scene they ask for.
 */
#include "app/content.h"

#include <filesystem>

#include "engine/assets/package.h"
#include "engine/core/exception.h"
#include "engine/scene/scene_file.h"

namespace Zarn {

using namespace Tovra;

namespace {

constexpr const char* FirstScene = "Loading_Scene";
constexpr const char* SecondWindowScene = "Second_Window";
constexpr const char* DiskTroubleScene = "Disk_Trouble";
constexpr const char* BuildDataTemplate = "generated/build_data.tovra";

class OverriddenSource final : public AssetSource {
public:
    OverriddenSource(const std::string& folder, std::shared_ptr<AssetSource> package)
        : folder(folder), package(std::move(package)) {}

    bool Contains(const std::string& path) const override {
        return folder.Contains(path) || package->Contains(path);
    }
    Bytes Read(const std::string& path) const override {
        return folder.Contains(path) ? folder.Read(path) : package->Read(path);
    }
    // Only the package's scenes are listed; a scene file that is just in the folder can be read by
    // its path but does not appear here.
    const std::vector<std::string>& ScenePaths() const override { return package->ScenePaths(); }

private:
    FolderSource folder;
    std::shared_ptr<AssetSource> package;
};

}  // namespace

std::shared_ptr<AssetSource> OpenBuiltInContent(const std::string& applicationFolder,
                                                const std::string& overrideFolder) {
    std::shared_ptr<AssetSource> package = Package::Open(applicationFolder + "/content.ab");
    if (overrideFolder.empty()) return package;
    if (!std::filesystem::is_directory(overrideFolder))
        throw FileNotFoundException("There is no content folder " + overrideFolder);
    return std::make_shared<OverriddenSource>(overrideFolder, package);
}

void LoadFirstScene(const std::string& sceneFile) {
    if (sceneFile.empty()) return Scenes::Load(FirstScene);

    // A bare name such as `room.scene` has an empty parent path. Made absolute, it has the current
    // folder as its parent, which the source below needs.
    const std::filesystem::path file = std::filesystem::absolute(sceneFile);
    if (!std::filesystem::is_regular_file(file))
        throw FileNotFoundException("There is no scene file " + sceneFile);
    // The first scene unpacks the build data, and every other scene counts on it.
    Instantiate(BuildDataTemplate);
    Scenes::Load({std::make_shared<FolderSource>(file.parent_path()), file.filename()});
}

void LoadSecondWindowScene() { Scenes::Load(SecondWindowScene); }

void LoadDiskTroubleScene() { Scenes::Load(DiskTroubleScene); }

}  // namespace Zarn
