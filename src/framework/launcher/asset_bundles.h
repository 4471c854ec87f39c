#pragma once

#include <map>

#include "engine/assets/package.h"
#include "engine/scene/behaviour.h"
#include "framework/prelude.h"

namespace Halvane {

/// Downloads an asset package for an owner that polls it.
class LoadAssetBundle {
public:
    static std::string CopyABToTemp(const std::string& url, const std::string& /*path*/) { return url; }

    /// A managed package is listed with LoadAssetBundleManager once it is there.
    void Load(std::string url, float& progress, std::shared_ptr<Package>& package, bool managed = true);
    /// True while it runs. The call that finds it ended raises `Complete` or `Error`.
    bool UpdateProgress(float& progress, std::shared_ptr<Package>& package);

    Event<LoadAssetBundle&> Progress;
    Event<LoadAssetBundle&, const std::shared_ptr<Package>&> Complete;
    Event<LoadAssetBundle&> Error;

    std::string URL;
    bool Managed = true;

private:
    std::unique_ptr<PackageLoad> download;
    float lastProgress = 0;
};

/// Remembers loaded packages, to unload them with their scenes later.
class LoadAssetBundleManager {
public:
    static LoadAssetBundleManager& Instance();

    void AddAssetBundle(std::shared_ptr<Package> package);
    /// Does nothing when the tag is taken.
    void AddAssetBundleWithTag(const std::string& tag, std::shared_ptr<Package> package);
    /// Those without a tag.
    void UnloadAssetBundles();
    void UnloadAssetBundlesWithTag(const std::string& tag);
    bool IsExistUnloadAssetBundles() const { return !assetBundles.empty(); }

private:
    std::vector<std::shared_ptr<Package>> assetBundles;
    std::map<std::string, std::shared_ptr<Package>> assetBundlesWithTag;
};

/// Gets a package through the download cache, and places one of its templates in the scene.
class BundleObjectLoader : public Behaviour {
public:
    static void Describe(Class<BundleObjectLoader>& c);

    void StartLoading() { StartRoutine(DownloadAndPlace()); }

protected:
    virtual void Use(Package& package) = 0;
    void Place(Package& package) const;

private:
    Routine DownloadAndPlace();

    std::string BundleURL;
    /// The template's path in the package.
    std::string AssetName;
    int version = 0;
};

/// Lets go of the package afterwards.
class PrefabLoading final : public BundleObjectLoader {
public:
    static void Describe(Class<PrefabLoading>& c);

private:
    void Use(Package& package) override;
};

/// Logs what the package holds first, and leaves it loaded.
class TestLoading final : public BundleObjectLoader {
public:
    static void Describe(Class<TestLoading>& c);

private:
    void Use(Package& package) override;
};

}  // namespace Halvane
