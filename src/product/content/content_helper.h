#pragma once

#include <string>
#include <string_view>

/// Where packages are installed and where the server offers them. Without a version record these throw, and
/// so does the address without a host.
namespace Zarn::ContentHelper {

inline constexpr const char* ContentFolderName = "3dcontent";

/// The files of an installed package.
inline constexpr const char* LoadingPackageName = "load_scene.ab";
inline constexpr const char* MainPackageName = "main.ab";
inline constexpr const char* MenuPackageName = "menu.ab";

std::string GetLocalCacheFolderForAllWeapons();
std::string GetLocalCacheFolderForWeapon(std::string_view weaponName);
/// Empty for an empty name.
std::string GetLocalCacheFileForWeapon(std::string_view weaponName);

/// What follows the host in a package's address. The name keeps its case.
std::string GetBundlePathForWeapon(std::string_view weaponName);
std::string GetBundleUrlForWeapon(std::string_view weaponName);

}  // namespace Zarn::ContentHelper
