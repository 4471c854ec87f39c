/*
 * Builds the local paths and server addresses of packages around one version string, so both move
 * together when the version changes. With version "V" and weapon "AbC", the local file ends in
 * "V/abc/data.bin", while the server path is "/V/AbC/android/data.bin".
 */
#include "product/content/content_helper.h"

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "product/content/host_info.h"
#include "product/content/version_desc.h"
#include "product/prelude.h"

namespace Zarn::ContentHelper {
namespace {

std::string BundlesVersion() { return VersionDescTools::GetBundlesVersion(VersionDesc::Version()); }

}  // namespace

std::string GetLocalCacheFolderForAllWeapons() {
    return Format("{0}/{1}/{2}", Device::Current().persistentFolder, ContentFolderName, BundlesVersion());
}

std::string GetLocalCacheFolderForWeapon(std::string_view weaponName) {
    return GetLocalCacheFolderForAllWeapons() + "/" + ToLower(weaponName);
}

// Without the test an empty name would give a file directly in the folder that all weapons share.
std::string GetLocalCacheFileForWeapon(std::string_view weaponName) {
    return weaponName.empty() ? "" : GetLocalCacheFolderForWeapon(weaponName) + "/data.bin";
}

std::string GetBundlePathForWeapon(std::string_view weaponName) {
    return Format("/{0}/{1}/android/data.bin", BundlesVersion(), weaponName);
}

std::string GetBundleUrlForWeapon(std::string_view weaponName) {
    return HostInfoService::Instance().HostURL() + GetBundlePathForWeapon(weaponName);
}

}  // namespace Zarn::ContentHelper
