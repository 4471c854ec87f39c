#pragma once

#include "engine/scene/behaviour.h"
#include "framework/cameras/transform_controller.h"

namespace Halvane {

/// Where the cameras of a scene may be, whatever moves them: the scene puts one on its objects, and without
/// one they go anywhere. Every camera's chain asks it (see LimitedTransformFilter), so an input, a gesture or
/// a flight need not check for itself. A move that a limit stops is dropped, never saved up.
class CameraLimits : public Behaviour {
public:
    /// The limits of the scene that runs now; empty without any.
    static inline Ref<CameraLimits> Instance;

    /// Whether a camera at `from` may go to `to`, with its view along `rotation` afterwards. A move that
    /// leaves the camera no worse off than it was, nearer the subject from too far, say, is always allowed.
    virtual bool Allows(Vec3 from, Vec3 to, Quat rotation) const = 0;
    /// The nearest place to `wanted` where a camera may be, for a camera put somewhere at once.
    virtual Vec3 Place(Vec3 wanted) const = 0;
    /// The nearest point to `wanted` that a camera which keeps looking at one may aim at.
    virtual Vec3 Aim(Vec3 wanted) const = 0;

protected:
    void OnEnable() override { Instance = this; }
    void OnDisable() override {
        if (Instance.Get() == this) Instance = {};
    }
};

/// Just above the end of every camera's chain: keeps the camera where the scene's limits allow. A camera that
/// keeps looking at a point tells it which, so that a move is judged by the view that follows it.
class LimitedTransformFilter final : public TransformControllerFilterImpl<> {
public:
    void Move(Vec3 delta) override;
    void InstantTransform(Vec3 position, Quat rotation) override;

    void SetAim(std::optional<Vec3> value) { aim = value; }

private:
    std::optional<Vec3> aim;
};

}  // namespace Halvane
