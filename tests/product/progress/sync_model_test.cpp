#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <set>

#include "framework/di/root_context.h"
#include "product/progress/progress_fixture.h"
#include "support/schedules.h"

namespace Zarn {
namespace {

namespace fs = std::filesystem;

constexpr const char* Weapons[] = {"pm", "akm"};
constexpr int MedalPoints[] = {1, 8, 8, 15, 30};
constexpr std::pair<const char*, int> Items[] = {{"pmFact1", 10}, {"pmFact2", 20}, {"pph", 50}};
constexpr int Players = 2;
constexpr int DeepestKey = 6000;

/// Something that happened on a device: a medal and its points, an item bought, or a share.
struct Happening {
    enum Kind { Medal, Buy, Share } kind;
    int weapon = 0;
    int medal = 0;
    int item = 0;
    std::string part;  ///< The id of the record's part that holds it.
};

/// What a device or the cloud knows of one player's progress.
struct Knowledge {
    std::set<int> happenings;
    std::set<std::string> unlocks;

    void Join(const Knowledge& other) {
        happenings.insert(other.happenings.begin(), other.happenings.end());
        unlocks.insert(other.unlocks.begin(), other.unlocks.end());
    }
    bool operator==(const Knowledge&) const = default;
};

/// What a device shows.
struct Figures {
    int balance = 0;
    std::map<std::string, int> counts;  ///< "weapon medal", only those above 0.
    int shares = 0;
    std::set<std::string> unlocks;

    bool operator==(const Figures&) const = default;
    std::string Text() const {
        std::string text = Format("balance {0}, shares {1}, counts", balance, shares);
        for (const auto& [medal, count] : counts) text += Format(" {0}:{1}", medal, count);
        text += ", unlocked";
        for (const std::string& item : unlocks) text += " " + item;
        return text;
    }
};

/// The reference: which happenings each device and each player's cloud knows.
struct Model {
    struct Device {
        int attached = 0;  ///< The cloud that it signs in to.
        int player = -1;   ///< Whose progress its record holds; -1 before the first sign-in.
        std::map<int, Knowledge> known;
    };
    struct Cloud {
        Knowledge readable;
    };

    Figures Of(const Knowledge& known) const {
        Figures figures;
        int64_t balance = 0;
        std::set<int> bought;
        for (const int id : known.happenings) {
            const Happening& happening = happenings[id];
            if (happening.kind == Happening::Medal) {
                balance += MedalPoints[happening.medal];
                ++figures.counts[Format("{0} {1}", Weapons[happening.weapon], happening.medal)];
            } else if (happening.kind == Happening::Share) {
                ++figures.shares;
            } else if (bought.insert(happening.item).second) {
                balance -= Items[happening.item].second;
            }
        }
        figures.balance = static_cast<int>(std::max<int64_t>(0, balance));
        figures.unlocks = known.unlocks;
        return figures;
    }
    Figures Shown(int device) const {
        const Device& d = devices[device];
        const auto known = d.known.find(d.player);
        return Of(known == d.known.end() ? Knowledge{} : known->second);
    }

    /// A sign-in and a read of the cloud, after which the cloud holds everything that the device knows.
    void Sync(int device, bool written = true) {
        Device& d = devices[device];
        if (d.player == -1) d.known[d.attached].Join(d.known[-1]), d.known.erase(-1);
        d.player = d.attached;
        d.known[d.player].Join(clouds[d.player].readable);
        if (written) clouds[d.player].readable = d.known[d.player];
    }

    std::vector<Happening> happenings;
    std::vector<Device> devices;
    Cloud clouds[Players];
};

/// Devices, each a copy of the Settings folder, and players, each a copy of the phone services' folder;
/// one device runs at a time, in the real application's services.
class SyncModel : public ProgressTest {
protected:
    std::string Settings() const { return device.persistentFolder + "/Settings"; }
    std::string Phone() const { return dataFolder.Path() + "/phone"; }
    std::string Parked(const std::string& what, int which) const {
        return Format("{0}/parked/{1}{2}", dataFolder.Path(), what, which);
    }
    std::string CloudFile(int player) const { return Parked("cloud", player) + "/BrenmorSave.save"; }

    static void Replace(const std::string& from, const std::string& to) {
        fs::remove_all(to);
        if (fs::exists(from)) {
            fs::create_directories(to);
            fs::copy(from, to, fs::copy_options::recursive);
        }
    }

    /// Leaves the running device's files in its place, and the phone's in its player's.
    void Park() {
        if (running < 0) return;
        engine.reset();
        Replace(Settings(), Parked("device", running));
        Replace(Phone(), Parked("cloud", model.devices[running].attached));
        running = -1;
    }

    /// Starts a device, signed in or not, and lets it sync.
    void Run(int index, bool online) {
        Park();
        Replace(Parked("device", index), Settings());
        Replace(Parked("cloud", model.devices[index].attached), Phone());
        fs::create_directories(Phone());
        std::ofstream(Phone() + "/conduct.json") << (online ? "{}" : R"({"signIn": {"fails": true}})");
        RestartOnAndroid();
        LoadFirstScene();
        running = index;
        runningOnline = online;
        WatchSaves();
        Step(20);
    }

    /// From now on the nth save of a record takes a picture of the files, as a kill just after it leaves
    /// them.
    void WatchSaves() {
        Container& container = RootContext::GetContainer();
        for (const auto& record : std::initializer_list<std::shared_ptr<UserSettings>>{
                 container.Resolve<GloryPointsSettings>(), container.Resolve<GloryContentSettings>(),
                 container.Resolve<AchievementsSettings>(), container.Resolve<CloudSyncSettings>()}) {
            record->OnSave.Subscribe(&watcher, [this](UserSettings&) {
                if (++saves != killAt) return;
                Replace(Settings(), Format("{0}/killed/Settings", dataFolder.Path()));
                Replace(Phone(), Format("{0}/killed/phone", dataFolder.Path()));
            });
        }
    }

    Figures Shown() const {
        Figures figures{.balance = Balance(), .shares = Medals().GetShareCount()};
        for (const WeaponProgress& weapon : Medals().Settings().saveData.WeaponProgressData) {
            for (int medal = 0; medal < 5; ++medal) {
                const int count = weapon.*WeaponProgress::CounterOf(static_cast<AchievementType>(medal));
                if (count > 0) figures.counts[Format("{0} {1}", weapon.WeaponName, medal)] = count;
            }
        }
        for (const auto& [item, price] : Items) {
            if (Content().IsContentUnlocked(item)) figures.unlocks.insert(item);
        }
        return figures;
    }

    /// The player whose progress the running device's record holds, by the cloud that names them; -1 for
    /// none.
    int RealPlayer() const {
        const std::string player =
            Value::Parse(File::ReadAllText("($persistent)/Settings/CloudSyncSettings.json"))
                .At("Player")
                .AsString();
        for (int cloud = 0; cloud < Players && !player.empty(); ++cloud) {
            const bool here = running >= 0 && model.devices[running].attached == cloud;
            const std::string account = (here ? Phone() : Parked("cloud", cloud)) + "/account.json";
            if (fs::exists(account) &&
                Value::Parse(File::ReadAllText(account)).At("player").AsString() == player)
                return cloud;
        }
        return -1;
    }

    std::string PartNow() const {
        return Value::Parse(File::ReadAllText("($persistent)/Settings/CloudSyncSettings.json"))
            .At("DeviceId")
            .AsString();
    }

    /// Plays one step of the schedule on the running device, perhaps with a kill at one of its saves, and
    /// checks the device against the model afterwards.
    void Act(std::mt19937& random, int index, bool online) {
        Model::Device& d = model.devices[index];
        Happening happening{.kind = static_cast<Happening::Kind>(random() % 3)};
        happening.weapon = static_cast<int>(random() % 2);
        happening.medal = static_cast<int>(random() % 5);
        happening.item = static_cast<int>(random() % 3);
        const auto [item, price] = Items[happening.item];
        if (happening.kind == Happening::Buy && (Content().IsContentUnlocked(item) || Balance() < price))
            happening.kind = Happening::Medal;
        killAt = random() % 3 == 0 ? saves + 1 + static_cast<int>(random() % 8) : 0;
        const std::string cloudBefore = CloudNow(d.attached);
        if (happening.kind == Happening::Medal) {
            const auto together = Points().KeepTogether();
            Medals().Complete(Weapons[happening.weapon], static_cast<AchievementType>(happening.medal));
            Points().AddGloryPoints(MedalPoints[happening.medal]);
        } else if (happening.kind == Happening::Buy) {
            const auto together = Points().KeepTogether();
            ASSERT_TRUE(Points().SpendGloryPoints(price));
            Content().UnlockContent(item, true);
        } else {
            Medals().MadeSharing();
        }
        Step(10);
        happening.part = PartNow();

        const Model before = model;
        const int id = static_cast<int>(model.happenings.size());
        model.happenings.push_back(happening);
        d.known[d.player].happenings.insert(id);
        if (happening.kind == Happening::Buy) d.known[d.player].unlocks.insert(item);
        const Model kept = model;
        // Gains and unlocks are sent at once.
        if (online && happening.kind != Happening::Share) model.Sync(index);
        if (std::getenv("BRENMOR_SHOW_STEPS"))
            std::cerr << Format("  {0} {1} {2} online {3}, killed {4}\n", int(happening.kind),
                                happening.weapon, happening.medal, online, killAt != 0 && saves >= killAt);
        Survive(index, cloudBefore, {before, kept, model});
    }

    /// The cloud's copy of a player as it is now.
    std::string CloudNow(int player) const {
        const std::string file = running >= 0 && model.devices[running].attached == player
                                     ? Phone() + "/BrenmorSave.save"
                                     : CloudFile(player);
        return fs::exists(file) ? std::string(AsText(ReadFile(file))) : std::string();
    }

    /// After a step that may have been killed: when it was, takes the files as they were at the kill, starts
    /// the device again and finds which of the candidates it shows. The cloud holds the last candidate's
    /// when the write reached it.
    void Survive(int index, const std::string& cloudBefore, const std::vector<Model>& candidates) {
        const bool killed = killAt != 0 && saves >= killAt;
        killAt = 0;
        if (!killed) {
            model = candidates.back();
            return Expect(index);
        }
        const int player = model.devices[index].attached;
        engine.reset();
        running = -1;
        Replace(Format("{0}/killed/Settings", dataFolder.Path()), Parked("device", index));
        Replace(Format("{0}/killed/phone", dataFolder.Path()), Parked("cloud", player));
        const bool committed = CloudNow(player) != cloudBefore;
        Run(index, false);
        const Figures now = Shown();
        for (const Model& candidate : candidates) {
            if (candidate.Shown(index) != now || candidate.devices[index].player != RealPlayer()) continue;
            const Model::Cloud cloud = (committed ? candidates.back() : candidates.front()).clouds[player];
            model = candidate;
            model.clouds[player] = cloud;
            return;
        }
        std::string shown = "killed: " + now.Text();
        for (const Model& candidate : candidates) shown += "\ncandidate: " + candidate.Shown(index).Text();
        ADD_FAILURE() << shown;
    }

    /// Starts a device signed in, perhaps with a kill at one of the saves of its sync.
    void SignIn(std::mt19937& random, int index) {
        const Model before = model;
        Model adopted = model, synced = model;
        Model::Device& d = adopted.devices[index];
        if (d.player == -1) d.known[d.attached].Join(d.known[-1]), d.known.erase(-1);
        d.player = d.attached;
        synced.Sync(index);
        Park();
        const std::string cloudBefore = CloudNow(model.devices[index].attached);
        killAt = random() % 3 == 0 ? saves + 1 + static_cast<int>(random() % 6) : 0;
        Run(index, true);
        if (std::getenv("BRENMOR_SHOW_STEPS"))
            std::cerr << Format("  sign in, killed {0}\n", killAt != 0 && saves >= killAt);
        Survive(index, cloudBefore, {before, adopted, synced});
    }

    void Expect(int index) {
        const Figures shown = Shown(), wanted = model.Shown(index);
        EXPECT_TRUE(shown == wanted) << "device " << index << " shows " << shown.Text() << "\nwanted "
                                     << wanted.Text();
        EXPECT_EQ(RealPlayer(), model.devices[index].player) << "device " << index;
    }

    /// Damages the cloud's copy of a player in one of the ways that other builds and faults do.
    void Damage(std::mt19937& random, int player) {
        Park();
        const std::string file = CloudFile(player);
        if (!fs::exists(file)) return;
        const std::string text(AsText(ReadFile(file)));
        Value copy;
        try {
            copy = Value::Parse(text, DeepestKey);
        } catch (const FormatException&) {
            return;  // Cut short, or with a number beyond a double.
        }
        Knowledge& cloud = model.clouds[player].readable;
        const int kind = static_cast<int>(random() % 6);
        if (std::getenv("BRENMOR_SHOW_STEPS"))
            std::cerr << Format("  damage {0} of cloud {1}\n", kind, player);
        switch (kind) {
            case 0: {  // A part half read would count what it earned without what it spent.
                const Value* devices = copy.Find("Devices");
                if (!devices || !devices->IsObject() || devices->AsObject().empty()) return;
                const auto& parts = devices->AsObject();
                const std::string id = parts[random() % parts.size()].key;
                Value damaged = *devices;
                Value part = damaged.At(id);
                part.Set("Spent", "500");
                damaged.Set(id, part);
                copy.Set("Devices", damaged);
                std::erase_if(cloud.happenings,
                              [&](int happening) { return model.happenings[happening].part == id; });
                break;
            }
            case 1:
                copy.Set("Devices", random() % 2 ? Value() : Value(Value::Array{1, 2}));
                cloud.happenings.clear();
                break;
            case 2:
                WriteFileAtomically(file, AsBytes(text.substr(0, text.size() / 2)));
                cloud = {};
                newerKey[player] = false;
                return;
            case 3: {  // A newer build's keys, one of them kept, the others beyond what can be read.
                // Deep enough to be kept as text, not so deep that this test's own rewrites of the copy,
                // which go through Value, run out of stack under the sanitizers; SyncCases holds the 5,000
                // levels.
                std::string newer = text;
                newer.pop_back();
                newer += R"(,"NewerKey":{"a":[1,2]},"Huge":1e400,"Deep":)" + std::string(1000, '[') +
                         std::string(1000, ']') + "}";
                WriteFileAtomically(file, AsBytes(newer));
                newerKey[player] = true;
                return;
            }
            case 4: {  // Beyond what play can earn.
                const Value* known = copy.Find("Devices");
                if (!known || !known->IsObject()) return;
                Value devices = *known;
                devices.Set(Format("bogus{0}", random()), Value::Parse(R"({"Earned": 2147483647, "Spent": 0,
                    "Bought": {}, "Medals": {"ShareCount": 0, "WeaponProgressData": []}})"));
                copy.Set("Devices", devices);
                break;
            }
            case 5: return OlderRewrite(player);
        }
        WriteFileAtomically(file, AsBytes(copy.ToJson(false, DeepestKey)));
    }

    /// A device of the same player with an older build, which keeps only sums, reads the cloud once every
    /// device has read it, and adds a medal; then one of the others signs in.
    void OlderRewrite(int player) {
        for (const Model::Device& d : model.devices) {
            if (d.attached != player) return;
        }
        for (int round = 0; round < 2; ++round) {
            for (size_t index = 0; index < model.devices.size(); ++index) {
                Run(static_cast<int>(index), true);
                model.Sync(static_cast<int>(index));
                Expect(static_cast<int>(index));
            }
        }
        Park();
        const std::string file = CloudFile(player);
        Value copy;
        try {
            copy = Value::Parse(AsText(ReadFile(file)), DeepestKey);
        } catch (const FormatException&) {
            return;
        }
        Value older(Value::Object{});
        for (const char* key : {"UnlockedContent", "GloryPoints", "achievementSaveData", "HasQuestStarted",
                                "HasQuestCompleted"}) {
            if (const Value* value = copy.Find(key)) older.Set(key, *value);
        }
        AchievementSaveData medals = CloudSavedGameData::CreateFromJson(older.ToJson())
                                         .achievementSaveData.value_or(AchievementSaveData{});
        ++medals.Weapon("pm").HasDissasembledCount;
        older.Set("achievementSaveData", WriteValue(medals));
        older.Set("GloryPoints", older.At("GloryPoints").AsInt() + MedalPoints[1]);
        WriteFileAtomically(file, AsBytes(older.ToJson()));
        newerKey[player] = false;  // An older build keeps only the keys that it knows.
        model.happenings.push_back({.kind = Happening::Medal, .weapon = 0, .medal = 1, .part = "older"});
        model.clouds[player].readable.happenings.insert(static_cast<int>(model.happenings.size()) - 1);
        // Its sums are read against those that were last seen; a device restored from a backup holds older
        // ones, so one that is up to date reads it first and puts the parts back.
        Run(0, true);
        model.Sync(0);
        Expect(0);
    }

    void Play(uint32_t seed) {
        std::mt19937 random(seed);
        const int count = 2 + static_cast<int>(random() % 3);
        model.devices.assign(count, {});
        for (int index = 0; index < count; ++index) model.devices[index].attached = random() % 4 == 0;
        std::map<int, std::pair<std::string, Model::Device>> backups;
        for (int step = 0; step < 16; ++step) {
            const int index = static_cast<int>(random() % count);
            Model::Device& d = model.devices[index];
            const int other = static_cast<int>(random() % count);
            const int what = static_cast<int>(random() % 12);
            if (std::getenv("BRENMOR_SHOW_STEPS"))
                std::cerr << Format("step {0}: {1} on device {2}, other {3}\n", step, what, index, other);
            switch (what) {
                case 0:
                case 1:  // Started, signed in or not.
                    if (random() % 2) {
                        SignIn(random, index);
                    } else {
                        Run(index, false);
                        Expect(index);
                    }
                    break;
                case 2:
                case 3:
                case 4:
                case 5: {
                    if (running != index) {
                        const bool online = random() % 2;
                        Run(index, online);
                        if (online) model.Sync(index);
                    }
                    Act(random, index, runningOnline);
                    break;
                }
                case 6:  // The data folder copied to another device.
                    if (other == index) break;
                    Park();
                    Replace(Parked("device", index), Parked("device", other));
                    model.devices[other] = d;
                    break;
                case 7:
                    Park();
                    backups[index] = {Parked("backup", index), d};
                    Replace(Parked("device", index), Parked("backup", index));
                    break;
                case 8:  // A backup restored, here or on another device.
                    if (!backups.contains(index)) break;
                    Park();
                    Replace(backups[index].first, Parked("device", other));
                    model.devices[other] = backups[index].second;
                    break;
                case 9:  // Signed in as the other player from now on.
                    Park();
                    d.attached = 1 - d.attached;
                    break;
                case 10:
                case 11: Damage(random, d.attached); break;
            }
            if (HasFailure()) return;
        }
        // Every device signs in twice: each then shows everything that its player's devices have kept.
        for (int round = 0; round < 2; ++round) {
            for (int index = 0; index < count; ++index) {
                Run(index, true);
                model.Sync(index);
                Expect(index);
            }
        }
        for (int player = 0; player < Players; ++player) {
            if (newerKey[player] && fs::exists(CloudFile(player))) {
                EXPECT_NE(AsText(ReadFile(CloudFile(player))).find(R"("NewerKey":{"a":[1,2]})"),
                          std::string::npos);
            }
        }
        Park();
    }

    Model model;
    int running = -1;
    bool runningOnline = false;
    int saves = 0;
    int killAt = 0;
    bool newerKey[Players] = {};
    struct Watcher final : virtual Entity {
    } watcher;
};

TEST_F(SyncModel, EveryDeviceShowsWhatWasEarnedAndBoughtOnAnyOfItsPlayersDevicesOnce) {
    for (const uint32_t seed : ScheduleSeeds(20)) {
        SCOPED_TRACE(Format("BRENMOR_SEED={0}", seed));
        fs::remove_all(dataFolder.Path() + "/parked");
        model = {};
        newerKey[0] = newerKey[1] = false;
        Play(seed);
        log.Take("Fail to load");
        if (HasFailure()) break;
    }
}

}  // namespace
}  // namespace Zarn
