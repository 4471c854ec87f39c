#pragma once

#include "framework/cameras/action_cameras.h"
#include "framework/cameras/top_view_mechanic.h"

namespace Halvane {

/// Reports drags with the left mouse button.
class TopViewCameraInput : public virtual Entity {
public:
    using Handler = Delegate<void(Vec2)>;

    virtual void AddMouseMoveHandler(const Handler& handler) = 0;
    virtual void AddMouseButtonDownHandler(const Handler& handler) = 0;
    virtual void AddMouseButtonUpHandler(const Handler& handler) = 0;
    virtual void RemoveAllHandlers() = 0;
};

class TopViewCameraInputImpl final : public TopViewCameraInput, public Mouse::EventTarget {
public:
    static void Describe(Class<TopViewCameraInputImpl>& c);

    void AddMouseMoveHandler(const Handler& handler) override { Add(mouseMoveHandler, handler); }
    void AddMouseButtonDownHandler(const Handler& handler) override { Add(mouseButtonDownHandler, handler); }
    void AddMouseButtonUpHandler(const Handler& handler) override { Add(mouseButtonUpHandler, handler); }
    void RemoveAllHandlers() override;

    void HandleEvent(Mouse::Event& ev) override;

private:
    void Add(Event<Vec2>& event, const Handler& handler);

    std::shared_ptr<InputSystem> inputSystem;
    bool subscribed = false;
    Event<Vec2> mouseMoveHandler;
    Event<Vec2> mouseButtonDownHandler;
    Event<Vec2> mouseButtonUpHandler;
};

/// Looks down on the scene like a map. The cursor lock does not gate it, and where there is no touch input it
/// listens to the mouse itself.
class TopViewCamera final : public HalvaneCameraImpl {
public:
    static void Describe(Class<TopViewCamera>& c);

    /// Starts or ends a drag at the pointer.
    void SetPanMode(bool pressed);

private:
    void OverrideInjectControlledTransform(InjectContext& context);
    void OnControllerCreated() override;
    void UpdateActionsSubscription() override;
    void OnUpdate() override;

    std::shared_ptr<TopViewCameraInput> cameraInput;
    std::shared_ptr<TopViewCameraMechanic> cameraMechanic;
    bool panMode = false;
    Ref<Camera> cameraComponent;
    /// The orthographic size less the camera's height, which zooming keeps.
    float startOrthographicDelta = 0;
};

namespace TeleportHelper {

inline constexpr const char* FlyCameraName = "FlyCamera";

/// A viewpoint on the box: on the side of `fromPosition`, raised 45 degrees, as far off as the box is large.
Vec3 GetLocationPoint(Vec3 fromPosition, const Bounds& worldBounds);

}  // namespace TeleportHelper
}  // namespace Halvane
