#pragma once

#include "engine/input/input_feed.h"
#include "engine/ui/ui_rect.h"
#include "support/engine_fixture.h"

namespace Tovra {

/// Drives the interface through the engine's input, as a user would. Each gesture steps the frames it takes.
namespace User {

/// The middle of the object's rectangle on the screen.
Vec2 PointOf(SceneObject& object);
void Tap(Engine& engine, Vec2 point);
/// Leaves the finger down.
void DragTo(Engine& engine, Vec2 from, Vec2 to, int frames);
void Lift(Engine& engine);
void Press(Engine& engine, KeyCode key);

}  // namespace User

/// Asks for the scene that shows every shared template, less the components that need the layers above.
void LoadControls(TestContent& content);

/// Adds a canvas and a user to a fixture with a running engine.
template <class Base>
class WithUi : public Base {
protected:
    /// Loads a scene with an event system and a canvas that holds these objects, a JSON array.
    void LoadCanvas(const std::string& objects) {
        Base::LoadObjects(R"([{"name": "Events", "components": {"EventSystem": {}}},
            {"name": "Canvas", "components": {"Canvas": {"referenceSize": [1280, 720]}}, "children": )" +
                          objects + "}]");
        Base::Step();
    }

    static UiRect& RectAt(const std::string& path) { return UiRect::Of(Base::ObjectAt(path)); }
    static Vec2 PointOf(const std::string& path) { return User::PointOf(Base::ObjectAt(path)); }

    void TapAt(Vec2 point) { User::Tap(*Base::engine, point); }
    void Tap(const std::string& path) { TapAt(PointOf(path)); }
    void DragTo(Vec2 from, Vec2 to, int frames = 8) { User::DragTo(*Base::engine, from, to, frames); }
    void Lift() { User::Lift(*Base::engine); }
    void Drag(Vec2 from, Vec2 to) {
        DragTo(from, to);
        Lift();
    }
    void Press(KeyCode key) { User::Press(*Base::engine, key); }
    void TypeText(std::string_view text) {
        InputFeed::Text(text);
        Base::Step();
    }

    /// Owns the test's subscriptions.
    Entity listener;
};

using UiTest = WithUi<EngineTest>;

}  // namespace Tovra
