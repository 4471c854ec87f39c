#pragma once

#include <filesystem>

#include "app/modules.h"
#include "engine/core/strings.h"
#include "engine/ui/graphics/text.h"
#include "framework/di/root_context.h"
#include "framework/io/directory.h"
#include "framework/io/file.h"
#include "platform/stand_in_services.h"
#include "product/prelude.h"
#include "support/ui_fixture.h"

namespace Zarn {

/// The whole application's classes, services and build data, without a window. It starts as a desktop.
class ProductTest : public UiTest {
protected:
    ProductTest() { Start(); }

    void Restart() override {
        UiTest::Restart();
        Start();
    }

    /// Restarts as a phone with the stand-in services.
    void RestartOnAndroid() {
        device.platform = PlatformKind::Android;
        Restart();
    }

    /// Restarts with nothing kept but what the phone's services hold.
    void Reinstall() {
        engine.reset();
        std::filesystem::remove_all(device.persistentFolder);
        Restart();
    }

    /// Loads a scene with what every scene has, and a canvas "Canvas" that holds these objects, a JSON array.
    void LoadScreen(const std::string& objects) {
        LoadObjects(R"([{"name": "Services", "template": "templates/scene_services.tovra"},
            {"name": "Canvas", "template": "templates/ui/canvas.tovra", "children": )" +
                    objects + "}]");
        Step(2);
    }

    /// Loads the first scene's services, with no frame run in it yet.
    void LoadFirstScene() {
        LoadObjects(R"([{"name": "Services", "template": "templates/scene_services.tovra"},
                        {"name": "Startup", "template": "templates/services.tovra"}])");
    }

    template <class T>
    static T& Service() {
        return *RootContext::GetContainer().Resolve<T>();
    }

    static std::string TextAt(const std::string& path) { return ComponentAt<Text>(path).GetText(); }
    static bool Shown(const std::string& path) { return ObjectAt(path).ActiveInHierarchy(); }

    /// A settings file, on one line.
    static std::string Stored(const std::string& name) {
        return Value::Parse(File::ReadAllText("($persistent)/Settings/" + name + ".json")).ToJson();
    }

    /// One table of the player's account with the stand-in services, on one line.
    std::string Account(const char* table) const {
        const Value account = phone->ReadJson("account.json");
        return account.IsNull() ? "{}" : account.At(table).ToJson();
    }

    /// The lines that the stand-in services have noted since the last call.
    std::vector<std::string> TakeJournal() {
        const Bytes text = phone->Read("journal.jsonl");
        phone->Write("journal.jsonl", {});
        const std::vector<std::string_view> lines = Split(AsText(text), '\n');
        return {lines.begin(), lines.end() - 1};
    }

    StandInServer* phone = nullptr;  ///< Null on the desktop.

private:
    void Start() {
        RegisterApplication();
        Directory::CopyRecursive(SourceFolder() + "/content/build_data", "($builddata)", true);
        Directory::CopyRecursive(SourceFolder() + "/content/localization", "($builddata)/Localization", true);
        phone = device.IsMobile() ? &StartStandInServices(dataFolder.Path() + "/phone") : nullptr;
    }
};

}  // namespace Zarn
