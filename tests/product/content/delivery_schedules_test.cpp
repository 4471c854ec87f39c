#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <regex>

#include "framework/io/file.h"
#include "framework/launcher/install_manager.h"
#include "product/content/weapon_content.h"
#include "support/road_fixture.h"
#include "support/schedules.h"

namespace Zarn {
namespace {

namespace fs = std::filesystem;
using enum WeaponDescContentCacheState;
using Clock = std::chrono::steady_clock;

const std::vector<std::string> Names = {"akm", "mosin"};
constexpr int MostMirrors = 3;

/// Version `version` of a package: the files that the build packed, listed with a note that makes the list,
/// and so the package, its own.
std::string VersionOf(const std::string& served, int version) {
    return *WithLeadingPackageDescriptor(
        served, Format("{0}<!-- version {1} -->", *LeadingPackageDescriptor(served), version));
}

std::string FolderOf(const std::string& name) { return ContentHelper::GetLocalCacheFolderForWeapon(name); }

/// The version of the installed copy, by the list that it installed; -1 when none counts as installed.
int InstalledVersion(const std::string& name) {
    const std::string folder = FolderOf(name);
    if (!File::Exists(folder + "/" + InstallDescriptorName)) return -1;
    std::smatch found;
    const std::string listed =
        File::Exists(folder + "/desc.xml") ? File::ReadAllText(folder + "/desc.xml") : "";
    return std::regex_search(listed, found, std::regex("<!-- version ([0-9]+) -->")) ? std::stoi(found[1])
                                                                                     : -2;
}

/// What the server offers, and how it misbehaves, request by request.
struct ServerModel {
    FaultyServer::Answer Pick(const std::string& method, const std::string& path) {
        const std::lock_guard lock(mutex);
        const auto exhibit = std::ranges::find_if(Names, [&](const std::string& name) {
            return path == ContentHelper::GetBundlePathForWeapon(name);
        });
        if (exhibit == Names.end()) return {};
        // Round robin, as a load balancer in front of the mirrors does.
        const int mirror = next++ % mirrors;
        if (calm) return {.fault = tagless ? Fault::NoTag : Fault::None, .mirror = mirror};
        static constexpr Fault Faults[] = {
            Fault::NotFound,    Fault::ServerError, Fault::Unavailable, Fault::Silence,
            Fault::TooFewBytes, Fault::NoLength,    Fault::Stall,       Fault::Endless,
            Fault::NoTag,       Fault::FreshTag,    Fault::SignIn,
        };
        (void)method;
        Fault fault = Fault::None;
        if (std::uniform_real_distribution<>()(random) < faultShare)
            fault = Faults[std::uniform_int_distribution<size_t>(0, std::size(Faults) - 1)(random)];
        return {.fault = fault, .mirror = mirror, .tagSuffix = suffixes[mirror]};
    }

    /// Whether some mirror offers another version than that one.
    bool OffersOtherThan(const std::string& name, int version) {
        const std::lock_guard lock(mutex);
        const auto& offered = versions.at(name);
        return std::ranges::any_of(offered.begin(), offered.begin() + mirrors,
                                   [&](int v) { return v != version; });
    }

    std::mutex mutex;
    std::mt19937 random;
    bool calm = true;
    /// Of the server once it behaves: without entity tags, as some are set up.
    bool tagless = false;
    double faultShare = 0.5;
    int mirrors = 1;
    int next = 0;
    std::array<std::string, MostMirrors> suffixes;
    /// Of each exhibit, the version on each mirror.
    std::map<std::string, std::array<int, MostMirrors>> versions;
    std::map<std::string, int> newest;
};

class DeliverySchedules : public RoadTest {
protected:
    DeliverySchedules() {
        for (const std::string& name : Names) served[name] = Served(name);
    }
    ~DeliverySchedules() override {
        server.SetPicker({});
        server.Flow();
    }

    /// Puts that version of the exhibit on those mirrors.
    void Publish(const std::string& name, int version, const std::vector<int>& mirrors) {
        // The server's lock is taken before the model's, when it picks an answer.
        for (const int mirror : mirrors) Offer(name, VersionOf(served[name], version), mirror);
        const std::lock_guard lock(model.mutex);
        for (const int mirror : mirrors) model.versions[name][mirror] = version;
        model.newest[name] = std::max(model.newest[name], version);
    }
    void Offer(const std::string& name, std::string bytes, int mirror) {
        server.Put(ContentHelper::GetBundlePathForWeapon(name), std::move(bytes), mirror);
    }

    /// A start as the application makes it: what a run that was cut off left is dealt with first.
    void BeginStart(bool inChild = false) {
        // A child of a fork leaves the server, which lives on in its parent, alone.
        if (!inChild) server.Flow();
        Quit();
        RemoveInstallLeftovers(ContentHelper::GetLocalCacheFolderForAllWeapons());
        if (!inChild) CheckInstalled(Format("at the start after {0}", when));
        for (const std::string& name : Names)
            records[name] = Resolve<WeaponContentManager>()->RegisterWeapon(name);
    }

    /// Ends the run, with whatever it has under way, and starts a fresh one.
    void Quit() {
        records.clear();
        Restart();
    }

    /// The errors that a misbehaving server makes the application log.
    void Forgive() {
        for (const char* expected : {"while processing request etag", "Can't unpack", "with install task"})
            log.Take(expected);
    }

    /// A start in which the visitor asks for some downloads, quit after `frames`, or never when it is 0.
    void PlayStart(std::mt19937& random, int frames, bool inChild = false) {
        BeginStart(inChild);
        std::map<int, std::string> taps;
        for (const std::string& name : Names) {
            if (random() % 2 == 0) taps[static_cast<int>(random() % 120)] = name;
        }
        for (int frame = 0; frames == 0 ? frame < 3000 : frame < frames; ++frame) {
            if (taps.contains(frame)) records[taps[frame]]->StartDownload();
            Step();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
            if (frames == 0 && frame > 120 && !Background::IsBusy() &&
                std::ranges::none_of(records,
                                     [](const auto& record) { return record.second->IsDownloading(); }))
                break;
        }
    }

    /// A start that is killed: as soon as an install moves its files into place, or at a random moment.
    void PlayKilledStart(std::mt19937& random) {
        const bool atTheMove = random() % 2 == 0;
        const auto delay = std::chrono::milliseconds(random() % 400);
        const int seed = static_cast<int>(random());
        server.Flow();
        Quit();
        const pid_t child = fork();
        if (child == 0) {
            std::mt19937 own(seed);
            try {
                PlayStart(own, 0, true);
            } catch (...) {
            }
            _exit(0);
        }
        const auto moving = [] {
            return std::ranges::any_of(Names, [](const std::string& name) {
                return fs::exists(FolderOf(name) + "/temp/" + InstallDescriptorName);
            });
        };
        const Clock::time_point start = Clock::now();
        while (Clock::now() - start < (atTheMove ? std::chrono::milliseconds(3000) : delay) &&
               waitpid(child, nullptr, WNOHANG) == 0 && !(atTheMove && moving())) {
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        // The move itself follows within a frame, and takes a few milliseconds.
        if (atTheMove) std::this_thread::sleep_for(std::chrono::microseconds(random() % 8000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }

    /// What must hold after any start: each installed exhibit is whole, and what was installed stays so.
    void CheckInstalled(const std::string& when) {
        for (const std::string& name : Names) {
            const int version = InstalledVersion(name);
            EXPECT_FALSE(installed[name] && version == -1) << name << " was lost " << when;
            EXPECT_NE(version, -2) << name << " is installed without its list " << when;
            if (version < 0) continue;
            installed[name] = true;
            const auto listed = DistributiveDesc::Load(FolderOf(name) + "/desc.xml");
            const auto* damaged = listed->FindDamaged(FolderOf(name));
            EXPECT_EQ(damaged, nullptr)
                << name << " has a damaged " << (damaged ? damaged->name : "") << " " << when;
            for (const auto& file : listed->Data) {
                if (file.name.ends_with(".ab")) {
                    EXPECT_NO_THROW(Package::Open(FolderOf(name) + "/" + file.name));
                }
            }
            const auto tags = DistributiveDesc::Load(FolderOf(name) + "/" + InstallDescriptorName);
            EXPECT_LE(tags->Data.size(), SaveETagInfoTask::MostTags) << name << " " << when;
        }
    }

    /// No record offers an update that no mirror has.
    void CheckOffers(const std::string& when) {
        for (const auto& [name, record] : records) {
            if (record->IsDownloading() || record->LocalCacheState() != Outdated) continue;
            EXPECT_TRUE(model.OffersOtherThan(name, InstalledVersion(name)))
                << name << " offers an update that is not there " << when;
        }
    }

    void Play(std::uint32_t seed) {
        // Each schedule starts from nothing installed.
        Quit();
        fs::remove_all(ContentHelper::GetLocalCacheFolderForAllWeapons());
        installed.clear();
        when = "nothing";
        server.SetPicker(
            [this](const std::string& method, const std::string& path) { return model.Pick(method, path); });
        std::mt19937 random(seed);
        {
            const std::lock_guard lock(model.mutex);
            model.random.seed(seed);
            model.next = 0;
            model.newest.clear();
        }
        model.mirrors = 1 + static_cast<int>(random() % MostMirrors);
        for (int mirror = 0; mirror < MostMirrors; ++mirror)
            model.suffixes[mirror] = random() % 2 == 0 ? "" : Format("-m{0}", mirror);
        model.tagless = random() % 4 == 0;
        for (const std::string& name : Names) Publish(name, 0, {0, 1, 2});

        // Some exhibits are installed while the server behaves.
        model.calm = true;
        BeginStart();
        for (const std::string& name : Names) {
            if (random() % 3 != 0) records[name]->StartDownload();
        }
        Settle();
        when = "the first start";

        // Then it misbehaves, while it publishes on some mirrors and not on others, and the application is
        // quit or killed.
        const int starts = 2 + static_cast<int>(random() % 4);
        for (int start = 0; start < starts; ++start) {
            when = Format("misbehaving start {0}", start + 1);
            {
                const std::lock_guard lock(model.mutex);
                model.calm = false;
                model.faultShare = std::uniform_real_distribution<>(0.1, 0.9)(random);
            }
            if (random() % 4 == 0) {
                const std::string& name = Names[random() % Names.size()];
                std::vector<int> mirrors;
                for (int mirror = 0; mirror < MostMirrors; ++mirror) {
                    if (mirror == 0 || random() % 2 == 0) mirrors.push_back(mirror);
                }
                Publish(name, model.newest[name] + 1, mirrors);
            }
            if (random() % 2 == 0) {
                PlayKilledStart(random);
            } else {
                PlayStart(random, 1 + static_cast<int>(random() % 240));
                CheckOffers(when);
                Quit();
            }
            Forgive();
        }

        // Once the server behaves, the newest version is offered within two starts, and arrives.
        {
            const std::lock_guard lock(model.mutex);
            model.calm = true;
        }
        for (const std::string& name : Names) Publish(name, model.newest[name], {0, 1, 2});
        for (int start = 0; start < 2; ++start) {
            BeginStart();
            Settle();
            when = "a start once the server behaves";
            CheckOffers(when);
        }
        for (const auto& [name, record] : records) {
            const int version = InstalledVersion(name);
            EXPECT_EQ(record->LocalCacheState(), version < 0                     ? Missing
                                                 : version == model.newest[name] ? Actual
                                                                                 : Outdated)
                << name << " at version " << version << " of " << model.newest[name];
            if (record->LocalCacheState() != Actual) record->StartDownload();
        }
        Settle();
        for (const auto& [name, record] : records) {
            EXPECT_EQ(InstalledVersion(name), model.newest[name]) << name;
            EXPECT_EQ(record->LocalCacheState(), Actual) << name;
        }

        // And what is installed opens without the server.
        server.SetPicker([](const std::string&, const std::string&) {
            return FaultyServer::Answer{.fault = Fault::NotFound};
        });
        BeginStart();
        Settle();
        for (const auto& [name, record] : records)
            EXPECT_EQ(record->LocalCacheState(), Actual) << name << " offline";
        Forgive();
    }

    ServerModel model;
    std::map<std::string, std::string> served;
    std::map<std::string, std::shared_ptr<IWeaponDescContent>> records;
    std::map<std::string, bool> installed;
    /// What the last start was, for the messages of the checks.
    std::string when;
};

TEST_F(DeliverySchedules, InstalledExhibitsStayWholeNoUpdateIsMadeUpAndTheNewestArrives) {
    for (const std::uint32_t seed : ScheduleSeeds(6)) {
        SCOPED_TRACE(Format("BRENMOR_SEED={0}", seed));
        Play(seed);
        if (HasFailure()) break;
    }
}

}  // namespace
}  // namespace Zarn
