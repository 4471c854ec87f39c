#pragma once

#include "framework/cameras/camera_manager.h"
#include "framework/di/pimo_behaviour_inject.h"
#include "product/prelude.h"

namespace Halvane {
class OrbitViewCamera;
}

namespace Zarn {

/// Flies the view to a chosen pose. For the flight a movement camera stands in for the orbit or fly camera,
/// which takes over again at the goal.
class CameraAnchorController : public PimoBehaviourInject {
public:
    static void Describe(Class<CameraAnchorController>& c);

    static inline Ref<CameraAnchorController> Instance;

    /// Ignored during a flight.
    void SetPosition(Vec3 targetPosition, Vec3 targetLookPosition);
    /// Between orbit and fly camera. True when the orbit camera is the one afterwards.
    bool SwitchCameras();

    bool isMoving() const { return moving; }
    /// False holds a flight where it is, and true lets it go on.
    void SetIsMoving(bool value) { moving = value; }
    /// Seconds that the current or last flight takes.
    float currentAnimationTime() const { return duration; }
    void SetCurrentAnimationTime(float seconds) { duration = seconds; }
    /// During a flight, whether it began with the orbit camera.
    bool IsOrbitActive() const;
    Vec3 CurrentCameraPosition() const;
    Quat CurrentCameraRotation() const;

    /// For callers that animate the movement camera themselves: once both have reported, the view goes back.
    void EndMovement();
    void EndRotation() { EndMovement(); }

    Event<bool> OnCameraSwitch;
    Event<> OnStartMoving;
    Event<> OnStopMoving;

    /// Asks the orbit/fly switch to turn itself on, which clears it.
    bool ShouldSwitch = false;
    float MovementTimeScale = 1;

protected:
    virtual void CheckForFullStop();

private:
    void OnCreate() override;
    void OnStart() override { StartRoutine(FindCameras()); }
    void OnLateUpdate() override;

    Routine FindCameras();
    void StartMovement();
    void HideCurrentHalvaneCamera();
    void StopMovement();
    void SetTargetForOrbit();
    void SetTargetForFly();

    std::shared_ptr<CameraManager> cameraManager;
    /// Inactive except during flights.
    Ref<SceneObject> MovementCamera;

    Ref<OrbitViewCamera> orbitCamera;
    Ref<HalvaneCamera> flyCamera;
    Ref<HalvaneCamera> oldCamera;

    Vec3 CameraMovementStartPosition{0};
    Vec3 CameraMovementTargetPosition{0};
    Vec3 CameraMovementTargetLookPosition{0};
    Quat startRotation;
    Quat targetRotation;
    bool moving = false;
    float duration = 0;
    float timePases = 0;
    int moveState = 0;
};

}  // namespace Zarn
