#include "product/camera_control/orbit_view_movement_controller.h"

#include "engine/device/screen.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_file.h"
#include "product/camera_control/exhibit_framing.h"
#include "product/camera_control/exhibit_limits.h"

namespace Zarn {
namespace {

using Controller = OrbitViewMovementController;
using enum CameraControlMode;

constexpr const char* TargetResource = "resources/OrbitViewTarget.tovra";
constexpr float KeyboardUnitsPerSecond = 7;
/// A pinch keeps the camera this share of its least distance off the exhibit's surface.
constexpr float SurfaceClearance = 0.1f;
/// How far off the middle of the view, as a share of its half, a zoom may leave the exhibit's middle.
constexpr float MiddleInView = 0.8f;
/// Fingers this far apart change the zoom by about as much for each centimetre as the speeds say.
constexpr float ZoomReferenceGapCm = 5;
/// A notch of the wheel zooms as much as fingers spread by a centimetre at that gap.
constexpr float WheelNotchCm = 1;
/// What the mouse's wheel axis gives for a notch.
constexpr float AxisPerNotch = 0.1f;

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

/// How far along the ray its box begins: 0 inside it, infinity when the ray misses it.
float DistanceIntoBox(const Ray& ray, const Bounds& box) {
    float enter = 0;
    float leave = INFINITY;
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.origin[axis];
        const float direction = ray.direction[axis];
        if (std::abs(direction) < 1e-6f) {
            if (origin < box.min[axis] || origin > box.max[axis]) return INFINITY;
            continue;
        }
        const auto [near, far] =
            std::minmax({(box.min[axis] - origin) / direction, (box.max[axis] - origin) / direction});
        enter = std::max(enter, near);
        leave = std::min(leave, far);
    }
    return enter <= leave ? enter : INFINITY;
}

/// Of what it shows, or else of its colliders.
std::optional<Bounds> ShownBounds(const SceneObject& object) {
    if (std::optional<Bounds> shown = MeshBounds(object)) return shown;
    std::optional<Bounds> all;
    for (Collider* collider : object.GetComponentsInChildren<Collider>()) {
        const Bounds box = collider->WorldBounds();
        if (!all) all = box;
        all->Include(box.min);
        all->Include(box.max);
    }
    return all;
}

/// Along the ray to the first of the object's colliders, or else to the box around what it shows.
float DistanceAlong(const Ray& ray, const SceneObject& object) {
    std::vector<RaycastHit> hits;
    Physics::RaycastAll(ray, hits);
    float nearest = INFINITY;
    for (const RaycastHit& hit : hits) {
        if (hit.collider->Object().IsInside(object)) nearest = std::min(nearest, hit.distance);
    }
    if (!object.GetComponentsInChildren<Collider>().empty()) return nearest;
    const std::optional<Bounds> shown = MeshBounds(object);
    return shown ? DistanceIntoBox(ray, *shown) : INFINITY;
}

}  // namespace

void Controller::Describe(Class<Controller>& c) {
    c.Name("OrbitViewMovementController");
    c.Attribute(ActionHandler());
    c.Inject<&Controller::inputSystem>("inputSystem");
    c.Inject<&Controller::actionsManager>("actionsManager");
    c.Inject<&Controller::cursorLocker>("cursorLocker");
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
    inputSystem->Subscribe(static_cast<Touches::EventTarget&>(*this));
    inputSystem->Subscribe(static_cast<Mouse::EventTarget&>(*this));
    inputSystem->Subscribe(lowLevelTouchHook);
    actionsManager->Subscribe(*this);
}

void Controller::OnDisable() {
    if (!actionsManager) return;
    inputSystem->Unsubscribe(lowLevelTouchHook);
    inputSystem->UnsubscribeAll(*this);
    actionsManager->Unsubscribe(*this);
    EndMousePan();
    SetControlMode(Idle);
    touches.clear();
}

/// The finger that turns need not be the first on the glass, which alone also stands for the left button.
void Controller::HoldCursor(bool held) {
    if (!cursorLocker || std::exchange(holdsCursor, held) == held) return;
    held ? cursorLocker->Lock() : cursorLocker->Unlock();
}

void Controller::OnUpdate() {
    // A button let go over the interface is not heard.
    if (panButton != Mouse::Button::None &&
        !Input::MouseHeld(panButton == Mouse::Button::Right ? MouseButton::Right : MouseButton::Middle))
        EndMousePan();
    if (targetObject && orbitViewCamera) targetObject->SetPosition(orbitViewCamera->Target());
}

SceneObject* Controller::TargetObject() {
    if (!targetObject && Assets::BuiltIn().Contains(TargetResource))
        targetObject = Instantiate(TargetResource);
    return targetObject.Get();
}

void Controller::MoveTarget(Vec3 direction) {
    orbitViewCamera->SteerTarget(orbitViewCamera->Target() +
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

void Controller::HandleEvent(Mouse::Event& ev) {
    using enum Mouse::EventType;
    const bool panning = ev.eventFromButton == panButton && panButton != Mouse::Button::None;
    if (ev.eventType == MouseWheel) {
        if (ev.scrollPos != 0) ZoomBy(ev.scrollPos / AxisPerNotch * WheelNotchCm);
    } else if (ev.eventType == MouseButtonDown && panButton == Mouse::Button::None && usedTouches == 0 &&
               (ev.eventFromButton == Mouse::Button::Right || ev.eventFromButton == Mouse::Button::Mid)) {
        panButton = ev.eventFromButton;
        StartPan(ev.position);
    } else if (panning && ev.eventType == MouseButtonHold) {
        PanStep(ev.position);
    } else if (panning && ev.eventType == MouseButtonUp) {
        PanStep(ev.position);
        EndMousePan();
    } else {
        return;
    }
    ev.MarkHandled();
}

void Controller::EndMousePan() { panButton = Mouse::Button::None; }

bool Controller::Record(const Touch& touch) {
    const size_t index =
        std::ranges::find(touches, touch.fingerId, &TouchParameters::fingerId) - touches.begin();
    const bool known = index < touches.size();
    if (touch.IsOver()) {
        if (index < usedTouches) SetControlMode(Idle);
        if (!known) return false;
        touches.erase(touches.begin() + index);
        // What the others did while it was down belonged to that gesture.
        for (TouchParameters& finger : touches) finger.StartAfresh();
        return true;
    }
    // A finger that landed on a control, or before the controller listened, is not the controller's.
    if (!known && touch.phase != TouchPhase::Began) return false;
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
    if (controlMode == Move || controlMode == MoveAndZoom) PanStep(FingersMiddle());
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
    usedTouches = controlMode == Idle ? 0 : count;
    for (TouchParameters& finger : std::span(touches).subspan(usedTouches)) finger.StartAfresh();
}

void Controller::SetControlMode(CameraControlMode mode) {
    if (mode != Idle && touches.size() < (mode == Rotate ? 1u : 2u)) {
        Log::Error("Cant switch to [{0}], cause of points count lesser that expected", mode);
        mode = Idle;
    }
    if (mode == controlMode) return;
    for (TouchParameters& finger : std::span(touches).first(std::exchange(usedTouches, 0))) {
        finger.StartAfresh();
    }
    controlMode = mode;
    HoldCursor(mode == Rotate);
    lastModeChangeTime = Time::RealNow();
    if (mode == Move || mode == MoveAndZoom) StartPan(FingersMiddle());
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

void Controller::StartPan(Vec2 grip) {
    startMoveMidPosition = grip;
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

void Controller::PanStep(Vec2 grip) {
    const Vec3 held = camera->ScreenToWorldPoint({startMoveMidPosition, startMoveTargetDistance});
    const Vec3 now = camera->ScreenToWorldPoint({grip, startMoveTargetDistance});
    const Vec3 target = startMoveCameraTarget + (held - now) * movementSpeed;
    if (target != orbitViewCamera->Target()) orbitViewCamera->SteerTarget(target);
}

/// From where the fingers landed, so that the way through the dead zone counts as well, both ways alike.
void Controller::StartZoom() {
    startZoomDistance = orbitViewCamera->CameraMechanic().Distance();
    startZoomFingerDistance = lastZoomFingerDistance =
        glm::distance(touches[0].StartPosition, touches[1].StartPosition);
}

/// By the ratio of the fingers' distances, so that fingers spread to four times their distance and closed
/// to a quarter of it cancel out.
void Controller::ZoomStep() {
    const float gap = FingersDistance();
    const float last = std::exchange(lastZoomFingerDistance, gap);
    if (gap > 0 && last > 0 && gap != last) ZoomBy(ZoomReferenceGapCm * std::log(gap / last));
}

void Controller::ZoomBy(float travel) {
    OrbitViewCameraMechanic& mechanic = orbitViewCamera->CameraMechanic();
    const Vec3 target = orbitViewCamera->Target();
    const Vec3 eye = orbitViewCamera->Controller()->LogicalPosition();
    // A zoom goes on along its line for as long as nothing else, a turn, a pan or a flight, moved the camera.
    // Its reach is kept rather than measured again, so that the same travel in and out comes back exactly.
    const float slack = 1e-4f * std::max(1.0f, glm::distance(eye, target));
    if (!(glm::distance(target, pushedTarget) <= slack && glm::distance(eye, zoomedEye) <= slack)) {
        targetPush = 0;
        pushDirection = glm::normalize(target - eye);
        const ZoomTrack::Place now{mechanic.Distance(), 0};
        zoomTrack = {.minDistance = mechanic.MinDistance(),
                     .maxDistance = mechanic.MaxDistance(),
                     .perCm = zoomDistanceDependentMult,
                     .limitMult = zoomLimitMoveSpeedMult,
                     .speed = movementSpeed};
        // A camera that a turn took too near may still go back, but no nearer.
        zoomTrack.wall = -now.distance + std::max(Room(eye, pushDirection), 0.0f);
        // Out, no farther than the greatest distance, nor than the limits of the scene allow.
        zoomTrack.farWall = std::max(-now.distance - BackRoom(eye, pushDirection),
                                     -std::max(now.distance, mechanic.MaxDistance()));
        zoomReach = zoomTrack.Reach(now);
    }
    // Travel against either end is dropped, not kept for the way back.
    zoomReach = Clamp(zoomReach + travel, std::min(zoomTrack.FarthestReach(), zoomReach),
                      std::max(zoomTrack.NearestReach(), zoomReach));
    const ZoomTrack::Place next = zoomTrack.At(zoomReach);
    orbitViewCamera->SteerTarget(target + pushDirection * (next.push - targetPush));
    if (next.distance != mechanic.Distance()) mechanic.SetDistance(next.distance);
    targetPush = next.push;
    pushedTarget = orbitViewCamera->Target();
    zoomedEye = orbitViewCamera->Controller()->LogicalPosition();
}

/// How far the camera may go back along its view before the limits of the scene stop it.
float Controller::BackRoom(Vec3 eye, Vec3 forward) {
    const auto* limits = dynamic_cast<const ExhibitLimits*>(CameraLimits::Instance.Get());
    const std::optional<Bounds> box = limits ? limits->Box() : std::nullopt;
    if (!box) return INFINITY;
    // The farther root of |eye - forward x room - middle| = farthest.
    const Vec3 away = eye - box->Center();
    const float along = glm::dot(away, forward);
    const float square = along * along - glm::dot(away, away) + limits->Farthest() * limits->Farthest();
    return square > 0 ? std::max(along + std::sqrt(square), 0.0f) : 0;
}

/// How far the camera may come along its view: short of the exhibit's surface, and not so far that the middle
/// of the exhibit leaves the view, which would be past it when the exhibit is off the middle of the screen.
float Controller::Room(Vec3 eye, Vec3 forward) {
    if (!weaponFolder) weaponFolder = Scenes::Find(WeaponSceneLocation);
    if (!weaponFolder) return INFINITY;
    const auto* limits = dynamic_cast<const ExhibitLimits*>(CameraLimits::Instance.Get());
    const float clearance =
        limits ? limits->Clearance() : SurfaceClearance * orbitViewCamera->CameraMechanic().MinDistance();
    float room =
        (limits ? limits->DistanceAlong({eye, forward}) : DistanceAlong({eye, forward}, *weaponFolder)) -
        clearance;
    // Where the view's line meets the exhibit, that is what is zoomed into, and the exhibit stays in view.
    if (room < INFINITY) return room;
    if (const std::optional<Bounds> shown = ShownBounds(*weaponFolder)) {
        const Vec3 toMiddle = shown->Center() - eye;
        const float depth = glm::dot(toMiddle, forward);
        const float aside = glm::length(toMiddle - forward * depth);
        const float halfHeight = std::tan(glm::radians(camera->fieldOfView / 2));
        const float halfView = std::min(halfHeight, halfHeight * Screen::Width() / Screen::Height());
        // Past the exhibit, not so far that its middle leaves the view, or else as far as the target, which
        // the scene's limits keep by the exhibit's surface.
        const float keep = depth - aside / (MiddleInView * halfView);
        const float toTarget = limits ? glm::distance(eye, orbitViewCamera->Target()) - clearance : 0;
        room = std::max({keep, toTarget, 0.0f});
    }
    return room;
}

}  // namespace Zarn
