#pragma once

#include "framework/cameras/action_cameras.h"
#include "framework/cameras/character_motor.h"
#include "framework/cameras/interactive_mechanics.h"
#include "framework/cameras/super_sphere.h"

namespace Halvane {

/// The base of the first-person cameras. It has a super sphere exactly when it carries SuperSphereSettings.
class InteractiveCamera : public ActionsLockableCamera {
public:
    static void Describe(Class<InteractiveCamera>& c);

protected:
    void OnControllerCreated() override;
    void OnUpdate() override;

    /// Hands it the chain and tells it of teleports.
    void Attach(InteractiveCameraMechanic& mechanic);

private:
    std::shared_ptr<SuperSphere> superSphere;
    bool enableSuperSphere = false;
};

class FlyCamera final : public InteractiveCamera {
public:
    static void Describe(Class<FlyCamera>& c);

    FlyCameraMechanic& CameraMechanic() const { return *cameraMechanic; }

private:
    void OnControllerCreated() override;
    void UpdateActionsSubscription() override;

    std::shared_ptr<FlyCameraMechanic> cameraMechanic;
};

/// Needs a CharacterController on its object.
class WalkCamera final : public InteractiveCamera {
public:
    static void Describe(Class<WalkCamera>& c);

    WalkCameraMechanic& CameraMechanic() const { return *cameraMechanic; }

private:
    void OverrideCharacterController(InjectContext& context);
    std::shared_ptr<TransformController> CreateController() override;
    void OnControllerCreated() override;
    void UpdateActionsSubscription() override;
    void OnUpdate() override;

    Ref<CharacterController> character;
    std::shared_ptr<WalkCameraMechanic> cameraMechanic;
    std::shared_ptr<CharacterMotorControllerFilter> characterMotorControllerFilter;
};

}  // namespace Halvane
