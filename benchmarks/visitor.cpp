// Runs the application as its own main does, by the wall clock and drawing every frame, but off screen.
// `visitor DATA_FOLDER HOST` prints a line when the main menu is drawn; `visitor DATA_FOLDER HOST WEAPON`
// goes on to print the seconds from a tap on that tile to the weapon's menu, and then fires for a while.
#include <GLES3/gl3.h>

#include <iostream>

#include "app/application.h"
#include "engine/core/clock.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/frame.h"
#include "engine/scene/scenes.h"
#include "journey/folders.h"
#include "journey/sight.h"

namespace Zarn {
namespace {

using namespace Tovra;
using Clock = std::chrono::steady_clock;

class Visitor final : public Behaviour {
public:
    void Begin(Pointer& mouse, std::string weapon) {
        // Off screen a swap does not wait for the picture.
        Frame::On(Phase::End).Subscribe(this, [] { glFinish(); });
        pointer = &mouse;
        StartRoutine(Walk(std::move(weapon)));
    }

private:
    static constexpr double PatienceSeconds = 60;

    void OnUpdate() override {
        if (Time::RealNow() > PatienceSeconds) std::_Exit(1);
    }

    Routine Walk(std::string weapon) {
        co_await Drawn("menu_scene");
        std::cout << 0 << std::endl;
        if (!weapon.empty()) co_await OpenAndFire(weapon);
        Engine::RequestQuit();
    }

    Routine OpenAndFire(std::string weapon) {
        co_await Tap("Intro/ButtonContinue");
        co_await Tap("ModeChoice/ButtonMuseum");
        co_await Tap(weapon + "/ButtonPlay");
        const Clock::time_point tapped = Clock::now();
        co_await Drawn(weapon + "_menu_scene");
        std::cout << std::chrono::duration<double>(Clock::now() - tapped).count() << std::endl;

        co_await Tap("ButtonFiring");
        co_await Tap("ToggleXRay");
        co_await Tap("ButtonFire");
        co_await Seconds{1};
    }

    /// Ends in the frame after the one that first drew the scene.
    Routine Drawn(std::string scene) {
        while (!Scenes::IsLoaded(scene)) co_await NextFrame{};
        co_await NextFrame{};
    }

    Routine Tap(std::string name) {
        std::optional<Vec2> point;
        while (!point) {
            co_await Seconds{0.1f};
            for (const SceneObject* object : Journeys::FindObjects(name))
                point = Journeys::FindTapPoint(*object);
        }
        pointer->Move(*point, Vec2(0));
        pointer->Button(MouseButton::Left, true);
        co_await NextFrame{};
        pointer->Button(MouseButton::Left, false);
    }

    Pointer* pointer = nullptr;
};

}  // namespace
}  // namespace Zarn

int main(int argc, char** argv) {
    using namespace Zarn;
    if (argc < 3) return 2;
    const Options options{.dataFolder = argv[1], .contentHost = argv[2]};
    Tovra::Device device = Application::DescribeDevice(options);
    device.applicationFolder = Journeys::BuildFolder();
    Application application(options, device, Application::Display::OffScreen);

    Tovra::SceneObject& object = Tovra::SceneObject::Create("Visitor");
    object.KeepAcrossLoads();
    object.AddComponent<Visitor>().Begin(application.Mouse(), argc > 3 ? argv[3] : "");
    application.Run();
}
