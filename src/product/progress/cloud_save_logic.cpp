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

/// The first key that a usable document lacks, or null. Whatever is missing would read as zero and lower the
/// progress on the device, so such a document counts as damaged.
const char* MissingKey(const Value& document) {
    if (!document.Find("UnlockedContent")) return nullptr;  // Nothing of it is applied anyway.
    if (!document.Find("GloryPoints")) return "GloryPoints";
    const Value* medals = document.Find("achievementSaveData");
    if (!medals) return nullptr;
    for (const char* key : {"ShareCount", "WeaponProgressData"}) {
        if (!medals->Find(key)) return key;
    }
    const Value& weapons = medals->At("WeaponProgressData");
    for (const Value& weapon : weapons.IsArray() ? weapons.AsArray() : Value::Array{}) {
        for (const char* key : {"WeaponName", "UsedInAllModesCount", "HasDissasembledCount",
                                "HasAssembledCount", "GameModeNoHintCount", "GameModeNoHintNoMissesCount"}) {
            if (!weapon.Find(key)) return key;
        }
    }
    return nullptr;
}

std::optional<CloudSavedGameData> Parse(const Bytes& data) {
    try {
        if (data.empty()) {
            Log::Info("Loaded save string doesn't have any content");
        } else if (const char* missing = MissingKey(Value::Parse(AsText(data), Json::DepthLimit))) {
            Log::Error("The saved game lacks \"{0}\", and is left alone", missing);
        } else {
            return CloudSavedGameData::CreateFromJson(AsText(data));
        }
    } catch (const FormatException& error) {
        Log::Error("Can't parse the saved game: {0}", error.what());
    }
    return std::nullopt;
}

}  // namespace

void CloudSavedGameData::Describe(Class<CloudSavedGameData>& c) {
    c.Field<&CloudSavedGameData::UnlockedContent>("UnlockedContent");
    c.Field<&CloudSavedGameData::GloryPoints>("GloryPoints");
    c.Field<&CloudSavedGameData::achievementSaveData>("achievementSaveData");
    c.Field<&CloudSavedGameData::HasQuestStarted>("HasQuestStarted");
    c.Field<&CloudSavedGameData::HasQuestCompleted>("HasQuestCompleted");
}

CloudSavedGameData CloudSavedGameData::CreateFromJson(std::string_view text) {
    return Json::Deserialize<CloudSavedGameData>(text);
}

std::string CloudSavedGameData::SerialiseToString() const { return Json::Serialize(*this, false); }

void AndroidCloudSaveLogic::LoadFromCloud() {
    if (!Games()) return OnCloudLoadComplete.Raise(nullptr);
    if (std::exchange(read, Read::UnderWay) == Read::UnderWay) return;
    Games()->OpenSavedGame(m_saveName, {this, &AndroidCloudSaveLogic::OpenedForReading});
}

void AndroidCloudSaveLogic::OpenedForReading(SavedGameStatus status, const SavedGame& game) {
    if (Succeeded(status, "opening")) {
        Games()->ReadSavedGame(game, {this, &AndroidCloudSaveLogic::SavedGameLoaded});
    } else {
        read = Read::Due;
    }
}

void AndroidCloudSaveLogic::SavedGameLoaded(SavedGameStatus status, const Bytes& data) {
    if (Succeeded(status, "reading")) {
        ProcessCloudData(data);
    } else {
        read = Read::Due;
    }
}

void AndroidCloudSaveLogic::ProcessCloudData(const Bytes& data) {
    const std::optional<CloudSavedGameData> document = Parse(data);
    const bool applied = Guarded([&] { OnCloudLoadComplete.Raise(document ? &*document : nullptr); });
    read = applied ? Read::Done : Read::Due;
    if (applied && std::exchange(writeWaits, false)) SaveToCloud();
}

void AndroidCloudSaveLogic::SaveToCloud() {
    if (!Games() || !Games()->IsAuthenticated()) {
        if (!Device::Current().IsMobile()) Log::Info("Not authenticated!");
    } else if (read != Read::Done) {
        writeWaits = true;
        LoadFromCloud();
    } else {
        Log::Info("Saving progress to the cloud... filename: {0}", m_saveName);
        Games()->OpenSavedGame(m_saveName, {this, &AndroidCloudSaveLogic::OpenedForWriting});
    }
}

void AndroidCloudSaveLogic::OpenedForWriting(SavedGameStatus status, const SavedGame& game) {
    if (!Succeeded(status, "opening")) return;
    const CloudSavedGameData sent = CurrentSaveData();
    const std::string text = sent.SerialiseToString();
    const auto written = [this, sent](SavedGameStatus status) {
        if (Succeeded(status, "saving")) OnCloudSaveComplete.Raise(sent);
    };
    Games()->CommitSavedGame(game, "brenmor save", {text.begin(), text.end()}, {this, written});
}

void AndroidCloudSaveLogic::ShowSaveSystemUI(const std::string& user,
                                             Delegate<void(const SavedGame&)> callback) {
    const auto closed = [=, this](const std::optional<SavedGame>& chosen) {
        chosen ? callback(*chosen) : ShowSaveSystemUI(user, callback);
    };
    if (Games()) Games()->SelectSavedGame(user + "'s saves", 3, {this, closed});
}

}  // namespace Zarn
