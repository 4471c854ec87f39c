#pragma once

#include "engine/render/camera.h"
#include "framework/di/pimo_behaviour_inject.h"
#include "framework/input/input_system.h"
#include "product/assembly_game/basic_action.h"

namespace Halvane {
class OrbitViewCamera;
}

namespace Zarn {

class DraggedDetail final : public RayCastable {
public:
    void DragAction(Vec3 direction) override { Object().SetPosition(Object().Position() + direction); }
};

/// Makes its grandchildren draggable, and the children that have none.
class AddDraggableToChildren final : public Component {
private:
    void OnCreate() override;
};

/// Drags a DraggedDetail with the left mouse button, at the depth of the orbit camera's target.
class RayCastDragController final : public PimoBehaviourInject, public Mouse::EventTarget {
public:
    static void Describe(Class<RayCastDragController>& c);

    void HandleEvent(Mouse::Event& ev) override;

private:
    void OnEnable() override { inputSystem->Subscribe(*this); }
    void OnDisable() override { inputSystem->Unsubscribe(*this); }

    void Grab(const Camera& camera, Vec2 point);

    std::shared_ptr<InputSystem> inputSystem;
    Ref<OrbitViewCamera> OrbitView;

    Ref<DraggedDetail> currentDetail;
    std::optional<Vec3> oldPos;
};

/// Drags any collider with the primary button. One that is dropped near where it was snaps back.
class DragAndDrop final : public Behaviour {
public:
    static void Describe(Class<DragAndDrop>& c);

private:
    void OnUpdate() override;

    void Grab(const Camera& camera);
    void Drop();
    Vec3 PointerInWorld(const Camera& camera) const;

    /// Shown when an object snaps back.
    Ref<SceneObject> redZone;
    /// What turns the view with the same button; it is off during a drag.
    Ref<Behaviour> cameraControl;

    Ref<SceneObject> target;
    float depth = 0;
    Vec3 offset{0};
    Vec3 backPos{0};
    Quat backRot;
};

}  // namespace Zarn
