#include "product/progress/cloud_save_logic.h"

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/device/phone_services.h"
#include "framework/misc/json.h"

namespace Zarn {
namespace {

GameServices* Games() { return PhoneServices::Current().games.get(); }

bool Succeeded(SavedGameStatus status, const char* action) {
    if (status != SavedGameStatus::Success) Log::Warning("Error {0} game: {1}", action, status);
    return status == SavedGameStatus::Success;
}

/// Reads a saved game key by key, refusing what does not hold what it should.
class Reader {
public:
    explicit Reader(std::vector<std::string>& refused) : refused(refused) {}

    void Refuse(const std::string& key, std::string_view why) {
        Log::Warning("The saved game's \"{0}\" is refused: {1}", key, why);
        refused.push_back(key);
    }

    /// A count or a balance: a whole number from 0 to the most that a record holds.
    int Count(const Value& parent, const std::string& path, std::string_view key) {
        const std::string name = path + std::string(key);
        const Value* value = parent.Find(key);
        if (!value) {
            Refuse(name, "missing");
        } else if (!value->IsNumber()) {
            Refuse(name, "not a number");
        } else {
            try {
                return value->AsInt() >= 0 ? value->AsInt() : (Refuse(name, "below 0"), 0);
            } catch (const FormatException& error) {
                Refuse(name, error.what());
            }
        }
        return 0;
    }

    bool Flag(const Value& parent, std::string_view key) {
        const Value* value = parent.Find(key);
        if (value && !value->IsBool()) Refuse(std::string(key), "not true or false");
        return value && value->IsBool() && value->AsBool();
    }

    std::optional<AchievementSaveData> Medals(const Value* value, const std::string& path) {
        if (!value) return std::nullopt;
        if (!value->IsObject()) return Refuse(path, "not an object"), std::nullopt;
        AchievementSaveData medals;
        medals.ShareCount = Count(*value, path + ".", "ShareCount");
        const Value* weapons = value->Find("WeaponProgressData");
        if (!weapons || !weapons->IsArray()) {
            Refuse(path + ".WeaponProgressData", weapons ? "not a list" : "missing");
            return medals;
        }
        for (size_t i = 0; i < weapons->AsArray().size(); ++i) {
            const Value& weapon = weapons->AsArray()[i];
            const Value* name = weapon.Find("WeaponName");
            if (!name || !name->IsString()) {
                Refuse(Format("{0}.WeaponProgressData[{1}]", path, i), "no weapon's name");
                continue;
            }
            WeaponProgress& counts = medals.Weapon(name->AsString());
            const std::string at = Format("{0}.WeaponProgressData[\"{1}\"].", path, name->AsString());
            for (const auto& [key, counter] :
                 std::initializer_list<std::pair<const char*, int WeaponProgress::*>>{
                     {"UsedInAllModesCount", &WeaponProgress::UsedInAllModesCount},
                     {"HasDissasembledCount", &WeaponProgress::HasDissasembledCount},
                     {"HasAssembledCount", &WeaponProgress::HasAssembledCount},
                     {"GameModeNoHintCount", &WeaponProgress::GameModeNoHintCount},
                     {"GameModeNoHintNoMissesCount", &WeaponProgress::GameModeNoHintNoMissesCount}}) {
                counts.*counter = Count(weapon, at, key);
            }
        }
        return medals;
    }

    CloudSavedGameData Document(const Value& root) {
        CloudSavedGameData document;
        if (!root.IsObject()) return Refuse("", "not an object"), document;
        if (const Value* content = root.Find("UnlockedContent"); !content || !content->IsObject()) {
            Refuse("UnlockedContent", content ? "not an object" : "missing");
        } else {
            auto& unlocked = document.UnlockedContent.emplace();
            for (const auto& [id, value] : content->AsObject()) {
                if (value.IsBool()) {
                    unlocked[id] = unlocked[id] || value.AsBool();
                } else {
                    Refuse("UnlockedContent." + id, "not true or false");
                }
            }
        }
        document.GloryPoints = Count(root, "", "GloryPoints");
        document.achievementSaveData = Medals(root.Find("achievementSaveData"), "achievementSaveData");
        document.HasQuestStarted = Flag(root, "HasQuestStarted");
        document.HasQuestCompleted = Flag(root, "HasQuestCompleted");
        if (const Value* devices = root.Find("Devices"); devices && !devices->IsObject()) {
            Refuse("Devices", "not an object");
        } else if (devices) {
            auto& parts = document.Devices.emplace();
            for (const auto& [id, part] : devices->AsObject()) {
                const std::string path = "Devices." + id;
                if (!part.IsObject()) {
                    Refuse(path, "not an object");
                    continue;
                }
                DeviceProgress& progress = parts[id];
                progress.Earned = Count(part, path + ".", "Earned");
                progress.Spent = Count(part, path + ".", "Spent");
                const Value* medals = part.Find("Medals");
                if (!medals) Refuse(path + ".Medals", "missing");
                progress.Medals = Medals(medals, path + ".Medals").value_or(AchievementSaveData{});
            }
        }
        return document;
    }

private:
    std::vector<std::string>& refused;
};

}  // namespace

void CloudSavedGameData::Describe(Class<CloudSavedGameData>& c) {
    c.Field<&CloudSavedGameData::UnlockedContent>("UnlockedContent");
    c.Field<&CloudSavedGameData::GloryPoints>("GloryPoints");
    c.Field<&CloudSavedGameData::achievementSaveData>("achievementSaveData");
    c.Field<&CloudSavedGameData::HasQuestStarted>("HasQuestStarted");
    c.Field<&CloudSavedGameData::HasQuestCompleted>("HasQuestCompleted");
    c.Field<&CloudSavedGameData::Devices>("Devices");
}

CloudSavedGameData CloudSavedGameData::CreateFromJson(std::string_view text) {
    return Json::Deserialize<CloudSavedGameData>(text);
}

CloudSavedGameData CloudSavedGameData::Read(std::string_view text, std::vector<std::string>& refused) {
    Reader reader(refused);
    try {
        return reader.Document(Value::Parse(text, Json::DepthLimit));
    } catch (const FormatException& error) {
        Log::Warning("Can't parse the saved game: {0}", error.what());
        reader.Refuse("", "no JSON");
    }
    return {};
}

std::string CloudSavedGameData::SerialiseToString() const { return Json::Serialize(*this, false); }

void AndroidCloudSaveLogic::LoadFromCloud() {
    if (!Games()) return OnCloudLoadComplete.Raise(nullptr);
    Sync(false);
}

void AndroidCloudSaveLogic::SaveToCloud() {
    if (!Games() || !Games()->IsAuthenticated()) {
        if (!Device::Current().IsMobile()) Log::Info("Not authenticated!");
        return;
    }
    Log::Info("Saving progress to the cloud... filename: {0}", m_saveName);
    Sync(true);
}

void AndroidCloudSaveLogic::Sync(bool write) {
    writeAsked |= write;
    if (std::exchange(busy, true)) {
        due = true;
        return;
    }
    due = false;
    Games()->OpenSavedGame(m_saveName, {this, &AndroidCloudSaveLogic::Opened});
}

void AndroidCloudSaveLogic::Opened(SavedGameStatus status, const SavedGame& game) {
    if (!Succeeded(status, "opening")) return Finish();
    Games()->ReadSavedGame(game, {this, [this, game](SavedGameStatus status, const Bytes& data) {
                                      Loaded(game, status, data);
                                  }});
}

void AndroidCloudSaveLogic::Loaded(const SavedGame& game, SavedGameStatus status, const Bytes& data) {
    if (!Succeeded(status, "reading")) return Finish();
    CloudCopy copy{.bytes = data};
    if (data.empty()) {
        Log::Info("Loaded save string doesn't have any content");
    } else {
        copy.document = CloudSavedGameData::Read(AsText(data), copy.refused);
    }
    const bool asked = std::exchange(writeAsked, false);
    std::optional<CloudSavedGameData> write;
    const bool taken = Guarded([&] {
        OnCloudLoadComplete.Raise(&copy);
        write = CurrentSaveData(copy, asked);
    });
    if (!taken) writeAsked |= asked;
    if (!taken || !write) return Finish();

    const std::string text = write->SerialiseToString();
    const auto written = [this, asked, sent = *write](SavedGameStatus status) {
        if (Succeeded(status, "saving")) {
            OnCloudSaveComplete.Raise(sent);
        } else {
            writeAsked |= asked;
        }
        Finish();
    };
    Games()->CommitSavedGame(game, "brenmor save", {text.begin(), text.end()}, {this, written});
}

void AndroidCloudSaveLogic::Finish() {
    busy = false;
    if (due) Sync(false);
}

void AndroidCloudSaveLogic::ProcessCloudData(const Bytes& data) {
    CloudCopy copy{.bytes = data};
    if (!data.empty()) copy.document = CloudSavedGameData::Read(AsText(data), copy.refused);
    OnCloudLoadComplete.Raise(&copy);
}

void AndroidCloudSaveLogic::ShowSaveSystemUI(const std::string& user,
                                             Delegate<void(const SavedGame&)> callback) {
    const auto closed = [=, this](const std::optional<SavedGame>& chosen) {
        chosen ? callback(*chosen) : ShowSaveSystemUI(user, callback);
    };
    if (Games()) Games()->SelectSavedGame(user + "'s saves", 3, {this, closed});
}

}  // namespace Zarn
