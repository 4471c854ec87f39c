#include <filesystem>
#include <fstream>

#include "app/content.h"
#include "app/modules.h"
#include "engine/engine.h"
#include "engine/scene/scene_file.h"
#include "framework/di/root_context.h"
#include "fuzz/harness.h"
#include "platform/stand_in_services.h"
#include "product/progress/achievements_settings_manager.h"
#include "product/progress/cloud_save_manager.h"
#include "product/progress/glory_content.h"
#include "product/progress/glory_points.h"
#include "support/folders.h"

namespace Tovra::Fuzz {
namespace {

using namespace Zarn;
namespace fs = std::filesystem;

/// Starts a phone's run on the stored files, signs in, shows the settings, earns and spends, and quits.
class ProgressHarness : public Harness {
protected:
    /// A first run makes the classes known, and leaves sound files.
    ProgressHarness() {
        Forget();
        Visit();
    }

    void Forget() const {
        for (const fs::path& folder : {settings, services}) {
            fs::remove_all(folder);
            fs::create_directories(folder);
        }
    }

    void Visit() const {
        // The engine is declared before the shared pointers taken from the container, so they are
        // released first and the engine goes last. It is gone when Visit() returns, and the
        // callers read the files only after that.
        Engine engine({.platform = PlatformKind::Android,
                       .persistentFolder = data.Path(),
                       .cacheFolder = data.Path() + "/cache",
                       .applicationFolder = BuildFolder()},
                      content);
        RegisterApplication();
        StartStandInServices(services);
        for (const char* name : {"generated/build_data", "templates/scene_services", "templates/services"})
            Instantiate(std::string(name) + ".tovra");
        Scenes::Load("Settings", LoadMode::Additive);
        const auto wait = [&] {
            for (int frame = 0; frame < 6; ++frame) engine.Step(1, false);
        };
        wait();

        Container& container = RootContext::GetContainer();
        const auto medals = container.Resolve<AchievementsSettingsManagerWrapper>();
        medals->CompleteInfoModeAchievement("pm");
        medals->CompleteGrandMasterAchievement("akm");
        medals->MadeSharing();
        const auto points = container.Resolve<GloryPointsManager>();
        points->AddGloryForgmSpecialist();
        points->SpendGloryPoints(10);
        container.Resolve<GloryContentManagerWrapper>()->UnlockContent("pmFact1", true);
        // Saving the record of each descendant, changed or not, is what gives Settings its .json
        // seeds.
        for (const Type* type : TypeOf<UserSettings>().Descendants())
            container.Resolve<UserSettingsManager>()->GetSettings(*type, "")->Save();
        wait();
    }

    // Members are built in the order of declaration and both paths are made from data, so data has
    // to stay above them.
    TemporaryFolder data;
    const fs::path settings = data.Path() + "/Settings";
    const fs::path services = data.Path() + "/PhoneServices";

private:
    std::shared_ptr<AssetSource> content = OpenBuiltInContent(BuildFolder(), "");
};

class Settings final : public ProgressHarness {
    Inputs Seeds() override { return FilesBelow(settings, ".json"); }

    /// Every record gets the input, and takes from it the keys that it knows.
    void Run(const std::string& input) override {
        Forget();
        // The descendants are asked for before Visit() registers anything here, so this relies on
        // the run in the base constructor.
        for (const Type* type : TypeOf<UserSettings>().Descendants())
            std::ofstream(settings / (std::string(type->Name()) + ".json"), std::ios::binary) << input;
        Visit();
        // The parsed values are dropped: reading each saved record back is itself the check.
        for (const std::string& saved : FilesBelow(settings, ".json")) Value::Parse(saved);
    }
};

/// A document in the cloud, merged with the progress that the first run left on the device.
class CloudDocument final : public ProgressHarness {
public:
    CloudDocument() {
        // The base constructor has finished its visit by now, so the folder holds that run's
        // records. They are kept in memory because Forget() deletes the files at each input.
        for (const fs::directory_entry& entry : fs::directory_iterator(settings))
            progress[entry.path().filename()] = ReadFile(entry.path());
    }

private:
    Inputs Seeds() override { return FilesBelow(services, ".save"); }

    void Run(const std::string& input) override {
        const fs::path file = services / (std::string(AndroidCloudSaveLogic::m_saveName) + ".save");
        Forget();
        // Restoring the same progress each time keeps one input's merge from leaking into the
        // next.
        for (const auto& [name, bytes] : progress) WriteFileAtomically(settings / name, bytes);
        std::ofstream(file, std::ios::binary) << input;
        Visit();
        CloudSavedGameData::CreateFromJson(AsText(ReadFile(file)));
    }

    std::map<std::string, Bytes> progress;
};

}  // namespace

Harnesses ProgressHarnesses() { return {{"settings", Make<Settings>}, {"cloud", Make<CloudDocument>}}; }

}  // namespace Tovra::Fuzz
