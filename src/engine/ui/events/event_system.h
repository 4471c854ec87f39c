#pragma once

#include <array>

#include "engine/scene/behaviour.h"
#include "engine/ui/events/pointer.h"

namespace Tovra {

/// Sends the frame's input to the interface and keeps its focus. Without one, no control answers. Of several,
/// as with additive scenes, the first one enabled does the work.
class EventSystem final : public Behaviour {
public:
    static void Describe(Class<EventSystem>& c);

    /// Null when none is enabled.
    static EventSystem* Current();

    /// The object that has the focus; null when none has.
    SceneObject* SelectedObject() const { return selected.Get(); }
    void SetSelectedObject(SceneObject* object);
    /// Whether the focus was last moved with the keys, and so ought to be shown.
    bool IsNavigating() const { return navigating; }

    /// The pixels that a pressed pointer must move to begin a drag.
    int dragThreshold = 10;

private:
    void OnEnable() override;
    void OnDisable() override;

    void ProcessInput();
    void ProcessTouch(const Touch& touch);
    void ProcessMouse();
    void ProcessWheel();
    void ProcessKeys();
    void Press(Pointer& pointer);
    float Threshold() const { return static_cast<float>(dragThreshold); }

    std::array<Pointer, 10> fingers;
    std::array<Pointer, 3> mouse = {Pointer(MouseButton::Left), Pointer(MouseButton::Right),
                                    Pointer(MouseButton::Middle)};
    Vec2 lastMousePosition{0};
    Ref<SceneObject> selected;
    bool navigating = false;
};

}  // namespace Tovra
