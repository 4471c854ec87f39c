/*
 * Runs the application off screen with a witness in its scene, and checks through one string the
 * order of the pause, focus and quit calls and which addresses reach the device.
 */
#include "app/application.h"

#include "engine/device/app_services.h"
#include "support/engine_fixture.h"

namespace Zarn {
namespace {

using namespace Tovra;

struct Witness final : Behaviour {
    void OnApplicationPause(bool paused) override { *seen += paused ? "pause " : "resume "; }
    void OnApplicationFocus(bool focused) override { *seen += focused ? "focus " : "blur "; }
    void OnApplicationQuit() override { *seen += "quit "; }

    std::string* seen = nullptr;
};

TEST(Application, TellsItsSceneOfPauseFocusAndQuitAndOpensOnlyAddresses) {
    const TemporaryFolder folder;
    const Options options{.dataFolder = folder.Path(),
                          .sceneFile = SourceFolder() + "/tests/scenes/engine.tovra",
                          .contentFolder = SourceFolder() + "/content"};
    // Declared outside the block, so it outlives the application whose callbacks write to it.
    std::string seen;
    Device device = Application::DescribeDevice(options);
    device.applicationFolder = BuildFolder();
    device.openUrl = [&](const std::string& url) { seen += url + " "; };
    LogRecorder log;
    {
        Application application(options, device, Application::Display::OffScreen);
        application.Step(0.01, false);
        SceneObject::Create("Witness").AddComponent<Witness>().seen = &seen;
        // The second true leaves no trace in the expected string: going to the background twice is
        // told once.
        for (const bool inBackground : {true, true, false}) {
            application.SetInBackground(inBackground);
            application.Step(0.01, false);
        }
        for (const char* url : {"--help", "javascript:1", "https://a.test/$(id)"}) App::OpenUrl(url);
        Engine::RequestQuit();
        // The request alone does not end anything here; Run carries it out, which puts "quit"
        // last.
        application.Run();
    }
    EXPECT_EQ(seen, "blur pause focus resume https://a.test/$(id) quit ");
}

}  // namespace
}  // namespace Zarn
