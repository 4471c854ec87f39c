/*
 * Moves scene objects with the left mouse button in two separate ways. RayCastDragController works
 * on mouse events and takes only objects that carry a DraggedDetail, while DragAndDrop polls the
 * input in its update and takes whatever collider is hit. Both pick with the same raycast and turn
 * the pointer into a world point at some depth; the first adds up the steps between events, the
 * second keeps a fixed offset from the pointer.
 */
#include "product/assembly_game/dragging.h"

#include "engine/physics/physics.h"
#include "framework/cameras/orbit_view_camera.h"
#include "product/assembly_game/shader_change.h"

namespace Zarn {
namespace {

constexpr float SnapBackDistance = 1;

SceneObject* ObjectAt(const Camera& camera, Vec2 point) {
    const std::optional<RaycastHit> hit = Physics::Raycast(camera.ScreenPointToRay(point));
    return hit ? &hit->collider->Object() : nullptr;
}

}  // namespace

void AddDraggableToChildren::OnCreate() {
    for (const auto& child : Object().Children()) {
        // A child without children is draggable itself; otherwise only its direct children are,
        // and levels below them get nothing here.
        if (child->ChildCount() == 0) child->GetOrAddComponent<DraggedDetail>();
        for (const auto& grandchild : child->Children()) grandchild->GetOrAddComponent<DraggedDetail>();
    }
}

void RayCastDragController::Describe(Class<RayCastDragController>& c) {
    c.Inject<&RayCastDragController::inputSystem>("inputSystem");
    c.Field<&RayCastDragController::OrbitView>("OrbitView");
}

void RayCastDragController::HandleEvent(Mouse::Event& ev) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const bool left = ev.eventFromButton == Mouse::Button::Left;
    if (left && ev.eventType == Mouse::EventType::MouseButtonDown) Grab(*camera, ev.position);
    // With no part held the event is not marked as handled.
    if (!currentDetail) return;

    const float depth = glm::distance(OrbitView->Target(), OrbitView->Position());
    const Vec3 world = camera->ScreenToWorldPoint({ev.position, depth});
    // Right after a grab oldPos is empty, so the step is zero and the press moves nothing. Later,
    // going from x = 2 to x = 2.5 moves the part by 0.5.
    currentDetail->DragAction(world - oldPos.value_or(world));
    oldPos = world;
    ev.MarkHandled();

    // The release is looked at after the move, so the last stretch of the drag still counts.
    if (left && ev.eventType == Mouse::EventType::MouseButtonUp) {
        ShaderChange::Instance->ReturnOldMaterial();
        currentDetail = nullptr;
    }
}

void RayCastDragController::Grab(const Camera& camera, Vec2 point) {
    const SceneObject* object = ObjectAt(camera, point);
    currentDetail = object ? object->GetComponent<DraggedDetail>() : nullptr;
    // Forgets where the last drag ended; otherwise the new part would jump by the distance between
    // the two.
    oldPos.reset();
    if (!currentDetail) return;
    if (auto* renderer = object->GetComponent<Renderer>())
        ShaderChange::Instance->SetClickableMaterial(*renderer);
}

void DragAndDrop::Describe(Class<DragAndDrop>& c) {
    c.Field<&DragAndDrop::redZone>("redZone");
    c.Field<&DragAndDrop::cameraControl>("cameraControl");
}

void DragAndDrop::OnUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    if (Input::MousePressed(MouseButton::Left)) Grab(*camera);
    // Dropping comes before the move below, so a released object is not pulled along once more
    // after it has snapped back.
    if (Input::MouseReleased(MouseButton::Left)) Drop();
    if (target) target->SetPosition(PointerInWorld(*camera) + offset);
}

void DragAndDrop::Grab(const Camera& camera) {
    target = ObjectAt(camera, Input::MousePosition());
    if (!target) return;
    backPos = target->Position();
    backRot = target->Rotation();
    depth = camera.WorldToScreenPoint(backPos).z;
    // The depth has to be set before this, since PointerInWorld reads it. The offset keeps the
    // object from jumping its centre to the pointer.
    offset = backPos - PointerInWorld(camera);
    if (cameraControl) cameraControl->SetEnabled(false);
}

void DragAndDrop::Drop() {
    // The distance is from where the object was grabbed: 0.8 units away it snaps back, at exactly
    // 1 it stays where it was dropped.
    if (target && glm::distance(target->Position(), backPos) < SnapBackDistance) {
        target->SetPosition(backPos);
        target->SetRotation(backRot);
        if (redZone) redZone->SetActive(true);
    }
    target = nullptr;
    // Runs at each release, even if nothing had been grabbed.
    if (cameraControl) cameraControl->SetEnabled(true);
}

Vec3 DragAndDrop::PointerInWorld(const Camera& camera) const {
    return camera.ScreenToWorldPoint({Input::MousePosition(), depth});
}

}  // namespace Zarn
