#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Zarn::WeaponBindings {

/// One weapon that the product knows. Names that are left empty fall back on the one before.
class WeaponDesc {
public:
    WeaponDesc(std::string_view weaponName, std::string sceneName = "", std::string sceneFolderName = "",
               std::string assetBundleName = "");

    /// In lower case.
    const std::string& WeaponName() const { return weaponName; }
    const std::string& SceneName() const { return sceneName.empty() ? weaponName : sceneName; }
    const std::string& SceneFolderName() const {
        return sceneFolderName.empty() ? SceneName() : sceneFolderName;
    }
    std::string AssetBundleName() const;

private:
    std::string weaponName;
    std::string sceneName;
    std::string sceneFolderName;
    std::string assetBundleName;
};

/// Those without a folder in content/weapons/ too.
std::span<const WeaponDesc> AllWeapons();
/// In any case of letters. Null for an unknown name.
const WeaponDesc* GetWeaponDesc(std::string_view weaponName);

}  // namespace Zarn::WeaponBindings

/// The paths of a weapon's four scenes, in lower case. An unknown weapon throws.
namespace Zarn::SceneNamesHelper {

std::string GetSceneNamePrefix(std::string_view weaponName);
std::string GetMenuSceneName(std::string_view weaponName);
std::string GetInfoSceneName(std::string_view weaponName);
std::string GetGameSceneName(std::string_view weaponName);
std::string GetLoadingSceneName(std::string_view weaponName);

/// Whether the scene with that file name, without its extension, is built into the application.
bool IsLocalLoadableScene(std::string_view sceneName);
/// The same for one of the paths above.
bool IsBuiltIn(std::string_view scenePath);

}  // namespace Zarn::SceneNamesHelper
