#include "framework/launcher/asset_bundles.h"

#include <algorithm>

#include "engine/core/run_local.h"
#include "engine/scene/scene_file.h"
#include "engine/web/package_download.h"

namespace Halvane {
namespace {

RunLocal<LoadAssetBundleManager> bundleManager;

}  // namespace

void LoadAssetBundle::Load(std::string url, float& progress, std::shared_ptr<Package>& package,
                           bool managed) {
    URL = std::move(url);
    Managed = managed;
    progress = lastProgress = 0;
    package.reset();
    download = DownloadPackage(URL);
}

bool LoadAssetBundle::UpdateProgress(float& progress, std::shared_ptr<Package>& package) {
    progress = download ? download->Progress() : 0;
    package = download ? download->Result() : nullptr;
    if (!download) return false;
    if (std::exchange(lastProgress, progress) != progress) Progress.Raise(*this);
    if (!download->IsDone()) return true;

    const std::unique_ptr<PackageLoad> ended = std::move(download);
    if (!package) {
        Log::Error(ended->Error());
        Error.Raise(*this);
        return false;
    }
    Log::Warning("I have downloaded " + package->Name());
    if (Managed) LoadAssetBundleManager::Instance().AddAssetBundle(package);
    Complete.Raise(*this, package);
    return false;
}

LoadAssetBundleManager& LoadAssetBundleManager::Instance() { return *bundleManager; }

void LoadAssetBundleManager::AddAssetBundle(std::shared_ptr<Package> package) {
    if (std::ranges::count(assetBundles, package) == 0) assetBundles.push_back(std::move(package));
}

void LoadAssetBundleManager::AddAssetBundleWithTag(const std::string& tag, std::shared_ptr<Package> package) {
    assetBundlesWithTag.emplace(tag, std::move(package));
}

void LoadAssetBundleManager::UnloadAssetBundles() {
    for (const auto& package : std::exchange(assetBundles, {})) package->Unload(true);
}

void LoadAssetBundleManager::UnloadAssetBundlesWithTag(const std::string& tag) {
    if (const auto entry = assetBundlesWithTag.extract(tag)) entry.mapped()->Unload(true);
}

void BundleObjectLoader::Describe(Class<BundleObjectLoader>& c) {
    c.Field<&BundleObjectLoader::BundleURL>("BundleURL");
    c.Field<&BundleObjectLoader::AssetName>("AssetName");
    c.Field<&BundleObjectLoader::version>("version");
    c.Method<&BundleObjectLoader::StartLoading>("StartLoading");
}

Routine BundleObjectLoader::DownloadAndPlace() {
    const std::unique_ptr<PackageLoad> download = DownloadPackage(BundleURL, version);
    while (!download->IsDone()) co_await NextFrame{};
    const std::shared_ptr<Package> package = download->Result();
    if (!package) co_return Log::Error(download->Error());
    Log::Warning("Loaded");
    Use(*package);
}

void BundleObjectLoader::Place(Package& package) const { Instantiate(package, AssetName, nullptr, {}); }

void PrefabLoading::Describe(Class<PrefabLoading>& c) { c.Name("Zarn.AssetBundles.PrefabLoading"); }

void PrefabLoading::Use(Package& package) {
    Guarded([&] { Place(package); });
    package.Unload(false);
}

void TestLoading::Describe(Class<TestLoading>& c) { c.Name("Zarn.AssetBundles.TestLoading"); }

void TestLoading::Use(Package& package) {
    for (const std::string& path : package.AssetPaths()) Log::Warning(path);
    Place(package);
}

}  // namespace Halvane
