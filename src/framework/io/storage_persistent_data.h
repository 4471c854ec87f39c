#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"
#include "framework/prelude.h"

namespace Halvane {

/// Unpacks the build's data into "($builddata)", once for each build, before any other component is created,
/// and again whenever a file there is not as the build shipped it. The stamp is written last, so an
/// unpacking that fails is done again at the next start.
class StoragePersistentData final : public Behaviour {
public:
    static void Describe(Class<StoragePersistentData>& c);

    /// Null when no scene has one.
    static StoragePersistentData* Instance();
    /// The Base64 text of the packed tree; empty when there is none.
    static std::string GetData();

    /// Makes one unless there is one. Its object is inactive: it unpacks when that is activated.
    static void CreateStoragePersistentData();
    static void SaveData(std::shared_ptr<Tovra::TextAsset> textAsset, std::string timeStamp);

    /// Whether this run had to quit because it could neither unpack its data nor find an older build's.
    static bool HasFailed();

    static void DeleteDirectory(std::string_view target_dir);

private:
    void OnCreate() override;
    /// Whether the folder holds this build's stamp and every file and folder of `packed` as it was shipped.
    bool IsUnpacked(const Bytes& packed) const;
    void Unpack(const Bytes& packed) const;

    static inline Ref<StoragePersistentData> instance;

    std::string TimeStamp;
    std::shared_ptr<Tovra::TextAsset> TextAsset;
};

}  // namespace Halvane
