#pragma once

#include "framework/cameras/action_cameras.h"
#include "framework/cameras/orbit_mechanic.h"

namespace Halvane {

/// Keeps the camera looking at the target, whatever the move.
class OrbitViewTransformFilter : public TransformControllerFilter {
public:
    virtual Vec3 Target() const = 0;
    virtual void SetTarget(Vec3 value) = 0;
};

class OrbitViewTransformFilterImpl final : public TransformControllerFilterImpl<OrbitViewTransformFilter> {
public:
    Vec3 Target() const override { return target; }
    void SetTarget(Vec3 value) override;
    void Move(Vec3 delta) override;
    /// The rotation is always the look at the target.
    void InstantTransform(Vec3 position, Quat rotation) override;

private:
    Quat Look() const { return LookRotation(target - LogicalPosition()); }

    Vec3 target{0};
};

/// Has the shown camera swing around the target instead of cutting across.
class OrbitViewSmoothInterpolator : public virtual SmoothInterpolator {
public:
    virtual Vec3 Target() const = 0;
    virtual void SetTarget(Vec3 value) = 0;
};

class OrbitViewSmoothInterpolatorImpl final : public SmoothInterpolatorDefaultImpl,
                                              public OrbitViewSmoothInterpolator {
public:
    Vec3 Target() const override { return target; }
    void SetTarget(Vec3 value) override { target = value; }
    Quat Interpolate(const TransformController& controller, Vec3& position) const override;

private:
    Vec3 target{0};
};

class OrbitViewHalvaneCamera : public virtual HalvaneCamera {
public:
    virtual Vec3 Target() const = 0;
    virtual void SetTarget(Vec3 value) = 0;
    virtual const std::optional<OrbitViewExternalSettings>& ExternalSettings() const = 0;
    virtual void SetExternalSettings(std::optional<OrbitViewExternalSettings> value) = 0;
    virtual void SetDistance(float distance) = 0;
};

/// The camera of the exhibits: it circles a target and always looks at it.
class OrbitViewCamera : public ActionsLockableCamera, public OrbitViewHalvaneCamera {
public:
    static void Describe(Class<OrbitViewCamera>& c);

    /// Throws until the camera has been injected.
    OrbitViewCameraMechanic& CameraMechanic() const { return *Ref<OrbitViewCameraMechanic>(cameraMechanic); }

    Vec3 Target() const override { return CameraMechanic().Target(); }
    void SetTarget(Vec3 value) override;
    /// Moves the target, and the camera with it, as the visitor steers it: not at all where the scene's
    /// limits would stop the camera. Gives whether it moved.
    bool SteerTarget(Vec3 value);
    const std::optional<OrbitViewExternalSettings>& ExternalSettings() const override {
        return CameraMechanic().ExternalSettings();
    }
    void SetExternalSettings(std::optional<OrbitViewExternalSettings> value) override {
        CameraMechanic().SetExternalSettings(value);
    }
    void SetDistance(float distance) override { CameraMechanic().SetDistance(distance); }
    void RotateLeftRight(float value) { CameraMechanic().RotateLeftRight(value); }

protected:
    /// Whether a steered target is kept where the scene's limits allow one, on what the camera shows.
    virtual bool AimsAtSubject() const { return true; }

private:
    std::shared_ptr<TransformController> CreateController() override;
    void OnControllerCreated() override;
    void UpdateActionsSubscription() override { SubscribeUnsubscribeActions({cameraMechanic.get()}); }

    std::shared_ptr<OrbitViewCameraMechanic> cameraMechanic;
    std::shared_ptr<OrbitViewSmoothInterpolator> orbitViewSmoothInterpolator;
    std::shared_ptr<OrbitViewTransformFilter> transformFilter;
};

/// An orbit camera whose target lies just before its lens, so that it turns on the spot. Give it a
/// `minDistance` of 0.01.
class PanoramicCamera final : public OrbitViewCamera {
private:
    void OnCreate() override;
    bool AimsAtSubject() const override { return false; }
};

class PanoramicCameraMechanic final : public OrbitViewCameraMechanicImplementation {
public:
    /// Turns the camera and leaves it where it is.
    void SetTarget(Vec3 value) override;
};

/// An orbit camera whose mechanic is a registration of its own.
class AssemblyCamera final : public OrbitViewCamera {};
class AssemblyCameraMechanic final : public OrbitViewCameraMechanicImplementation {};

}  // namespace Halvane
