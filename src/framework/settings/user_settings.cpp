#include "framework/settings/user_settings.h"

#include <cstdio>
#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "framework/di/application_events.h"
#include "framework/io/file.h"
#include "framework/io/path.h"
#include "framework/misc/json.h"

namespace Halvane {
namespace {

constexpr char SettingsFolder[] = "($persistent)/Settings/";
/// Records are small: the largest, the progress of every device, takes a few kilobytes.
constexpr size_t LargestRecord = 4 << 20;

std::string PathOf(const std::string& key) {
    MakeOwnFolder(Path::ConvertPath(SettingsFolder));
    return SettingsFolder + key + ".json";
}

void LogFailure(const char* action, const Type& type, const std::exception& error) {
    Log::Error("Fail to {0} '{1}' settings - {2}: {3}", action, type.Name(), ShortNameOf(typeid(error)),
               error.what());
}

/// Moves a file that could not be loaded out of the way, so that it is neither lost nor reported again at
/// every start until its record happens to be saved.
void KeepAside(const std::string& key) {
    const std::string file = Path::ConvertPath(SettingsFolder + key + ".json");
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(file))) return;
    if (std::rename(file.c_str(), (file + ".damaged").c_str()) == 0)
        Log::Warning("\"{0}\" is kept as \"{0}.damaged\"", file);
}

/// Null when there is nothing to load.
std::unique_ptr<Entity> LoadSettings(const Type& type, const std::string& key) {
    try {
        return Json::Deserialize(File::ReadAllText(PathOf(key), LargestRecord), type);
    } catch (const FileNotFoundException&) {
        // Missing, or something other than a file in its place, which the reading has warned of: the next
        // save puts a file there.
    } catch (const std::exception& error) {
        LogFailure("load", type, error);
        KeepAside(key);
    }
    return nullptr;
}

void SaveSettings(UserSettings& record, const std::string& key) {
    try {
        File::WriteAllText(PathOf(key), Json::Serialize(record, true));
    } catch (const std::exception& error) {
        LogFailure("save", Type::Of(record), error);
        record.OnSaveFailed.Raise(record, error.what());
    }
}

}  // namespace

class UserSettingsManagerImplementation final : public UserSettingsManager {
public:
    static void Describe(Class<UserSettingsManagerImplementation>& c) {
        c.InjectMethod<&UserSettingsManagerImplementation::Initialize>("Initialize");
    }

    std::shared_ptr<UserSettings> GetSettings(const Type& settingsType, const std::string& tag) override {
        const std::string key = std::string(settingsType.Name()) + (tag.empty() ? "" : "." + tag);
        const auto known = std::ranges::find(records, key, &Entry::key);
        if (known != records.end()) return known->record;

        std::unique_ptr<Entity> loaded = LoadSettings(settingsType, key);
        const auto record = Share<UserSettings>(loaded ? std::move(loaded) : settingsType.Create());
        record->OnSave.Subscribe(this, [key](UserSettings& saved) { SaveSettings(saved, key); });
        records.push_back({key, record});
        return record;
    }

private:
    struct Entry {
        std::string key;
        std::shared_ptr<UserSettings> record;
    };

    void Initialize(Ref<ApplicationEvents> events) {
        events->ApplicationQuitHandlerRegister({this, &UserSettingsManagerImplementation::OnQuit});
    }

    void OnQuit() {
        for (const auto& [key, record] : std::vector(records)) {
            if (Type::Of(*record).FindInherited<SaveOnAppQuit>()) record->Save();
        }
    }

    std::vector<Entry> records;
};

void UserSettingsModule::RegisterTypes(Container& container) {
    container.RegisterType<UserSettingsManager, UserSettingsManagerImplementation>(Singleton());
    for (const Type* type : TypeOf<UserSettings>().Descendants()) {
        const auto fromStore = [type](const auto& manager) { return manager->GetSettings(*type, ""); };
        container.RegisterType({type}, *type, Singleton(),
                               Construction::By<std::shared_ptr<UserSettingsManager>>(fromStore));
    }
}

}  // namespace Halvane
