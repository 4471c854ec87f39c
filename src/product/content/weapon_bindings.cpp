/*
 * Holds the fixed table of weapons and derives scene paths from it. A name in any case of letters
 * is looked up in the table, the entry's folder and scene name make a prefix, and each path getter
 * adds its own ending and lowers the whole. The built-in test works on file names alone, against
 * the scenes of the application.
 */
#include "product/content/weapon_bindings.h"

#include <algorithm>

#include "engine/assets/asset_source.h"
#include "engine/core/exception.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "product/prelude.h"

namespace Zarn::WeaponBindings {

// Only the weapon's name is lowered here, because `GetWeaponDesc` compares it with a lowered key:
// "TKB" is stored as "tkb".
WeaponDesc::WeaponDesc(std::string_view weaponName, std::string sceneName, std::string sceneFolderName,
                       std::string assetBundleName)
    : weaponName(ToLower(weaponName)),
      sceneName(std::move(sceneName)),
      sceneFolderName(std::move(sceneFolderName)),
      assetBundleName(std::move(assetBundleName)) {}

std::string WeaponDesc::AssetBundleName() const {
    // Falls back straight on the weapon's name, not on the scene or folder name: "fedorov" gives
    // "fedorov", not "fedorov_avtomat".
    return ToLower(assetBundleName.empty() ? weaponName : assetBundleName);
}

std::span<const WeaponDesc> AllWeapons() {
    // Static, so pointers and references to the entries stay good after the call;
    // `WeaponDescContentImpl` keeps one.
    static const WeaponDesc table[] = {
        {"2a42"},
        {"akm"},
        {"aks74u"},
        {"aps"},
        {"carabiner"},
        {"colt"},
        {"fedorov", "FedorovAvtomat", "Fedorov_Avtomat"},
        {"maksim"},
        {"mc3"},
        {"mosin", "WeaponMosin", "mosin"},
        {"mt"},
        {"nrs2"},
        {"pm"},
        {"pph", "WeaponPPH", "pph"},
        {"priming", "priminggun"},
        {"rifle1870"},
        {"svt"},
        {"TKB", "tkb-506"},
        {"tt"},
    };
    return table;
}

const WeaponDesc* GetWeaponDesc(std::string_view weaponName) {
    const std::span<const WeaponDesc> table = AllWeapons();
    const auto found = std::ranges::find(table, ToLower(weaponName), &WeaponDesc::WeaponName);
    return found == table.end() ? nullptr : &*found;
}

}  // namespace Zarn::WeaponBindings

namespace Zarn::SceneNamesHelper {

std::string GetSceneNamePrefix(std::string_view weaponName) {
    const WeaponBindings::WeaponDesc* weapon = WeaponBindings::GetWeaponDesc(weaponName);
    if (!weapon) throw ArgumentException(Format("unknown weapon [{0}]", weaponName));
    // "fedorov" gives "Assets/Scenes/Fedorov_Avtomat/FedorovAvtomat_", and "akm", which has no
    // other names, gives "Assets/Scenes/akm/akm_".
    return Format("Assets/Scenes/{0}/{1}_", weapon->SceneFolderName(), weapon->SceneName());
}

std::string GetMenuSceneName(std::string_view weaponName) {
    return ToLower(GetSceneNamePrefix(weaponName) + "Menu_Scene.tovra");
}

std::string GetInfoSceneName(std::string_view weaponName) {
    return ToLower(GetSceneNamePrefix(weaponName) + "Info_Scene.tovra");
}

std::string GetGameSceneName(std::string_view weaponName) {
    return ToLower(GetSceneNamePrefix(weaponName) + "Game_Scene.tovra");
}

std::string GetLoadingSceneName(std::string_view weaponName) {
    return ToLower(GetSceneNamePrefix(weaponName) + "Loading_Scene.tovra");
}

bool IsLocalLoadableScene(std::string_view sceneName) {
    return std::ranges::any_of(Assets::BuiltIn().ScenePaths(), [&](const std::string& path) {
        // Case is ignored because the path getters lower their results. The folder plays no part
        // in the comparison.
        return EqualsIgnoreCase(Assets::NameOf(path), sceneName);
    });
}

bool IsBuiltIn(std::string_view scenePath) { return IsLocalLoadableScene(Assets::NameOf(scenePath)); }

}  // namespace Zarn::SceneNamesHelper
