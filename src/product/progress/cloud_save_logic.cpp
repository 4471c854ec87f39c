/*
 * Carries progress between the game and a saved game of the phone's game services. A sync opens
 * the save, reads it, raises OnCloudLoadComplete and commits what CurrentSaveData gives, if
 * anything; wherever it stops, Finish ends it. Only one sync runs at a time: busy marks it, due
 * remembers that another was asked for meanwhile, and writeAsked keeps a wanted save until a sync
 * has dealt with it. Reader takes the text apart key by key, so that a damaged entry is listed in
 * refused while the rest is still read, and unknown keys are kept to be written back.
 */
#include "product/progress/cloud_save_logic.h"

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/device/phone_services.h"
#include "framework/misc/json.h"

namespace Zarn {
namespace {

// Null where there are no game services. LoadFromCloud and SaveToCloud test for that before they
// start a sync, and the steps of the sync rely on it.
GameServices* Games() { return PhoneServices::Current().games.get(); }

bool Succeeded(SavedGameStatus status, const char* action) {
    if (status != SavedGameStatus::Success) Log::Warning("Error {0} game: {1}", action, status);
    return status == SavedGameStatus::Success;
}

/// The members of a JSON object, each with its text, however deep or odd what they hold: a member that
/// can't be parsed then costs only itself. Throws FormatException when the text is no object.
std::vector<std::pair<std::string, std::string_view>> MembersOf(std::string_view text) {
    // The reading position, which the helpers below share and move.
    size_t at = 0;
    const auto blanks = [&] {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    };
    const auto expect = [&](char wanted) {
        blanks();
        if (at >= text.size() || text[at] != wanted) throw FormatException(Format("'{0}' expected", wanted));
        ++at;
    };
    // Where the string that starts here ends, after its closing quote.
    const auto stringEnd = [&](size_t from) {
        for (size_t i = from + 1; i < text.size(); ++i) {
            // The character after a backslash is stepped over, so an escaped quote doesn't end the
            // string: in "a\"b" the quote at index 3 is passed and the result is 6.
            if (text[i] == '\\') {
                ++i;
            } else if (text[i] == '"') {
                return i + 1;
            }
        }
        throw FormatException("a string is not closed");
    };
    std::vector<std::pair<std::string, std::string_view>> members;
    expect('{');
    blanks();
    if (at < text.size() && text[at] == '}') return members;
    for (;;) {
        blanks();
        // After a comma there has to be another key, so {"a":1,} throws here.
        if (at >= text.size() || text[at] != '"') throw FormatException("a key expected");
        const size_t keyEnd = stringEnd(at);
        // Parsing the key together with its quotes decodes its escapes, so that it can be compared
        // with plain names.
        std::string key = Value::Parse(text.substr(at, keyEnd - at)).AsString();
        at = keyEnd;
        expect(':');
        blanks();
        const size_t begin = at;
        // Only a comma or a closing bracket at depth 0 ends the member. In [1,{"a":2}], the depth
        // goes 1, 2, 1, 0, and the loop stops at the last comma. Counting instead of recursing
        // means that deep nesting uses no stack.
        int depth = 0;
        for (; at < text.size(); ++at) {
            const char c = text[at];
            if (c == '"') {
                // Lands on the closing quote, which the loop then steps past, so brackets and
                // commas inside strings are not counted.
                at = stringEnd(at) - 1;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if (c == '}' || c == ']') {
                if (depth == 0) break;
                --depth;
            } else if (c == ',' && depth == 0) {
                break;
            }
        }
        size_t end = at;
        while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
        // The view points into the caller's text and is good only as long as that is.
        members.emplace_back(std::move(key), text.substr(begin, end - begin));
        if (at >= text.size()) throw FormatException("the object is not closed");
        if (text[at++] == '}') break;
    }
    blanks();
    if (at != text.size()) throw FormatException("text after the object");
    return members;
}

/// How deep a key of a newer build may nest.
constexpr int KeptDepthLimit = 8192;

/// Reads a saved game key by key, refusing what does not hold what it should.
class Reader {
public:
    // The list belongs to the caller and is only added to.
    explicit Reader(std::vector<std::string>& refused) : refused(refused) {}

    void Refuse(const std::string& key, std::string_view why) {
        // Refusing does not stop the reading: the caller of this method picks what stands in for
        // the value.
        Log::Warning("The saved game's \"{0}\" is refused: {1}", key, why);
        refused.push_back(key);
    }

    /// A whole number from 0 to `most`; nothing when there is none such.
    std::optional<int64_t> Number(const Value& parent, const std::string& path, std::string_view key,
                                  int64_t most) {
        const std::string name = path + std::string(key);
        const Value* value = parent.Find(key);
        // The comma expression records the refusal first and then returns the empty optional.
        if (!value) return Refuse(name, "missing"), std::nullopt;
        if (!value->IsNumber()) return Refuse(name, "not a number"), std::nullopt;
        try {
            const int64_t number = value->AsInteger();
            if (number < 0) return Refuse(name, "below 0"), std::nullopt;
            if (number > most) return Refuse(name, Format("beyond {0}", most)), std::nullopt;
            return number;
        } catch (const FormatException& error) {
            Refuse(name, error.what());
        }
        return std::nullopt;
    }

    /// A count or a balance of the sums: 0 when it can't be read.
    int Count(const Value& parent, const std::string& path, std::string_view key) {
        // The limit makes the cast lossless: 3000000000 is beyond INT32_MAX, so it is refused and
        // gives 0.
        return static_cast<int>(Number(parent, path, key, INT32_MAX).value_or(0));
    }

    // Unlike a number, a flag that is absent is simply false and is not refused.
    bool Flag(const Value& parent, std::string_view key) {
        const Value* value = parent.Find(key);
        if (value && !value->IsBool()) Refuse(std::string(key), "not true or false");
        return value && value->IsBool() && value->AsBool();
    }

    std::optional<AchievementSaveData> Medals(const Value* value, const std::string& path,
                                              int64_t most = INT32_MAX) {
        // Absence is not refused here, because it is up to the caller: Part refuses it, while
        // Document leaves the medals unset.
        if (!value) return std::nullopt;
        if (!value->IsObject()) return Refuse(path, "not an object"), std::nullopt;
        AchievementSaveData medals;
        medals.ShareCount = static_cast<int>(Number(*value, path + ".", "ShareCount", most).value_or(0));
        const Value* weapons = value->Find("WeaponProgressData");
        if (!weapons || !weapons->IsArray()) {
            // The share count that has been read is still returned.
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
            // Pairs each key with the counter it fills. A counter that can't be read becomes 0 and
            // leaves the weapon's others alone; a new counter needs a row here to be loaded.
            for (const auto& [key, counter] :
                 std::initializer_list<std::pair<const char*, int WeaponProgress::*>>{
                     {"UsedInAllModesCount", &WeaponProgress::UsedInAllModesCount},
                     {"HasDissasembledCount", &WeaponProgress::HasDissasembledCount},
                     {"HasAssembledCount", &WeaponProgress::HasAssembledCount},
                     {"GameModeNoHintCount", &WeaponProgress::GameModeNoHintCount},
                     {"GameModeNoHintNoMissesCount", &WeaponProgress::GameModeNoHintNoMissesCount}}) {
                counts.*counter = static_cast<int>(Number(weapon, at, key, most).value_or(0));
            }
        }
        return medals;
    }

    /// A device's part, or nothing when any of it can't be read: half a part would count what the other
    /// half paid for.
    std::optional<DeviceProgress> Part(const Value& part, const std::string& path) {
        if (!part.IsObject()) return Refuse(path, "not an object"), std::nullopt;
        // Anything refused from here on makes the list longer, which is how the end of the method
        // knows that the part is incomplete.
        const size_t before = refused.size();
        DeviceProgress progress;
        constexpr int64_t most = CloudSavedGameData::MostPointsInAPart;
        progress.Earned = Number(part, path + ".", "Earned", most).value_or(0);
        progress.Spent = Number(part, path + ".", "Spent", most).value_or(0);
        // A part without Bought is accepted as one that has bought nothing, whereas Medals has to
        // be there.
        if (const Value* bought = part.Find("Bought"); bought && !bought->IsObject()) {
            Refuse(path + ".Bought", "not an object");
        } else if (bought) {
            for (const auto& [item, price] : bought->AsObject()) {
                const std::optional<int64_t> paid = Number(*bought, path + ".Bought.", item, most);
                if (paid) progress.Bought[item] = *paid;
            }
        }
        const Value* medals = part.Find("Medals");
        if (!medals) Refuse(path + ".Medals", "missing");
        progress.Medals = Medals(medals, path + ".Medals", CloudSavedGameData::MostCountInAPart)
                              .value_or(AchievementSaveData{});
        // The zeros that stood in for unreadable numbers never get out, since each came with a
        // refusal. With Earned 50 and Spent "x" the list has grown by one, so the 50 is dropped
        // too and the part's own path is refused as well.
        if (refused.size() == before) return progress;
        Refuse(path, "not read in full");
        return std::nullopt;
    }

    void Devices(std::string_view text, CloudSavedGameData& document) {
        // Created before the reading, so an empty object gives an empty map instead of none. If
        // MembersOf throws, Document takes it away again.
        auto& parts = document.Devices.emplace();
        for (const auto& [id, part] : MembersOf(text)) {
            const std::string path = "Devices." + id;
            try {
                // Each part is parsed on its own, so one that is broken or nested too deeply
                // doesn't cost the other devices theirs.
                if (std::optional<DeviceProgress> read = Part(Value::Parse(part, Json::DepthLimit), path))
                    parts[id] = *std::move(read);
            } catch (const FormatException& error) {
                Refuse(path, error.what());
            }
        }
    }

    // Works in two passes. The first sorts the members into unknown ones to keep, the text of
    // Devices, and known ones that are parsed one by one; the second reads the values out of
    // those. A text that is no object makes MembersOf throw, which is left to Read.
    CloudSavedGameData Document(std::string_view text) {
        CloudSavedGameData document;
        Value::Object known;
        std::string_view devices;
        for (const auto& [key, member] : MembersOf(text)) {
            constexpr std::string_view Keys[] = {"UnlockedContent",     "GloryPoints",
                                                 "achievementSaveData", "HasQuestStarted",
                                                 "HasQuestCompleted",   "Devices"};
            if (std::ranges::find(Keys, key) == std::end(Keys)) {
                // Written back as it is, so it has to be JSON that an older build can parse past.
                try {
                    Value::Parse(member, KeptDepthLimit);
                    document.Kept.emplace_back(key, member);
                } catch (const FormatException& error) {
                    Refuse(key, error.what());
                }
            } else if (key == "Devices") {
                devices = member;
            } else {
                try {
                    known.push_back({key, Value::Parse(member, Json::DepthLimit)});
                } catch (const FormatException& error) {
                    Refuse(key, error.what());
                }
            }
        }
        const Value root(std::move(known));
        if (const Value* content = root.Find("UnlockedContent"); !content || !content->IsObject()) {
            // A key that failed to parse is in refused already but not in root; the test keeps it
            // from being refused again as missing. GloryPoints below needs the same.
            if (!std::ranges::count(refused, "UnlockedContent"))
                Refuse("UnlockedContent", content ? "not an object" : "missing");
        } else {
            auto& unlocked = document.UnlockedContent.emplace();
            for (const auto& [id, value] : content->AsObject()) {
                if (value.IsBool()) {
                    // An id that occurs twice stays unlocked if either entry says so: true and
                    // then false gives true.
                    unlocked[id] = unlocked[id] || value.AsBool();
                } else {
                    Refuse("UnlockedContent." + id, "not true or false");
                }
            }
        }
        if (!std::ranges::count(refused, "GloryPoints"))
            document.GloryPoints = Count(root, "", "GloryPoints");
        document.achievementSaveData = Medals(root.Find("achievementSaveData"), "achievementSaveData");
        document.HasQuestStarted = Flag(root, "HasQuestStarted");
        document.HasQuestCompleted = Flag(root, "HasQuestCompleted");
        if (!devices.empty()) {
            try {
                Devices(devices, document);
            } catch (const FormatException& error) {
                document.Devices.reset();
                // With Devices reset, only this flag tells a member that was no object from a
                // saved game that has none. A single refused part does not set it.
                document.DevicesRefused = true;
                Refuse("Devices", error.what());
            }
        }
        return document;
    }

private:
    std::vector<std::string>& refused;
};

}  // namespace

void CloudSavedGameData::Describe(Class<CloudSavedGameData>& c) {
    // Kept and DevicesRefused are not described, so the serialiser leaves them out;
    // SerialiseToString adds Kept by hand.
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

// Throws no FormatException: a text that is no object gives a default document, and the entry
// added to refused tells it from a save that is really blank.
CloudSavedGameData CloudSavedGameData::Read(std::string_view text, std::vector<std::string>& refused) {
    Reader reader(refused);
    try {
        return reader.Document(text);
    } catch (const FormatException& error) {
        Log::Warning("Can't parse the saved game: {0}", error.what());
        reader.Refuse("", "no JSON");
    }
    return {};
}

std::string CloudSavedGameData::SerialiseToString() const {
    std::string text = Json::Serialize(*this, false);
    // Opens the object again by taking off its closing brace, so that the kept members can follow:
    // {"a":1} becomes {"a":1 and then {"a":1,"x":2}. This needs the brace to be the last
    // character, and a member before the first comma.
    text.pop_back();
    for (const auto& [key, json] : Kept) text += "," + Value(key).ToJson() + ":" + json;
    return text + "}";
}

void AndroidCloudSaveLogic::LoadFromCloud() {
    // Listeners have to expect a null copy, which means that there is no cloud to load from.
    if (!Games()) return OnCloudLoadComplete.Raise(nullptr);
    Sync(false);
}

void AndroidCloudSaveLogic::SaveToCloud() {
    // Such a request is dropped without setting writeAsked, so a later sign-in does not make up
    // for it.
    if (!Games() || !Games()->IsAuthenticated()) {
        if (!Device::Current().IsMobile()) Log::Info("Not authenticated!");
        return;
    }
    Log::Info("Saving progress to the cloud... filename: {0}", m_saveName);
    Sync(true);
}

void AndroidCloudSaveLogic::Sync(bool write) {
    // Noted before the busy test, so a save asked for during a sync is not lost: either that sync
    // still picks it up, or the one that due brings about does.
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
    // The lambda holds its own copy of game, since the reference need not last until the data
    // arrives.
    Games()->ReadSavedGame(game, {this, [this, game](SavedGameStatus status, const Bytes& data) {
                                      Loaded(game, status, data);
                                  }});
}

void AndroidCloudSaveLogic::Loaded(const SavedGame& game, SavedGameStatus status, const Bytes& data) {
    if (!Succeeded(status, "reading")) return Finish();
    CloudCopy copy{.bytes = data};
    // An empty save is no failure: the copy still goes to the listeners and to CurrentSaveData,
    // only without a document read into it.
    if (data.empty()) {
        Log::Info("Loaded save string doesn't have any content");
    } else {
        copy.document = CloudSavedGameData::Read(AsText(data), copy.refused);
    }
    // Taken before the listeners run, so that a save they ask for sets the flag anew and is left
    // for the next sync.
    const bool asked = std::exchange(writeAsked, false);
    std::optional<CloudSavedGameData> write;
    const bool taken = Guarded([&] {
        // The listeners come first, so they can take in the cloud's progress before the document
        // to write is put together.
        OnCloudLoadComplete.Raise(&copy);
        write = CurrentSaveData(copy, asked);
    });
    // Puts the request back for a later sync; the |= keeps one that came in meanwhile. If all went
    // well and there is nothing to write, the request counts as answered.
    if (!taken) writeAsked |= asked;
    if (!taken || !write) return Finish();

    const std::string text = write->SerialiseToString();
    // Holds a copy of the document, so OnCloudSaveComplete reports what was committed, even if
    // progress has been made since.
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
    // Has to come before Sync, which would otherwise only set due again and start nothing. Passing
    // false loses no save, as writeAsked still holds the request.
    busy = false;
    if (due) Sync(false);
}

// Feeds bytes that are already at hand to the same listeners as a sync does, but leaves busy and
// writeAsked alone and writes nothing back.
void AndroidCloudSaveLogic::ProcessCloudData(const Bytes& data) {
    CloudCopy copy{.bytes = data};
    if (!data.empty()) copy.document = CloudSavedGameData::Read(AsText(data), copy.refused);
    OnCloudLoadComplete.Raise(&copy);
}

void AndroidCloudSaveLogic::ShowSaveSystemUI(const std::string& user,
                                             Delegate<void(const SavedGame&)> callback) {
    // Captures user and callback by value, because the choice may come after this method has
    // returned.
    const auto closed = [=, this](const std::optional<SavedGame>& chosen) {
        // Closing without a choice opens the selection again, so callback runs only with a saved
        // game.
        chosen ? callback(*chosen) : ShowSaveSystemUI(user, callback);
    };
    if (Games()) Games()->SelectSavedGame(user + "'s saves", 3, {this, closed});
}

}  // namespace Zarn
