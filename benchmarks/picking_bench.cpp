#include "app/modules.h"
#include "engine/device/screen.h"
#include "framework/di/root_context.h"
#include "product/assembly_game/action_starter.h"
#include "product/assembly_game/ray_cast_controller.h"
#include "support/drawing_fixture.h"
#include "support/figure.h"

namespace Zarn {
namespace {

class Picking : public DrawingTest {
protected:
    Picking() : DrawingTest(1280, 720) {}
};

TEST_F(Picking, AMissedTapOnTheLargestExhibit) {
    RegisterApplication();
    content->Add("scenes/game.tovra",
                 std::string(AsText(ReadFile(BuildFolder() + "/scenes/maksim_game.tovra"))));
    RootContext::GetContainer().Resolve<GameSettings>()->SetGamePlayType(GamePlayType::Dissasemble);
    Scenes::Load("game");
    Step(5);
    ObjectAt("Instructions").SetActive(false);
    Screen::SetDpi(400);

    // On the crank, deep in the receiver, every probe of the cross passes through the most parts.
    auto& picker = ComponentAt<RayCastController>("Game");
    const Vec2 point =
        Camera::Main()->WorldToScreenPoint(ComponentAt<Renderer>("Crank").WorldBounds().Center());
    ASSERT_TRUE(ActionStarter::Instance->CurrentAction());
    ASSERT_NE(picker.Pick(point), ActionStarter::Instance->CurrentAction());

    // By the wall clock: the frame's processor time is that of all the threads which draw it.
    Bench::Compare(
        "missed tap at 400 dpi / drawn frame", 0.1, 20,
        [&] { return Bench::WallSeconds([&] { picker.Pick(point); }); },
        [&] { return Bench::WallSeconds([&] { Draw(); }); });
}

}  // namespace
}  // namespace Zarn
