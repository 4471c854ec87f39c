#pragma once

#include <filesystem>

#include "app/modules.h"
#include "engine/render/camera.h"
#include "engine/ui/graphics/text.h"
#include "framework/di/root_context.h"
#include "product/assembly_game/action_starter.h"
#include "support/ui_fixture.h"

namespace Zarn {

/// Plays tests/scenes/step_kinds.tovra with real touches. There are no dictionaries, so texts are their
/// tokens.
class GameTest : public WithUi<EngineTest> {
protected:
    GameTest() {
        RegisterApplication();
        std::filesystem::copy(SourceFolder() + "/content/build_data", device.persistentFolder + "/BuildData",
                              std::filesystem::copy_options::recursive);
        content->Add("scenes/step_kinds.tovra",
                     std::string(AsText(ReadFile(SourceFolder() + "/tests/scenes/step_kinds.tovra"))));
    }

    template <class T>
    static std::shared_ptr<T> Resolve() {
        return RootContext::GetContainer().Resolve<T>();
    }

    void Begin(GamePlayType type, std::string_view scene = "step_kinds") {
        Resolve<GameSettings>()->SetGamePlayType(type);
        Scenes::Load(scene);
        Step(4);
    }

    static ActionStarter& Game() { return *ActionStarter::Instance; }
    static std::string TextOf(const std::string& path) { return ComponentAt<Text>(path).GetText(); }
    static bool Shows(const std::string& path) { return ObjectAt(path).ActiveInHierarchy(); }
    static std::string LookOf(const std::string& part) {
        return ComponentAt<Renderer>(part).SharedMaterials().at(0)->name;
    }
    static Vec2 ScreenPoint(Vec3 position) { return Camera::Main()->WorldToScreenPoint(position); }

    void TapPart(const std::string& part) { TapAt(ScreenPoint(ObjectAt(part).Position())); }

    /// Selects and performs the steps, and dismisses the page of the one that has it.
    void Perform(std::initializer_list<std::string> parts) {
        for (const std::string& part : parts) {
            TapPart(part);
            TapPart(part);
            AwaitStep();
        }
    }

    void AwaitStep() {
        StepSeconds(1.5);
        if (Shows("Diagram")) TapAt({5, 5});
    }

    /// One letter for each block: 'o' where it is off the weapon, '-' where it is exactly in place.
    static std::string Pose() {
        std::string pose;
        for (const char* part : {"Lid", "Pin", "Catch", "Plate"}) {
            const float height = ObjectAt(part).Position().y;
            pose += height == 2 ? 'o' : height == 0 ? '-' : '?';
        }
        return pose;
    }
};

}  // namespace Zarn
