/*
 * Turns the files of a content folder into plans of asset packages: one built-in package and a
 * list of downloads. The files travel as a single FileSet, from which each step takes its share
 * out, so that what no step has claimed ends up in the built-in package. The weapons are taken
 * first, because their checks still need the dictionaries and the shared files in the set; then
 * the menu; then the build data, which removes the dictionaries. Last, each weapon adds its
 * generated scenes and files to the plan.
 */
#include "pack/content_plan.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/assets/asset_source.h"
#include "engine/core/base64.h"
#include "engine/core/exception.h"
#include "engine/core/format.h"
#include "engine/core/md5.h"
#include "engine/core/strings.h"
#include "engine/core/value.h"
#include "pack/document_checks.h"
#include "pack/exhibit_check.h"
#include "pack/packed_tree.h"
#include "pack/schema.h"
#include "product/content/content_helper.h"
#include "product/content/weapon_bindings.h"

namespace Zarn {
namespace {

namespace fs = std::filesystem;

constexpr const char* FirstScene = "scenes/Loading_Scene.tovra";
constexpr const char* MenuScene = "menu/menu_scene.tovra";

Bytes ToBytes(std::string_view text) { return {text.begin(), text.end()}; }

/// Takes the files whose paths start with `prefix` out of `files`, and gives them `newPrefix` in its place.
FileSet Take(FileSet& files, const std::string& prefix, const std::string& newPrefix) {
    // The set is ordered by path, so the paths with one prefix stand side by side from lower_bound
    // on, and the loop may stop at the first that lacks it. With the prefix "build_data/" and an
    // empty newPrefix, "build_data/a.txt" becomes "a.txt".
    FileSet taken;
    for (auto file = files.lower_bound(prefix); file != files.end() && file->first.starts_with(prefix);) {
        taken[newPrefix + file->first.substr(prefix.size())] = std::move(file->second);
        file = files.erase(file);
    }
    return taken;
}

// One exhibit, taken out of the content by its constructor. A weapon with faults has no tile and
// no cover, so AddTo and Cover are of use only once TakeWeapons has seen that there are no faults.
class Weapon {
public:
    Weapon(FileSet& content, std::string name) : id(std::move(name)), folder("weapons/" + id) {
        // The slash at the end keeps out a folder whose name merely begins with this id:
        // "weapons/ab/" does not match "weapons/abc/weapon.json".
        files = Take(content, folder + "/", folder + "/");
        const std::string path = folder + "/weapon.json";
        // What fails in here leaves no description to go on with, so it is thrown at once, with
        // the file's path in front, while the faults found below are kept for TakeWeapons to
        // gather.
        try {
            const auto* row = WeaponBindings::GetWeaponDesc(id);
            if (!row || row->WeaponName() != id)
                throw FormatException(
                    Format("the folder names no weapon of the table{0}", NearestWeapon(id)));
            if (!files.contains(path)) throw FormatException("the file is missing");
            description = Value::Parse(AsText(files.at(path)));
            if (const Value* named = description.Find("id"); !named || *named != id) {
                throw FormatException(Format("id: {0}, where the folder is named \"{1}\"",
                                             named ? named->ToJson() : "missing", id));
            }
            order = description.At("order").AsInt();
            isBuiltIn = description.At("builtIn").AsBool();
        } catch (const Exception& error) {
            throw FormatException(Format("{0}: {1}", path, error.what()));
        }
        faults = ExhibitFaults(files, content, id, description);
        if (faults.empty()) {
            tile = folder + "/" + description.At("tile").AsString();
            // The iterator is dereferenced without a test, which relies on a missing tile being
            // among the faults.
            cover = {*files.find(tile)};
        }
    }

    /// Those of ExhibitFaults, which name the file and the key.
    std::vector<std::string> faults;

    /// What the shared templates are filled with.
    Value Parameters() const {
        const auto nameOf = [](const std::string& path) { return std::string(Assets::NameOf(path)); };
        return Value::Object{{"weapon", description},
                             {"folder", folder},
                             {"menuScene", nameOf(SceneNamesHelper::GetMenuSceneName(id))},
                             {"infoScene", nameOf(SceneNamesHelper::GetInfoSceneName(id))},
                             {"gameScene", nameOf(SceneNamesHelper::GetGameSceneName(id))}};
    }

    // Needs plan.builtIn.files to hold the rest of the content already, since the constructor
    // assigns that set as a whole and would drop what was inserted before.
    void AddTo(ContentPlan& plan) const {
        PackagePlan loading{.fileName = ContentHelper::LoadingPackageName, .files = cover};
        PackagePlan main{.fileName = ContentHelper::MainPackageName, .files = files};
        // A generated scene is only a template's name and the parameters to fill it with. For the
        // kind "menu" it names templates/weapon/menu.tovra, and its loose copy is the weapon's id
        // with _menu.tovra after it.
        const auto add = [&](PackagePlan& package, const std::string& path, const std::string& kind) {
            const Value scene = Value::Object{{"parameters", Parameters()},
                                              {"template", "templates/weapon/" + kind + ".tovra"}};
            const Bytes content = ToBytes(scene.ToJson(true));
            package.AddScene(path, content);
            plan.sources[path] = {folder + "/weapon.json", description};
            if (isBuiltIn) plan.builtIn.AddScene(path, content);
            plan.looseScenes[Format("{0}_{1}.tovra", id, kind)] = content;
        };
        add(loading, SceneNamesHelper::GetLoadingSceneName(id), "loading");
        add(main, SceneNamesHelper::GetMenuSceneName(id), "menu");
        add(main, SceneNamesHelper::GetInfoSceneName(id), "info");
        add(main, SceneNamesHelper::GetGameSceneName(id), "game");
        if (isBuiltIn) plan.builtIn.files.insert(files.begin(), files.end());
        plan.downloads.push_back({id, {std::move(loading), std::move(main)}});
    }

    int Order() const { return order; }
    const std::string& Id() const { return id; }
    const Value& Description() const { return description; }
    /// What shows the weapon before its model is there.
    const FileSet& Cover() const { return cover; }

private:
    std::string id;
    std::string folder;
    FileSet files;
    FileSet cover;
    Value description;
    std::string tile;
    int order = 0;
    bool isBuiltIn = false;
};

/// Throws with every fault of every weapon, and of the dictionaries, which their tokens need.
std::vector<Weapon> TakeWeapons(FileSet& content) {
    std::vector<std::string> faults = DictionaryFaults(content);
    std::vector<Weapon> weapons;
    // Each constructor removes its folder from content, so the search finds the next weapon and
    // ends when none is left. A file right below weapons/, such as weapons/notes.txt, is taken for
    // a weapon called notes.txt, whose constructor throws.
    for (;;) {
        const auto next = content.lower_bound("weapons/");
        if (next == content.end() || !next->first.starts_with("weapons/")) break;
        weapons.emplace_back(content, std::string(Split(next->first, '/')[1]));
        faults.insert(faults.end(), weapons.back().faults.begin(), weapons.back().faults.end());
    }
    if (!faults.empty()) throw FormatException(Join(faults, "\n"));
    // From here on the order is the menu's: TakeMenu lists the weapons in it, and their downloads
    // are added in it.
    std::ranges::stable_sort(weapons, {}, &Weapon::Order);
    return weapons;
}

/// A fact's id keys what the visitor has bought, as a weapon's id does, so each is the only one of its kind;
/// and no two exhibits share a place in the menu, which would leave their order to chance.
void CheckAcrossExhibits(const std::vector<Weapon>& weapons) {
    // It starts with the table's names, and not just those with a folder, so a fact cannot take
    // the id of a weapon that has no exhibit here.
    std::map<std::string, std::string> owners;
    for (const WeaponBindings::WeaponDesc& weapon : WeaponBindings::AllWeapons())
        owners[weapon.WeaponName()] = "a weapon of the table";
    std::vector<std::string> faults;
    std::map<int, std::string> places;
    for (const Weapon& weapon : weapons) {
        const std::string file = Format("weapons/{0}/weapon.json", weapon.Id());
        // emplace keeps the earlier entry when the order is taken, so other points to the exhibit
        // that had it first, which the message names.
        if (const auto [other, isNew] = places.emplace(weapon.Order(), file); !isNew) {
            faults.push_back(
                Format("{0}: order: {1} is the order of {2} too, so the menu would place them by "
                       "chance",
                       file, weapon.Order(), other->second));
        }
    }
    for (const Weapon& weapon : weapons) {
        const Value* facts = weapon.Description().Find("facts");
        for (size_t k = 0; facts && facts->IsArray() && k < facts->AsArray().size(); ++k) {
            const std::string& fact = facts->AsArray()[k].At("id").AsString();
            const std::string file = Format("weapons/{0}/weapon.json", weapon.Id());
            const auto [owner, isNew] = owners.emplace(fact, Format("{0} facts[{1}]", file, k));
            if (!isNew) {
                faults.push_back(
                    Format("{0}: facts[{1}].id: \"{2}\" is the id of {3} too", file, k, fact, owner->second));
            }
        }
    }
    if (!faults.empty()) throw FormatException(Join(faults, "\n"));
}

/// The stamp is the data's checksum rather than a time, so that packing is reproducible and the application
/// unpacks exactly when something has changed.
void ReplaceBuildData(FileSet& content) {
    FileSet data = Take(content, "build_data/", "");
    // merge leaves behind a path that data has already, so a file of build_data wins over one of
    // localization that would get the same path.
    data.merge(Take(content, "localization/", "Localization/"));
    // The checksum is taken of the encoded text that is stored, not of the files before packing.
    const std::string text = EncodeBase64(PackTree(data));
    content["generated/build_data.txt"] = ToBytes(text);
    const Value fields =
        Value::Object{{"TimeStamp", Md5::Of(text)}, {"TextAsset", "generated/build_data.txt"}};
    const Value object = Value::Object{{"components", Value::Object{{"StoragePersistentData", fields}}}};
    content["generated/build_data.tovra"] = ToBytes(object.ToJson(true));
}

// Expects the weapons in menu order, as generated/weapons.json lists them as they come. The covers
// are copied in, so the menu has each tile without that weapon's own download.
PackagePlan TakeMenu(FileSet& content, const std::vector<Weapon>& weapons) {
    PackagePlan menu{ContentHelper::MenuPackageName, {MenuScene}, Take(content, "menu/", "menu/")};
    Value::Array list;
    for (const Weapon& weapon : weapons) {
        menu.files.insert(weapon.Cover().begin(), weapon.Cover().end());
        list.push_back(weapon.Parameters());
    }
    menu.files["generated/weapons.json"] = ToBytes(Value(list).ToJson(true));
    return menu;
}

}  // namespace

std::string NearestWeapon(const std::string& id) {
    std::vector<std::string> ids;
    for (const WeaponBindings::WeaponDesc& weapon : WeaponBindings::AllWeapons())
        ids.push_back(weapon.WeaponName());
    const std::string nearest = NearestOf(id, ids);
    return nearest.empty() ? "" : Format("; did you mean \"{0}\"?", nearest);
}

FileSet ReadFolder(const std::string& folder) {
    FileSet files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
        files[entry.path().lexically_relative(folder)] = ReadFile(entry.path());
    }
    return files;
}

void PackagePlan::AddScene(const std::string& path, Bytes content) {
    scenes.push_back(path);
    files[path] = std::move(content);
}

ContentPlan::ContentPlan(const std::string& contentFolder) : ContentPlan(ReadFolder(contentFolder)) {}

ContentPlan::ContentPlan(FileSet content) {
    const std::vector<Weapon> weapons = TakeWeapons(content);
    CheckAcrossExhibits(weapons);
    // Without a menu scene there is no menu download, and what lies under menu/ stays in content
    // and goes into the built-in package.
    if (content.contains(MenuScene)) downloads.push_back({"menu", {TakeMenu(content, weapons)}});
    ReplaceBuildData(content);

    for (const auto& [path, bytes] : content) {
        if (path.starts_with("scenes/") && path.ends_with(".tovra")) builtIn.scenes.push_back(path);
    }
    // The set yields the scenes sorted by path; this puts the first one to the front and leaves
    // the others as they were: A, Loading_Scene, Z becomes Loading_Scene, A, Z.
    std::ranges::stable_partition(builtIn.scenes, [](const std::string& path) { return path == FirstScene; });
    builtIn.files = std::move(content);
    for (const Weapon& weapon : weapons) weapon.AddTo(*this);
}

std::string ContentPlan::Explain(const std::string& scenePath, const std::string& fault) const {
    const auto source = sources.find(scenePath);
    if (source == sources.end()) return fault;
    const std::string key = KeyNamedIn(source->second.description, fault);
    // With the key "order" this gives the file, then ": order led to " and the fault; without a
    // key, just ": led to ".
    return Format("{0}: {1}led to {2}", source->second.file, key.empty() ? "" : key + " ", fault);
}

}  // namespace Zarn
