/*
 * Turns gestures and key presses into events on InputFeed, stepping the engine after each event so
 * that the interface sees them in separate frames.
 */
#include "support/ui_fixture.h"

namespace Tovra::User {
namespace {

constexpr int64_t Finger = 1;

void Step(Engine& engine) { engine.Step(1.0 / 60, false); }

}  // namespace

Vec2 PointOf(SceneObject& object) { return UiRect::Of(object).ScreenRect().Center(); }

void Tap(Engine& engine, Vec2 point) {
    DragTo(engine, point, point, 0);
    Lift(engine);
}

void DragTo(Engine& engine, Vec2 from, Vec2 to, int frames) {
    InputFeed::FingerDown(Finger, from);
    Step(engine);
    // With `frames` at 0 the loop is skipped and nothing is divided by zero, which is how Tap
    // stays in place. With 8, the moves go 1/8, 2/8 and so on, and the last lands exactly on `to`.
    for (int frame = 1; frame <= frames; ++frame) {
        InputFeed::FingerMove(Finger, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Step(engine);
    }
}

void Lift(Engine& engine) {
    InputFeed::FingerUp(Finger);
    Step(engine);
}

void Press(Engine& engine, KeyCode key) {
    for (bool down : {true, false}) {
        InputFeed::Key(key, down);
        Step(engine);
    }
}

}  // namespace Tovra::User

namespace Tovra {

void LoadControls(TestContent& content) {
    content.Add("templates/ui/canvas.tovra", R"({"components": {"Canvas": {"referenceSize": [1280, 720]}}})");
    content.Add("templates/ui/event_system.tovra", R"({"components": {"EventSystem": {}}})");
    Scenes::Load({std::make_shared<FolderSource>(SourceFolder() + "/tests"), "scenes/controls.tovra"});
}

}  // namespace Tovra
