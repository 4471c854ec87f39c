#include "framework/io/storage_persistent_data.h"

#include "engine/core/base64.h"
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
        if (!IsUnpacked()) Unpack();
    } catch (const IOException&) {
        // Without the dictionaries no screen could even say what is wrong.
        *failed = !File::Exists(StampFile);
        if (*failed) Engine::RequestQuit();
        throw;
    }
}

void StoragePersistentData::Unpack() const {
    const Bytes packed = DecodeBase64(GetData());
    if (Directory::Exists(Path::BuildDataPath)) {
        // First, so that a folder that is half deleted never passes for a whole one.
        File::Delete(StampFile);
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

bool StoragePersistentData::IsUnpacked() const {
    return File::Exists(StampFile) && File::ReadAllText(StampFile) == TimeStamp;
}

}  // namespace Halvane
