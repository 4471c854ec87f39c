#include "pack/packer.h"

#include <filesystem>
#include <future>
#include <ranges>
#include <set>

#include "engine/assets/package.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/format.h"
#include "engine/core/md5.h"
#include "engine/core/strings.h"
#include "engine/engine.h"
#include "engine/render/bitmap.h"
#include "engine/scene/scene_file.h"
#include "framework/classes.h"
#include "framework/io/packed_tree.h"
#include "framework/launcher/distributive_desc.h"
#include "framework/localization/localization.h"
#include "framework/misc/json.h"
#include "pack/content_plan.h"
#include "pack/document_checks.h"
#include "pack/packed_tree.h"
#include "product/classes.h"
#include "product/content/content_helper.h"
#include "product/content/weapon_bindings.h"
#include "scripts/classes.h"

namespace Zarn {
namespace {

namespace fs = std::filesystem;

/// An engine that knows every class. Scenes are built in it but never woken, so nothing uses its folders.
struct IdleEngine : Engine {
    explicit IdleEngine(std::shared_ptr<AssetSource> builtIn)
        : Engine({.persistentFolder = "/", .cacheFolder = "/"}, std::move(builtIn)) {
        RegisterFrameworkClasses();
        RegisterProductClasses();
        RegisterScriptClasses();
    }
};

FileSet WithManifest(const PackagePlan& plan) {
    FileSet files = plan.files;
    Package::AddManifest(files, fs::path(plan.fileName).stem(), plan.scenes);
    return files;
}

void CheckScenes(AssetSource& source, const ContentPlan& plan) {
    for (const std::string& path : source.ScenePaths()) {
        try {
            BuildScene(source, path);
        } catch (const std::exception& error) {
            // The fault may lie in a template that many scenes share.
            const std::string_view what = error.what();
            throw FormatException(plan.Explain(
                path, what.starts_with(path) ? std::string(what) : Format("{0}: {1}", path, what)));
        }
    }
}

/// The files that this run has produced. One that is unchanged is not touched.
class Output {
public:
    explicit Output(fs::path folder) : folder(std::move(folder)) {}

    void Write(const std::string& path, const Bytes& content) {
        const fs::path file = folder / path;
        written.insert(file);
        if (fs::exists(file) && ReadFile(file) == content) return;
        fs::create_directories(file.parent_path());
        WriteFileAtomically(file, content);
    }

    void RemoveOthersIn(const std::string& subfolder) const {
        fs::create_directories(folder / subfolder);
        std::vector<fs::path> stale;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder / subfolder)) {
            if (!entry.is_directory() && !written.contains(entry.path())) stale.push_back(entry.path());
        }
        for (const fs::path& file : stale) fs::remove(file);
        // Deepest first, so that a folder whose last file went goes too.
        std::vector<fs::path> folders;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder / subfolder)) {
            if (entry.is_directory()) folders.push_back(entry.path());
        }
        for (const fs::path& empty : std::views::reverse(folders)) {
            if (fs::is_empty(empty)) fs::remove(empty);
        }
    }

private:
    fs::path folder;
    std::set<fs::path> written;
};

Bytes PackDownload(const DownloadPlan& download) {
    FileSet files;
    DistributiveDesc listed;
    for (const PackagePlan& package : download.packages) {
        const Bytes& zip = files[package.fileName] = MakeZip(WithManifest(package), true);
        listed.Data.push_back({package.fileName, Md5::Of(AsText(zip))});
    }
    const std::string descriptor = listed.ToXml();
    // Its name sorts first, so a download that is cut short between two files still lists the missing one.
    files[PackageDescriptorName] = Bytes(descriptor.begin(), descriptor.end());
    return PackTree(files);
}

/// A new folder that goes with everything in it.
struct ScratchFolder {
    ScratchFolder() : path(fs::temp_directory_path() / "pack-check-XXXXXX") {
        if (!mkdtemp(path.data())) ThrowFileError("create", path);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }

    std::string path;
};

/// Unpacks what the content server offers under one name, as an install does, and checks the packages that
/// it lists against their checksums, then their scenes.
void CheckServed(const fs::path& file, const ContentPlan& plan) {
    const ScratchFolder scratch;
    const std::string& folder = scratch.path;
    Stream stream(file, FileMode::Open, FileAccess::Read);
    FileSystemDecoder(stream).ExtractAll(folder);
    const std::optional<DistributiveDesc> listed =
        DistributiveDesc::Load(folder + "/" + PackageDescriptorName);
    if (!listed) throw FormatException(Format("{0}: there is no {1}", file.string(), PackageDescriptorName));
    if (const DistributiveDesc::FileDesc* damaged = listed->FindDamaged(folder)) {
        throw FormatException(
            Format("{0}: {1} is missing or does not match its checksum", file.string(), damaged->name));
    }
    for (const DistributiveDesc::FileDesc& package : listed->Data)
        CheckScenes(*Package::Open(folder + "/" + package.name), plan);
}

/// `message` with each line that names a file of weapons/<id>/ naming it in `folder` instead.
std::string InFolder(const std::string& message, const std::string& id, const std::string& folder) {
    std::vector<std::string> lines;
    const std::string prefix = "weapons/" + id + "/";
    for (const std::string_view line : Split(message, '\n'))
        lines.push_back(line.starts_with(prefix) ? folder + std::string(line.substr(prefix.size()))
                                                 : std::string(line));
    return Join(lines, "\n");
}

/// Checks a weapon's folder, which may lie outside the content, as if it were content/weapons/<id>/: its
/// description, model and files, then the scenes that are made of them. Its faults name its files as `file`
/// names the description, so that one outside the content is not taken for the exhibit of the same id.
void CheckExhibit(const std::string& file, const std::string& contentFolder) {
    const fs::path folder = fs::absolute(file).parent_path();
    const std::string named = file.substr(0, file.size() - std::string_view("weapon.json").size());
    std::string id;
    try {
        const Value description = Value::Parse(AsText(ReadFile(folder / "weapon.json")));
        const Value* written = description.IsObject() ? description.Find("id") : nullptr;
        if (!written || !written->IsString())
            throw FormatException("id: missing, where the weapon's id is expected");
        id = written->AsString();
        // The build asks the folder's name to be the id; a folder elsewhere may be named as the author likes.
        const std::string name = folder.filename();
        if (WeaponBindings::GetWeaponDesc(name) && name != id)
            throw FormatException(Format("id: \"{0}\", where the folder is named \"{1}\"", id, name));
        const auto* row = WeaponBindings::GetWeaponDesc(id);
        if (!row || row->WeaponName() != id)
            throw FormatException(Format("id: \"{0}\" is no weapon of the table{1}", id, NearestWeapon(id)));
    } catch (const Exception& error) {
        throw FormatException(Format("{0}: {1}", file, error.what()));
    }
    try {
        FileSet content = ReadFolder(contentFolder);
        std::erase_if(content,
                      [&](const auto& entry) { return entry.first.starts_with("weapons/" + id + "/"); });
        for (auto& [path, bytes] : ReadFolder(folder))
            content["weapons/" + id + "/" + path] = std::move(bytes);

        const ContentPlan plan(std::move(content));
        const IdleEngine engine(std::make_shared<Package>(WithManifest(plan.builtIn)));
        for (const DownloadPlan& download : plan.downloads) {
            if (download.name != id) continue;
            for (const PackagePlan& package : download.packages)
                CheckScenes(*std::make_shared<Package>(WithManifest(package)), plan);
        }
    } catch (const Exception& error) {
        throw FormatException(InFolder(error.what(), id, named));
    }
}

/// Checks it with the others of the content folder, as the build would if it took its place.
void CheckDictionary(const fs::path& file, const std::string& contentFolder) {
    FileSet dictionaries;
    if (fs::is_directory(contentFolder + "/localization")) {
        for (const auto& [path, bytes] : ReadFolder(contentFolder + "/localization"))
            dictionaries["localization/" + path] = bytes;
    }
    const std::string language = file.parent_path().filename();
    const std::string path = "localization/" + language + "/mainDictionary.json";
    dictionaries[path] = ReadFile(file);
    std::vector<std::string> faults;
    for (const std::string& fault : DictionaryFaults(dictionaries)) {
        // Those of the others are not this file's.
        if (fault.starts_with(path + ": ")) faults.push_back(file.string() + fault.substr(path.size()));
    }
    if (!faults.empty()) throw FormatException(Join(faults, "\n"));
    Json::Deserialize<Language>(AsText(ReadFile(file)));
}

/// A content-states document: named so, or named by the weapon.json beside it.
bool IsContentStates(const fs::path& file) {
    if (file.filename() == "content_states.json") return true;
    const fs::path description = file.parent_path() / "weapon.json";
    if (file.extension() != ".json" || !fs::exists(description)) return false;
    try {
        const Value* stages = Value::Parse(AsText(ReadFile(description))).Find("stages");
        const Value* named = stages && stages->IsObject() ? stages->Find("contentStates") : nullptr;
        return named && named->IsString() && named->AsString() == file.filename().string();
    } catch (const Exception&) {
        return false;
    }
}

}  // namespace

void PackContent(const std::string& contentFolder, const std::string& outputFolder) {
    const ContentPlan plan(contentFolder);
    const FileSet builtIn = WithManifest(plan.builtIn);
    const IdleEngine engine(std::make_shared<Package>(builtIn));
    std::vector<std::future<Bytes>> packed;
    for (const DownloadPlan& download : plan.downloads) {
        packed.push_back(std::async(std::launch::async, PackDownload, std::cref(download)));
    }

    CheckScenes(Assets::BuiltIn(), plan);
    for (const DownloadPlan& download : plan.downloads) {
        for (const PackagePlan& package : download.packages)
            CheckScenes(*std::make_shared<Package>(WithManifest(package)), plan);
    }

    Output output(outputFolder);
    for (size_t i = 0; i < packed.size(); ++i) {
        output.Write("served" + ContentHelper::GetBundlePathForWeapon(plan.downloads[i].name),
                     packed[i].get());
    }
    // Left uncompressed, because every start reads it.
    output.Write(plan.builtIn.fileName, MakeZip(builtIn, false));
    for (const auto& [name, content] : plan.looseScenes) output.Write("scenes/" + name, content);
    output.RemoveOthersIn("served");
    output.RemoveOthersIn("scenes");
}

void CheckFile(const std::string& file, const std::string& contentFolder) {
    const fs::path path = fs::absolute(file);
    const std::string name = path.filename();
    const std::string extension = path.extension();
    if (name == "weapon.json") return CheckExhibit(file, contentFolder);
    if (extension == ".png" || extension == ".jpg" || extension == ".jpeg")
        return void(Bitmap::Decode(ReadFile(path)));
    if (extension == ".wav" || extension == ".ogg") {
        return void(AudioClip::Load(*std::make_shared<FolderSource>(path.parent_path()), name));
    }
    if (name == "mainDictionary.json") return CheckDictionary(path, contentFolder);
    if (IsContentStates(path)) {
        // An exhibit's document holds its stages too.
        const bool withStages =
            name != "content_states.json" || fs::exists(path.parent_path() / "weapon.json");
        std::vector<std::string> faults;
        for (const KeyFault& fault : ContentStatesFaults(AsText(ReadFile(path)), withStages))
            faults.push_back(Located(path.string(), fault));
        if (!faults.empty()) throw FormatException(Join(faults, "\n"));
        return;
    }

    const ContentPlan plan(contentFolder);
    PackagePlan everything = plan.builtIn;
    for (const DownloadPlan& download : plan.downloads) {
        for (const PackagePlan& package : download.packages)
            everything.files.insert(package.files.begin(), package.files.end());
    }
    const bool isPackage = extension == ".ab" || extension == ".bin";
    const IdleEngine engine(std::make_shared<Package>(WithManifest(isPackage ? plan.builtIn : everything)));
    if (extension == ".ab") return CheckScenes(*Package::Open(file), plan);
    if (extension == ".bin") return CheckServed(path, plan);

    const auto folder = std::make_shared<FolderSource>(path.parent_path());
    if (extension == ".tovra") {
        BuildScene(*folder, name);
    } else {
        const Scene dormant("");
        Instantiate(*folder, name, dormant.top.get(), {});
    }
}

}  // namespace Zarn
