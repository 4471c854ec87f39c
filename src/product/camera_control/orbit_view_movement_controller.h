#pragma once

#include "framework/cameras/orbit_view_camera.h"
#include "framework/input/cursor_locker.h"
#include "framework/input/touch_filters.h"
#include "product/camera_control/orbit_gestures.h"

namespace Zarn {

/// Steers the orbit camera on its object: one finger turns the view, two pan or zoom it. Turning goes through
/// the camera's actions, and so needs the cursor lock: the controller holds it while it turns, whichever of
/// the fingers turns. Panning and zooming do not need it. A mouse pans it too, with the right or the middle
/// button, and the wheel zooms it as a pinch does.
class OrbitViewMovementController final : public PimoBehaviourInject,
                                          public Touches::EventTarget,
                                          public Mouse::EventTarget,
                                          public GestureThresholds {
public:
    static void Describe(Class<OrbitViewMovementController>& c);

    void HandleEvent(Touches::Event& ev) override;
    void HandleEvent(Mouse::Event& ev) override;

    /// Actions that move the target along the forward and the right axis of the object's first child.
    void MoveVertical(float value) { MoveTarget(RotationCheck->Forward() * value); }
    void MoveHorizontal(float value) { MoveTarget(RotationCheck->Right() * value); }

    CameraControlMode ControlMode() const { return controlMode; }
    void SetControlMode(CameraControlMode mode);

    /// A marker that follows the target, made on first use from the resource "OrbitViewTarget"; null without
    /// one.
    SceneObject* TargetObject();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void OnHookedTouch(Touches::Event& ev);
    /// Gives whether the touch belongs to a gesture.
    bool Record(const Touch& touch);
    void Advance();
    void ChooseMode();
    void SwitchWithFingers(CameraControlMode mode, size_t count);

    void RotationStep();
    void InvokeAction(const std::string& name, float value);
    void StartPan(Vec2 grip);
    float GripDepth();
    void PanStep(Vec2 grip);
    void EndMousePan();
    void StartZoom();
    void ZoomStep();
    /// Spreading fingers bring the camera nearer and closing ones take it back, by a travel in centimetres.
    void ZoomBy(float travel);
    float Room(Vec3 eye, Vec3 forward);
    float BackRoom(Vec3 eye, Vec3 forward);
    void MoveTarget(Vec3 direction);
    void HoldCursor(bool held);

    Vec2 FingersMiddle() const { return (touches[0].Position + touches[1].Position) / 2.0f; }
    float FingersDistance() const { return glm::distance(touches[0].Position, touches[1].Position); }

    std::shared_ptr<InputSystem> inputSystem;
    std::shared_ptr<ActionsManager> actionsManager;
    std::shared_ptr<CursorLocker> cursorLocker;
    Ref<OrbitViewCamera> orbitViewCamera;
    Ref<Camera> camera;
    Ref<SceneObject> RotationCheck;
    Ref<SceneObject> weaponFolder;
    Ref<SceneObject> targetObject;
    LowLevelTouchHook lowLevelTouchHook;

    float KeyboardSensivity = 1;
    float rotationSpeedPerCm = 12.5f;
    float movementSpeed = 1;
    std::string actionsReceiverTypeName = "Halvane.Cameras.OrbitViewCameraMechanicImplementation";
    std::string actionRotateLeftRightName = "RotateLeftRight";
    std::string actionRotateUpDownName = "RotateUpDown";
    /// Real seconds after a change of mode in which no other is chosen.
    float timeBetweenActionChangeAndAutodetect = 0.3f;
    /// Distance for each centimetre of pinch, halfway between the camera's limits.
    float zoomDistanceDependentMult = 8;
    /// Past the limits a pinch moves the target: this much slower going in, and this much faster going out.
    float zoomLimitMoveSpeedMult = 8;
    bool separateMoveAndZoom = true;
    /// The object whose parts a pan grips.
    std::string WeaponSceneLocation = "SceneRoot/Art/Weapon";

    CameraControlMode controlMode = CameraControlMode::Idle;
    double lastModeChangeTime = -INFINITY;
    /// In the order they landed. The first `usedTouches` of them drive the mode.
    std::vector<TouchParameters> touches;
    size_t usedTouches = 0;
    /// Whether the lifted finger that the hook saw last was one of `touches`.
    bool liftedOwnFinger = false;
    /// Whether the controller holds the cursor lock, which it does while it turns.
    bool holdsCursor = false;
    /// The mouse button whose drag pans, or none.
    Mouse::Button panButton = Mouse::Button::None;

    Vec2 startMoveMidPosition{0};
    Vec3 startMoveCameraTarget{0};
    float startMoveTargetDistance = 0;
    float startZoomDistance = 0;
    float startZoomFingerDistance = 0;
    float lastZoomFingerDistance = 0;
    /// The zoom under way: how far it has moved the target along `pushDirection` past the limits, to
    /// `pushedTarget`, with the camera at `zoomedEye`, and the whole way of the fingers, on `zoomTrack`.
    float targetPush = 0;
    Vec3 pushDirection{0};
    Vec3 pushedTarget{NAN};
    Vec3 zoomedEye{NAN};
    ZoomTrack zoomTrack;
    float zoomReach = 0;
};

}  // namespace Zarn
