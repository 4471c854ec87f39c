/*
 * Turns pointer and action input into moves over the ground, made through the transform
 * controller. A drag runs from BeginPan through ScreenMove to EndPan and remembers the grabbed
 * point and where the camera should be by now. Zooming goes along a screen ray and is held back by
 * the zoom limits. SetController has to come before the moves.
 */
#include "framework/cameras/top_view_mechanic.h"

#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "framework/actions/action.h"

namespace Halvane {
namespace {

using Mechanic = TopViewCameraMechanicImpl;

/// Nothing for a level ray.
std::optional<Vec3> PointAtHeight(const Ray& ray, float height) {
    if (std::abs(ray.direction.y) < 1e-6f) return std::nullopt;
    // From height 10 with a direction y of -0.5, height 0 lies 20 along the ray.
    return ray.At((height - ray.origin.y) / ray.direction.y);
}

}  // namespace

void Mechanic::Settings::Describe(Class<Settings>& c) {
    c.Field<&Settings::zoomSensitivity>("zoomSensitivity");
    c.Field<&Settings::moveSensitivity>("moveSensitivity");
    c.Field<&Settings::rotateSensitivity>("rotateSensitivity");
    c.Field<&Settings::minZoom>("minZoom");
    c.Field<&Settings::maxZoom>("maxZoom");
    c.Field<&Settings::defaultZoom>("defaultZoom");
}

void TopViewCameraInputSettings::Describe(Class<TopViewCameraInputSettings>& c) {
    c.Field<&TopViewCameraInputSettings::settings>("inputSettings");
}

void Mechanic::Describe(Class<Mechanic>& c) {
    c.Name("Halvane.Cameras.TopViewCameraMechanicImpl");
    c.Attribute(ActionHandler());
    c.Inject<&Mechanic::camera>("camera", TopViewCameraObjectTag);
    c.Inject<&Mechanic::settings>("settings");
    c.AfterInject<&Mechanic::Init>("Init");
    c.Method<&Mechanic::MoveUpDown>("MoveUpDown", ActionHandler());
    c.Method<&Mechanic::MoveLeftRight>("MoveLeftRight", ActionHandler());
    c.Method<&Mechanic::BeginPan>("BeginPan", ActionHandler());
    c.Method<&Mechanic::EndPan>("EndPan", ActionHandler());
    c.Method<&Mechanic::ScreenMove>("ScreenMove", ActionHandler());
    c.Method<&Mechanic::Rotate>("Rotate", ActionHandler());
    c.Method<&Mechanic::RotateAroundScreenPosition>("RotateAroundScreenPosition", ActionHandler());
    c.Method<&Mechanic::ZoomInOut>("ZoomInOut", ActionHandler());
    c.Method<&Mechanic::ZoomInOutCenter>("ZoomInOutCenter", ActionHandler());
    c.Method<&Mechanic::ZoomInOutAtPosition>("ZoomInOutAtPosition", ActionHandler());
}

void Mechanic::Init() {
    // With a default of 220 and a start at height 50 the shift is 170, and height 60 then reads as
    // zoom 230.
    startValueYDelta = settings->defaultZoom - camera->Object().Position().y;
    if (camera->orthographic) camera->orthographicSize = settings->defaultZoom;
}

void Mechanic::Slide(Vec3 local) {
    // Dropping y keeps the height, and with it the zoom. For a camera looking straight down, its
    // up is a direction on the ground.
    controller->Move(controller->RealRotation() * local * Vec3(1, 0, 1) * settings->moveSensitivity);
}

void Mechanic::BeginPan(Vec2 pos) {
    const std::optional<RaycastHit> hit = Physics::Raycast(camera->ScreenPointToRay(pos));
    // A miss also ends a drag that was still on.
    pan = hit.has_value();
    if (!pan) return;
    raycastHitPoint = hit->point;
    lastPos = camera->Object().Position();
}

void Mechanic::ScreenMove(Vec2 pos) {
    if (!pan) return;
    Ray ray = camera->ScreenPointToRay(pos);
    // The ray starts from the shown camera. Moving it to where the drag has put the camera keeps a
    // smoothing lag from being added to the shift again.
    ray.origin += lastPos - camera->Object().Position();
    if (const std::optional<Vec3> point = PointAtHeight(ray, raycastHitPoint.y)) {
        const Vec3 shift = (raycastHitPoint - *point) * Vec3(1, 0, 1);
        lastPos += shift;
        controller->Move(shift);
    }
}

void Mechanic::Rotate(float value) {
    controller->Rotate(AngleAxis(settings->rotateSensitivity * value, Axes::Up));
}

void Mechanic::RotateAroundScreenPosition(float value, Vec2 pos) {
    const Quat turn = AngleAxis(value, Axes::Up);
    // Measured before the turn. An offset of (2, 0, 0) turned by 180 degrees is (-2, 0, 0), so the
    // camera moves by (-4, 0, 0).
    const Vec3 offset = camera->Object().Position() - camera->ScreenToWorldPoint({pos, 0});
    controller->Rotate(turn);
    controller->Move(turn * offset - offset);
}

void Mechanic::ZoomInOut(float value) { ZoomInOutAtPosition(value, {Input::MousePosition(), 0}); }
void Mechanic::ZoomInOutCenter(float value) { ZoomInOutAtPosition(value, {Screen::Size() * 0.5f, 0}); }

void Mechanic::ZoomInOutAtPosition(float value, Vec3 screenPos) {
    const Ray ray = camera->ScreenPointToRay(Vec2(screenPos));
    Vec3 delta = ray.direction * (settings->zoomSensitivity * value);
    const float zoom = startValueYDelta + delta.y + controller->LogicalPosition().y;
    // Looking straight down at zoom 290, a rise of 35 would read 325; the clamp takes 25 off and
    // leaves 10, ending at 300.
    delta -= ray.direction * (Clamp(zoom, settings->minZoom, settings->maxZoom) - zoom);

    if (camera->orthographic) {
        // The view widens as the camera rises, so it also has to slide to keep the ground under the pointer.
        const float size = std::exchange(camera->orthographicSize, camera->orthographicSize + delta.y);
        Ray after = camera->ScreenPointToRay(Vec2(screenPos));
        // The new size served just to cast the ray. TopViewCamera::OnUpdate sets the lasting one
        // from the height.
        camera->orthographicSize = size;
        // The camera itself has not moved yet.
        after.origin += delta;
        const std::optional<Vec3> first = PointAtHeight(ray, 0);
        const std::optional<Vec3> second = PointAtHeight(after, 0);
        if (first && second) delta += (*first - *second) * Vec3(1, 0, 1);
    }
    controller->Move(delta);
}

}  // namespace Halvane
