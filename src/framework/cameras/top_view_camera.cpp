/*
 * Ties a map-like camera to its mechanic, by actions and, where there is no touch support, by the
 * mouse. Mouse events pass from the input system through three events to the mechanic's pan
 * methods, and each update derives an orthographic view's size from the camera's height. A helper
 * computes a viewpoint for looking at a box.
 */
#include "framework/cameras/top_view_camera.h"

#include "engine/device/device.h"

namespace Halvane {

void TopViewCameraInputImpl::Describe(Class<TopViewCameraInputImpl>& c) {
    c.Name("Halvane.Cameras.TopViewCameraInputImpl");
    c.Inject<&TopViewCameraInputImpl::inputSystem>("inputSystem");
}

void TopViewCameraInputImpl::Add(Event<Vec2>& event, const Handler& handler) {
    event.Subscribe(handler);
    // The input system is joined with the first handler; later ones share that subscription until
    // RemoveAllHandlers drops it.
    if (!std::exchange(subscribed, true)) inputSystem->Subscribe(*this);
}

void TopViewCameraInputImpl::RemoveAllHandlers() {
    if (std::exchange(subscribed, false)) inputSystem->Unsubscribe(*this);
    for (auto* event : {&mouseMoveHandler, &mouseButtonDownHandler, &mouseButtonUpHandler}) event->Clear();
}

void TopViewCameraInputImpl::HandleEvent(Mouse::Event& ev) {
    using enum Mouse::EventType;
    // A move is judged by the buttons held, not by the button the event came from, so it is
    // handled before that filter.
    if (ev.eventType == MouseMove && ev.IsPressed(Mouse::Button::Left)) mouseMoveHandler.Raise(ev.position);
    if (ev.eventFromButton != Mouse::Button::Left) return;
    if (ev.eventType == MouseButtonDown) mouseButtonDownHandler.Raise(ev.position);
    if (ev.eventType == MouseButtonUp) mouseButtonUpHandler.Raise(ev.position);
}

void TopViewCamera::Describe(Class<TopViewCamera>& c) {
    c.Name("Halvane.Cameras.TopViewCamera");
    c.Attribute(ActionHandler());
    c.OverrideInject<&TopViewCamera::OverrideInjectControlledTransform>("OverrideInjectControlledTransform");
    c.Inject<&TopViewCamera::cameraInput>("cameraInput");
    c.Inject<&TopViewCamera::cameraMechanic>("cameraMechanic");
    c.Method<&TopViewCamera::SetPanMode>("SetPanMode", ActionHandler());
}

void TopViewCamera::OverrideInjectControlledTransform(InjectContext& context) {
    cameraComponent = Object().GetComponentInChildren<Camera>();
    // Offered under the tag by which the mechanic asks for its camera.
    context.Add<Camera>(*cameraComponent, TopViewCameraMechanic::TopViewCameraObjectTag);
    // Size 20 at height 50 gives -30, so at height 60 OnUpdate sets a size of 30.
    startOrthographicDelta = cameraComponent->orthographicSize - cameraComponent->Object().Position().y;
}

void TopViewCamera::OnControllerCreated() { cameraMechanic->SetController(Controller()); }

void TopViewCamera::UpdateActionsSubscription() {
    SubscribeUnsubscribeActions({this, cameraMechanic.get()});
    if (!IsNeedSubscribeActions()) {
        // The release that would end a drag does not reach a camera that is no longer subscribed.
        panMode = false;
        cameraMechanic->EndPan();
    }
    if (Device::Current().touchSupported) return;
    if (!IsNeedSubscribeActions()) return cameraInput->RemoveAllHandlers();
    TopViewCameraMechanic* mechanic = cameraMechanic.get();
    cameraInput->AddMouseMoveHandler({mechanic, &TopViewCameraMechanic::ScreenMove});
    cameraInput->AddMouseButtonDownHandler({mechanic, &TopViewCameraMechanic::BeginPan});
    cameraInput->AddMouseButtonUpHandler({mechanic, [mechanic](Vec2) { mechanic->EndPan(); }});
}

void TopViewCamera::SetPanMode(bool pressed) {
    // A repeated press must not grab a new point in the middle of a drag.
    if (std::exchange(panMode, pressed) == pressed) return;
    pressed ? cameraMechanic->BeginPan(Input::MousePosition()) : cameraMechanic->EndPan();
}

void TopViewCamera::OnUpdate() {
    HalvaneCameraImpl::OnUpdate();
    if (cameraComponent && cameraComponent->orthographic) {
        cameraComponent->orthographicSize = startOrthographicDelta + cameraComponent->Object().Position().y;
    }
}

Vec3 TeleportHelper::GetLocationPoint(Vec3 fromPosition, const Bounds& worldBounds) {
    const Vec3 direction = Normalized(worldBounds.Center() - fromPosition);
    const Vec3 size = worldBounds.Size();
    // The ray aims at the centre, so it enters the box where, walking back from there, it first leaves it.
    float depth = glm::distance(worldBounds.Center(), fromPosition);
    // Half the size over the direction's share is the way from the centre to that axis's face, and
    // the nearest face counts. An axis with no share is never crossed and would divide by 0.
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] != 0) depth = std::min(depth, size[axis] / 2 / std::abs(direction[axis]));
    }
    // For a box of size 2 at the origin seen from (10, 0, 0), the ray enters at (1, 0, 0) and the
    // result is about (2.41, 1.41, 0).
    const Vec3 back = Normalized(Vec3(-direction.x, std::hypot(direction.x, direction.z), -direction.z));
    return worldBounds.Center() - direction * depth + back * std::max({size.x, size.y, size.z});
}

}  // namespace Halvane
