#pragma once

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "framework/di/pimo_behaviour_inject.h"
#include "framework/input/input_system.h"
#include "product/assembly_game/basic_action.h"

namespace Halvane {
class CameraManager;
}

namespace Zarn {

/// Turns taps and clicks on the scene into ClickAction calls. A click acts on its press, a touch on its
/// release, unless it was long or travelled.
class RayCastController final : public PimoBehaviourInject,
                                public Mouse::EventTarget,
                                public Touches::EventTarget {
public:
    static void Describe(Class<RayCastController>& c);

    /// What a tap at that screen point means: the game's current step when a finger's tolerance reaches it,
    /// or else what lies under the point. May be null.
    RayCastable* Pick(Vec2 point);

    void HandleEvent(Mouse::Event& ev) override;
    void HandleEvent(Touches::Event& ev) override;

private:
    struct TouchData {
        Vec2 downPos{0};
        int fingerId = -1;
        std::optional<Vec2> upPos;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnGui() override;

    Camera* PickingCamera() const;
    RayCastable* HitAt(const Camera& camera, Vec2 point);
    void BeginTouch(const Touch& touch);
    void EndTouch(const Touch& touch);

    void TracePress(Vec2 point, int fingerId);
    std::string TraceText(Vec2 point);

    std::shared_ptr<InputSystem> inputSystem;
    std::shared_ptr<CameraManager> cameraManager;

    /// How far the tolerance reaches up, down, left and right.
    float traceHintSizeCm = 0.15f;
    // A limit of 0 is none.
    float maxTimeForAccept = 0.7f;
    float maxFingerMoveForAcceptCm = 1;
    bool debugDraw = false;

    Vec2 pressPosition{0};
    double pressTime = 0;
    int nFingerId = -1;
    Ref<RayCastable> raycastableForDownEvent;
    std::vector<RaycastHit> hits;

    Vec2 mousePos{0};
    std::optional<TouchData> lastTouch;
    std::string downDebugTraceText;
    std::string upDebugTraceText;
};

}  // namespace Zarn
