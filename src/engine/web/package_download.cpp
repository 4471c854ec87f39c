/*
 * Prepares a load that fetches a package into a numbered `.part` file, opens it and, when a
 * version is given, moves it into the cache. The paths are worked out in the call itself, and the
 * work gets copies of them. A stored package that opens cuts the whole route short.
 */
#include "engine/web/package_download.h"

#include <filesystem>

#include "engine/core/exception.h"
#include "engine/core/format.h"
#include "engine/core/md5.h"
#include "engine/device/device.h"
#include "engine/web/http.h"

namespace Tovra {
namespace {

namespace fs = std::filesystem;

/// Deletes what is left of a download, however it ends.
struct PartialFile {
    ~PartialFile() {
        std::error_code ignored;
        // Without the error code this could throw from a destructor. Once `Store` has moved the
        // file, there is nothing left to remove, and that is no error.
        fs::remove(path, ignored);
    }

    std::string path;
};

std::shared_ptr<Package> OpenStored(const std::string& file) try {
    return Package::Open(file);
} catch (const FormatException&) {
    return nullptr;
}

void Store(const std::string& download, const fs::path& file) {
    std::error_code cacheIsOptional;
    // The folder belongs to one address, so storing version 8 deletes 7.ab along with anything
    // else in it.
    fs::remove_all(file.parent_path(), cacheIsOptional);
    fs::create_directories(file.parent_path(), cacheIsOptional);
    fs::rename(download, file, cacheIsOptional);
}

}  // namespace

std::unique_ptr<PackageLoad> DownloadPackage(const std::string& url, std::optional<int> version) {
    static int downloadCount = 0;
    const std::string cache = Device::Current().cacheFolder + "/packages";
    const std::string partialPath = Format("{0}/{1}.part", cache, ++downloadCount);
    const std::string stored = version ? Format("{0}/{1}/{2}.ab", cache, Md5::Of(url), *version) : "";

    return std::make_unique<PackageLoad>(
        [=](std::stop_token stop, const std::function<void(float)>& progress) {
            if (auto package = version ? OpenStored(stored) : nullptr) return package;
            fs::create_directories(cache);
            const PartialFile partial{partialPath};
            const WebResponse response = Fetch({.url = url, .file = partial.path}, stop, progress);
            if (!response.IsOk()) throw IOException(Format("Can't download [{0}]: {1}", url, response.error));
            // Opening comes before storing: a package that throws here never reaches the cache,
            // and `partial` deletes it.
            std::shared_ptr<Package> package = Package::Open(partial.path, stop);
            if (version) Store(partial.path, stored);
            return package;
        });
}

}  // namespace Tovra
