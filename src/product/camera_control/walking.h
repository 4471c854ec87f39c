#pragma once

#include "engine/ui/controls/toggle.h"
#include "framework/actions/actions_manager.h"
#include "framework/app_states/application_fsm.h"
#include "framework/cameras/interactive_cameras.h"
#include "framework/cameras/tovra_camera.h"
#include "product/camera_control/exhibit_framing.h"
#include "product/prelude.h"

namespace Zarn {

/// Gives the walk camera the exhibit's stage: a floor at the exhibit's foot, which shows with the exhibit's
/// shadow on it, a fence round it, and the exhibit as a pillar that cannot be walked through. Each time the
/// walk begins, the walker steps onto the floor where the view was, outside the exhibit and inside the fence,
/// and faces the exhibit.
class WalkingStage final : public FSMStateHook<ApplicationStates::Navigation::Walk> {
public:
    static void Describe(Class<WalkingStage>& c);

    /// Its meshes give the floor's height and the pillar. Set it before the scene starts.
    Ref<SceneObject> exhibit;
    /// Carries the walk camera and its CharacterController, which is fitted to `eyeHeight`.
    Ref<SceneObject> walker;
    /// Of the fence, round the origin, in world units.
    float radius = 16;
    /// Of the walker's eyes above the floor.
    float eyeHeight = 2;
    /// From the floor down to the exhibit's lowest point, as a share of the exhibit's size; the shadow's gap.
    float gap = 0.06f;
    /// How far from the exhibit a walker keeps, as a share of the exhibit's greatest width.
    float standOff = 0.3f;

    /// The stage of the scene that walks now, or of the last one.
    static inline Ref<WalkingStage> Instance;

    /// Where a walk that began at `from` starts, and the point that it looks at: on the side of `from`, as
    /// far from the exhibit as it takes to see the whole of it clear of the controls, and never nearer than
    /// the standing distance. From straight above, in front.
    CameraView StandingView(Vec3 from) const;
    float FloorHeight() const { return floor; }
    bool Walking() const { return walking; }

private:
    void AppStateActivated(ApplicationStates::Navigation::Walk&) override { Stand(true); }
    void AppStateDeactivated(ApplicationStates::Navigation::Walk&) override { Stand(false); }
    void OnStart() override;
    void OnLateUpdate() override;

    /// The walls stand only during a walk, so that they stop no ray and no flight at other times.
    void Stand(bool walking);
    void FitPillar();
    SceneObject& AddBox(const char* name, Vec3 center, Vec3 size, Quat rotation = Quat(1, 0, 0, 0));

    Bounds pillar;
    Ref<SceneObject> pillarBox;
    float floor = 0;
    float exhibitMiddle = 0;
    bool placeWalker = false;
    bool walking = false;
};

/// Moves the active fly or walk camera by the keys and the wheel whenever they are used, with no button held:
/// unlike looking around, which needs the cursor lock. Bind the keys' axes to its actions.
class FreeCameraKeys final : public PimoBehaviourInject {
public:
    static void Describe(Class<FreeCameraKeys>& c);

    void MoveForwardBack(float value);
    void MoveLeftRight(float value);
    void MoveUpDown(float value);
    /// From the wheel's axis: a notch moves forward or back by `notchDistance`.
    void Dolly(float value);

private:
    void OnEnable() override;
    void OnDisable() override;
    InteractiveCameraMechanic* Mechanic() const;

    std::shared_ptr<ActionsManager> actionsManager;
    std::shared_ptr<CameraManager> cameraManager;
    float notchDistance = 0.5f;
};

/// A toggle that is on exactly while the scene is in the orbit view, and that brings the orbit camera back,
/// by a flight from wherever the view is, when the visitor switches it on. Put it in a toggle group with the
/// toggles of the other modes, which forbids switching it off by hand.
class OrbitViewToggle final : public FSMStateHook<ApplicationStates::OrbitView> {
public:
    static void Describe(Class<OrbitViewToggle>& c);

    /// Waits for a flight to end.
    void Return();

private:
    void AppStateActivated(ApplicationStates::OrbitView&) override { Show(true); }
    void AppStateDeactivated(ApplicationStates::OrbitView&) override { Show(false); }
    void OnStart() override;
    void OnValueChanged(bool isOn);
    void Show(bool isOn);
    Routine ReturnAfterFlight();

    std::shared_ptr<CameraManager> cameraManager;
    /// The orbit camera's object.
    Ref<SceneObject> camera;
    Ref<Toggle> toggle;
    bool showing = false;
};

}  // namespace Zarn
