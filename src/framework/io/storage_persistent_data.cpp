#include "framework/io/storage_persistent_data.h"

#include <sys/stat.h>

#include <filesystem>

#include "engine/core/base64.h"
#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "framework/io/directory.h"
#include "framework/io/file.h"
#include "framework/io/packed_tree.h"
#include "framework/io/path.h"

namespace Halvane {
namespace {

constexpr char StampFile[] = "($builddata)/.timestamp";

RunLocal<bool> failed;

void FlushTree(const std::string& folder) {
    for (const std::string& inner : Directory::GetDirectories(folder)) FlushTree(inner);
    for (const std::string& file : Directory::GetFiles(folder)) FlushToDisk(Path::ConvertPath(file));
    FlushToDisk(Path::ConvertPath(folder));
}

/// The first file or folder of the packed tree that the disk does not hold as shipped, or empty.
std::string FirstDamaged(const Bytes& packed) {
    const std::string root = Path::ConvertPath(Path::BuildDataPath);
    if (struct stat status{}; lstat(root.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return root;
    const std::string folder = root + "/";
    Stream stream(packed);
    FileSystemDecoder decoder(stream);
    std::string name;
    while (stream.Position() < stream.Length()) {
        const FileSystemEntryType type = decoder.ReadEntry(name);
        if (type == FileSystemEntryType::End) break;
        if (type == FileSystemEntryType::Directory) {
            struct stat status {};
            if (lstat((folder + name).c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return name;
        } else if (type == FileSystemEntryType::File) {
            const Bytes shipped = decoder.ReadFileContent();
            try {
                // One byte more than shipped tells a longer file, which is never read whole.
                const Bytes held = ReadFile(folder + name, shipped.size());
                if (held != shipped) return name;
            } catch (const IOException&) {
                return name;
            }
        }
    }
    return "";
}

}  // namespace

void StoragePersistentData::Describe(Class<StoragePersistentData>& c) {
    c.Attribute(CreationOrder{-200});
    c.Field<&StoragePersistentData::TimeStamp>("TimeStamp");
    c.Field<&StoragePersistentData::TextAsset>("TextAsset");
}

StoragePersistentData* StoragePersistentData::Instance() {
    if (!instance) instance = Scenes::FindComponent<StoragePersistentData>();
    return instance.Get();
}

std::string StoragePersistentData::GetData() {
    return Instance() && instance->TextAsset ? instance->TextAsset->text : "";
}

void StoragePersistentData::CreateStoragePersistentData() {
    if (Instance()) return;
    SceneObject& object = SceneObject::Create("_StoragePersistentData");
    object.SetActive(false);
    instance = object.AddComponent<StoragePersistentData>();
}

void StoragePersistentData::SaveData(std::shared_ptr<Tovra::TextAsset> textAsset, std::string timeStamp) {
    CreateStoragePersistentData();
    instance->TextAsset = std::move(textAsset);
    instance->TimeStamp = std::move(timeStamp);
}

bool StoragePersistentData::HasFailed() { return *failed; }

void StoragePersistentData::DeleteDirectory(std::string_view target_dir) {
    Directory::Delete(target_dir, true);
}

void StoragePersistentData::OnCreate() {
    if (instance && instance != this) return;
    instance = this;
    try {
        const Bytes packed = DecodeBase64(GetData());
        if (!IsUnpacked(packed)) Unpack(packed);
    } catch (const IOException&) {
        // Without the dictionaries no screen could even say what is wrong.
        *failed = !File::Exists(StampFile);
        if (*failed) Engine::RequestQuit();
        throw;
    }
}

void StoragePersistentData::Unpack(const Bytes& packed) const {
    // Anything but a folder in its place goes, without touching what a link leads to.
    const std::string folder = Path::ConvertPath(Path::BuildDataPath);
    if (struct stat status{}; lstat(folder.c_str(), &status) == 0 && !S_ISDIR(status.st_mode)) {
        Log::Warning("\"{0}\" is not a folder: it is replaced", folder);
        std::error_code error;
        std::filesystem::remove(folder, error);
        if (error) ThrowFileError("replace", folder, error.value());
    }
    if (Directory::Exists(Path::BuildDataPath)) {
        // First, so that a folder that is half deleted never passes for a whole one. Whatever stands there.
        std::error_code error;
        std::filesystem::remove_all(Path::ConvertPath(StampFile), error);
        if (error) ThrowFileError("delete", Path::ConvertPath(StampFile), error.value());
        DeleteDirectory(Path::BuildDataPath);
    }
    Directory::CreateDirectory(Path::BuildDataPath);
    Stream stream(packed);
    FileSystemDecoder(stream).ExtractAll(Path::BuildDataPath);
    FlushTree(Path::BuildDataPath);
    File::WriteAllText(StampFile, TimeStamp);

    // Inside the application's own folder: its parent may be anything, such as a source tree.
    const std::string cache = Path::Combine(Path::TovraAppDataPath, "PersistentCache");
    Directory::CopyRecursive(cache, Path::PersistentPath, true);
}

bool StoragePersistentData::IsUnpacked(const Bytes& packed) const {
    try {
        if (File::ReadAllText(StampFile, TimeStamp.size()) != TimeStamp) return false;
    } catch (const IOException&) {
        return false;
    }
    const std::string damaged = FirstDamaged(packed);
    if (!damaged.empty())
        Log::Warning("\"{0}\" is not as the build shipped it: its data is unpacked again", damaged);
    return damaged.empty();
}

}  // namespace Halvane
