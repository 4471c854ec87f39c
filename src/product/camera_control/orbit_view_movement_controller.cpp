#include "product/camera_control/orbit_view_movement_controller.h"

#include "engine/device/screen.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_file.h"

namespace Zarn {
namespace {

using Controller = OrbitViewMovementController;
using enum CameraControlMode;

constexpr const char* TargetResource = "resources/OrbitViewTarget.tovra";
constexpr float KeyboardUnitsPerSecond = 7;

/// To the nearest of its colliders' boxes, or else to the middle of what it shows.
float DistanceTo(const SceneObject& object, Vec3 from) {
    float nearest = INFINITY;
    for (Collider* collider : object.GetComponentsInChildren<Collider>()) {
        nearest = std::min(nearest, glm::distance(from, collider->ClosestPointOnBounds(from)));
    }
    if (nearest < INFINITY) return nearest;

    Bounds all;
    for (MeshRenderer* renderer : object.GetComponentsInChildren<MeshRenderer>()) {
        const Bounds box = renderer->WorldBounds();
        all.Include(box.min);
        all.Include(box.max);
    }
    return glm::distance(from, all.Center());
}

}  // namespace

void Controller::Describe(Class<Controller>& c) {
    c.Name("OrbitViewMovementController");
    c.Attribute(ActionHandler());
    c.Inject<&Controller::inputSystem>("inputSystem");
    c.Inject<&Controller::actionsManager>("actionsManager");
    c.Field<&Controller::KeyboardSensivity>("KeyboardSensivity");
    c.Field<&Controller::rotationSpeedPerCm>("rotationSpeedPerCm");
    c.Field<&Controller::movementSpeed>("movementSpeed");
    c.Field<&Controller::actionsReceiverTypeName>("actionsReceiverTypeName");
    c.Field<&Controller::actionRotateLeftRightName>("actionRotateLeftRightName");
    c.Field<&Controller::actionRotateUpDownName>("actionRotateUpDownName");
    c.Field<&Controller::timeBetweenActionChangeAndAutodetect>("timeBetweenActionChangeAndAutodetect");
    c.Field<&Controller::zoomDistanceDependentMult>("zoomDistanceDependentMult");
    c.Field<&Controller::zoomLimitMoveSpeedMult>("zoomLimitMoveSpeedMult");
    c.Field<&Controller::separateMoveAndZoom>("separateMoveAndZoom");
    c.Field<&Controller::WeaponSceneLocation>("WeaponSceneLocation");
    c.Method<&Controller::MoveVertical>("MoveVertical", ActionHandler());
    c.Method<&Controller::MoveHorizontal>("MoveHorizontal", ActionHandler());
}

void Controller::OnCreate() {
    PimoBehaviourInject::OnCreate();
    lowLevelTouchHook.OnTouchEvent.Subscribe(this, &Controller::OnHookedTouch);
    orbitViewCamera = Object().GetComponent<OrbitViewCamera>();
    camera = orbitViewCamera->FindComponent<Camera>();
    RotationCheck = Object().Child(0);
}

void Controller::OnEnable() {
    if (!actionsManager) return;
    inputSystem->Subscribe(*this);
    inputSystem->Subscribe(lowLevelTouchHook);
    actionsManager->Subscribe(*this);
}

void Controller::OnDisable() {
    if (!actionsManager) return;
    inputSystem->Unsubscribe(lowLevelTouchHook);
    inputSystem->Unsubscribe(*this);
    actionsManager->Unsubscribe(*this);
    SetControlMode(Idle);
    touches.clear();
}

void Controller::OnUpdate() {
    if (targetObject && orbitViewCamera) targetObject->SetPosition(orbitViewCamera->Target());
}

SceneObject* Controller::TargetObject() {
    if (!targetObject && Assets::BuiltIn().Contains(TargetResource))
        targetObject = Instantiate(TargetResource);
    return targetObject.Get();
}

void Controller::MoveTarget(Vec3 direction) {
    orbitViewCamera->SetTarget(orbitViewCamera->Target() +
                               direction * (Time::Delta() * KeyboardUnitsPerSecond * KeyboardSensivity));
}

// Recognising the gesture

/// The interface or a tapped part may keep a finger's end from this controller, but not from its hook.
void Controller::OnHookedTouch(Touches::Event& ev) {
    if (ev.touch.IsOver()) liftedOwnFinger = Record(ev.touch);
}

void Controller::HandleEvent(Touches::Event& ev) {
    if (Record(ev.touch) || (ev.touch.IsOver() && liftedOwnFinger)) ev.MarkHandled();
    Advance();
}

bool Controller::Record(const Touch& touch) {
    const size_t index =
        std::ranges::find(touches, touch.fingerId, &TouchParameters::fingerId) - touches.begin();
    const bool known = index < touches.size();
    if (touch.IsOver()) {
        if (index < usedTouches) SetControlMode(Idle);
        if (known) touches.erase(touches.begin() + index);
        return known;
    }
    if (touch.phase == TouchPhase::Began) SetControlMode(Idle);
    if (!known) touches.emplace_back();
    if (!known || touch.phase == TouchPhase::Began) {
        touches[index] = {touch.fingerId, touch.position, touch.position, touch.position};
    }
    touches[index].Position = touch.position;
    return index < usedTouches;
}

void Controller::Advance() {
    if (Time::RealNow() - lastModeChangeTime > timeBetweenActionChangeAndAutodetect) ChooseMode();
    if (usedTouches == 0) return;
    if (controlMode == Rotate) RotationStep();
    if (controlMode == Move || controlMode == MoveAndZoom) PanStep();
    if (controlMode == Zoom || controlMode == MoveAndZoom) ZoomStep();
}

void Controller::ChooseMode() {
    if (touches.size() >= 2) {
        const auto chosen =
            separateMoveAndZoom ? ChoosePanOrZoom(touches[0], touches[1], controlMode) : MoveAndZoom;
        if (chosen) SwitchWithFingers(*chosen, 2);
    } else if (touches.size() == 1 && controlMode == Idle) {
        const float moved = glm::distance(touches[0].Position, touches[0].StartPosition);
        if (moved >= CmToPixels(rotateDeadZoneCm)) SwitchWithFingers(Rotate, 1);
    } else if (touches.empty() || controlMode != Rotate) {
        SetControlMode(Idle);
    }
}

void Controller::SwitchWithFingers(CameraControlMode mode, size_t count) {
    SetControlMode(mode);
    usedTouches = count;
}

void Controller::SetControlMode(CameraControlMode mode) {
    if (mode != Idle && touches.size() < (mode == Rotate ? 1u : 2u)) {
        Log::Error("Cant switch to [{0}], cause of points count lesser that expected", mode);
        mode = Idle;
    }
    if (mode == controlMode) return;
    for (TouchParameters& finger : std::span(touches).first(std::exchange(usedTouches, 0))) {
        finger.LastProcessedPosition = finger.StartPosition = finger.Position;
    }
    controlMode = mode;
    lastModeChangeTime = Time::RealNow();
    if (mode == Move || mode == MoveAndZoom) StartPan();
    if (mode == Zoom || mode == MoveAndZoom) StartZoom();
}

// Moving the camera

void Controller::RotationStep() {
    const Vec2 travel = touches[0].Travel();
    touches[0].LastProcessedPosition = touches[0].Position;
    if (travel.x != 0) InvokeAction(actionRotateLeftRightName, PixelsToCm(travel.x) * rotationSpeedPerCm);
    if (travel.y != 0) InvokeAction(actionRotateUpDownName, PixelsToCm(travel.y) * rotationSpeedPerCm);
}

void Controller::InvokeAction(const std::string& name, float value) {
    const Type* type = Type::Find(actionsReceiverTypeName);
    if (!type)
        return Log::Error("Type [{0}] not found, while looking for action [{1}]", actionsReceiverTypeName,
                          name);
    HalvaneAction* action = actionsManager->FindAction(*type, name);
    if (!action) return Log::Error("Action [{0}] inside type [{1}] not found", name, actionsReceiverTypeName);
    action->Invoke({value});
}

void Controller::StartPan() {
    startMoveMidPosition = FingersMiddle();
    startMoveCameraTarget = orbitViewCamera->Target();
    startMoveTargetDistance = std::max(GripDepth(), 0.01f);
}

/// How far off the thing is that the fingers hold.
float Controller::GripDepth() {
    const OrbitViewCameraMechanic& mechanic = orbitViewCamera->CameraMechanic();
    if (!weaponFolder) weaponFolder = Scenes::Find(WeaponSceneLocation);
    if (!weaponFolder) {
        Log::Error("Scene path not foound. [{0}]", WeaponSceneLocation);
        Log::Error("Moving parameters will be incorrect");
        return mechanic.Distance();
    }
    std::vector<RaycastHit> hits;
    Physics::RaycastAll(camera->ScreenPointToRay(startMoveMidPosition), hits);
    for (const RaycastHit& hit : hits) {
        if (hit.collider->Object().IsInside(*weaponFolder)) {
            return Clamp(hit.distance, mechanic.MinDistance(), mechanic.MaxDistance());
        }
    }
    return DistanceTo(*weaponFolder, orbitViewCamera->Position());
}

void Controller::PanStep() {
    const Vec3 held = camera->ScreenToWorldPoint({startMoveMidPosition, startMoveTargetDistance});
    const Vec3 now = camera->ScreenToWorldPoint({FingersMiddle(), startMoveTargetDistance});
    const Vec3 target = startMoveCameraTarget + (held - now) * movementSpeed;
    if (target != orbitViewCamera->Target()) orbitViewCamera->SetTarget(target);
}

void Controller::StartZoom() {
    startZoomDistance = orbitViewCamera->CameraMechanic().Distance();
    startZoomFingerDistance = lastZoomFingerDistance = FingersDistance();
}

void Controller::ZoomStep() {
    OrbitViewCameraMechanic& mechanic = orbitViewCamera->CameraMechanic();
    const float gap = FingersDistance();
    const float farness = InverseLerp(mechanic.MinDistance(), mechanic.MaxDistance(), mechanic.Distance());
    const float perCm = (farness + 0.5f) * zoomDistanceDependentMult;
    const float distance = startZoomDistance - perCm * PixelsToCm(gap - startZoomFingerDistance);
    const float step = perCm * PixelsToCm(gap - std::exchange(lastZoomFingerDistance, gap));

    const bool tooNear = distance < mechanic.MinDistance();
    if (!tooNear && distance <= mechanic.MaxDistance()) return mechanic.SetDistance(distance);
    const float travel = tooNear ? step / zoomLimitMoveSpeedMult : step * zoomLimitMoveSpeedMult;
    orbitViewCamera->SetTarget(orbitViewCamera->Target() +
                               camera->Object().Forward() * (travel * movementSpeed));
    StartZoom();
}

}  // namespace Zarn
