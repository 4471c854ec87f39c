/*
 * Plays scene files and models in a whole off-screen application, where an exception that gets out
 * of playing them is a fault. Each harness puts its input into a small package with a scene around
 * it, and the shared base loads that scene and steps the application. One application serves many
 * inputs in turn and is started afresh after a fixed number of scenes, so a scene has to be opened
 * before anything is stepped or looked up.
 */
#include "app/application.h"
#include "engine/animation/animation.h"
#include "engine/model/model.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "fuzz/harness.h"
#include "support/folders.h"
#include "support/packages.h"

namespace Tovra::Fuzz {
namespace {

using Zarn::Application;

/// Plays inputs as scenes of the whole application, drawn small, with no server to reach.
class StageHarness : public Harness {
protected:
    // Starts on the first scene, the 201st, the 401st and so on, as the count is read before it
    // goes up. The files come by value, so the scene can be added beside the input.
    void Open(std::map<std::string, std::string> files, const std::string& scene) {
        // Starting takes long, but what scenes leave in the services must not pile up for ever.
        if (opened++ % ScenesPerStart == 0) Start();
        files["scene.tovra"] = scene;
        FileSet package = MakeFileSet(files);
        Package::AddManifest(package, "input", {});
        Scenes::Load({std::make_shared<Package>(std::move(package)), "scene.tovra"});
        Step(false);
    }

    void Step(bool draw) { application->Step(0.1, draw); }

private:
    static constexpr int ScenesPerStart = 200;

    // The old application is destroyed before the start scene is written and the new one is made,
    // so two never exist at once.
    void Start() {
        application.reset();
        const Zarn::Options options{.dataFolder = data.Path(),
                                    .contentHost = "http://127.0.0.1:1",
                                    .width = 96,
                                    .height = 54,
                                    .sceneFile = data.Path() + "/empty.tovra",
                                    .contentFolder = SourceFolder() + "/content"};
        WriteFileAtomically(options.sceneFile, AsBytes("{}"));
        Device device = Application::DescribeDevice(options);
        device.applicationFolder = BuildFolder();
        device.openUrl = nullptr;
        application.emplace(options, device, Application::Display::OffScreen);
        Step(false);
    }

    // Declared before the application, so that the folder is still there while the application is
    // destroyed.
    TemporaryFolder data;
    std::optional<Application> application;
    int opened = 0;
};

class SceneFile final : public StageHarness {
    Inputs Seeds() override {
        Inputs seeds = FilesBelow(SourceFolder() + "/content", ".tovra");
        for (const std::string& folder : {SourceFolder() + "/tests", BuildFolder() + "/scenes"})
            std::ranges::copy(FilesBelow(folder, ".tovra"), std::back_inserter(seeds));
        return seeds;
    }

    /// Under a canvas and with a weapon's parameters, so that any template can come to life.
    void Run(const std::string& input) override {
        Value scene;
        scene.Set("parameters", weaponScene.At("parameters"));
        scene.Set("children", Value::Parse(R"([{"components": {"RootContext": {}}},
            {"template": "templates/ui/canvas.tovra", "children": [{"template": "input.tovra"}]}])"));
        // The input is a file of its own rather than part of the scene's text, so input that is no
        // JSON leaves the scene around it whole.
        Open({{"input.tovra", input}}, scene.ToJson());
        for (const bool draw : {false, false, true}) Step(draw);
    }

    const Value weaponScene = Value::Parse(AsText(ReadFile(BuildFolder() + "/scenes/pm_info.tovra")));
};

class ModelFile final : public StageHarness {
    Inputs Seeds() override {
        Inputs seeds = FilesBelow(SourceFolder() + "/content/models", ".glb");
        for (const char* extension : {".glb", ".gltf"}) {
            for (const std::string& file : FilesBelow("/usr/share/assimp/models/glTF2", extension)) {
                if (IsModel(file)) seeds.push_back(file);
            }
        }
        return seeds;
    }

    static bool IsModel(const std::string& input) {
        // A model comes alone, so a request for any other file is answered with an exception.
        const auto noFiles = [](const std::string& path) -> Bytes { throw FileNotFoundException(path); };
        return Accepts([&] { Model::Read(AsBytes(input), noFiles); });
    }

    void Run(const std::string& input) override {
        // A refused model is no fault and ends here. Nothing is caught from here on, so an
        // exception from loading or playing the model is one.
        if (!IsModel(input)) return;
        Open({{"input.glb", input}}, R"({"children": [
            {"name": "Model", "template": "input.glb"},
            {"position": [0, 0, -4], "components": {"Camera": {}}},
            {"components": {"GroundShadow": {"casters": "Model"}}}]})");
        for (Renderer* renderer : Scenes::FindComponents<Renderer>())
            renderer->Object().AddComponent<MeshCollider>();
        for (Animation* animation : Scenes::FindComponents<Animation>()) {
            if (!animation->States().empty()) animation->Play(animation->States().back().Name());
        }
        Step(true);
        // The ray starts where the camera stands. Both answers are dropped, as only getting
        // through the queries counts.
        Physics::Raycast({{0, 0, -4}, Axes::Forward});
        Physics::CheckSphere(Vec3(0), 0.5f);
    }
};

}  // namespace

Harnesses ApplicationHarnesses() { return {{"scene", Make<SceneFile>}, {"model", Make<ModelFile>}}; }

}  // namespace Tovra::Fuzz
