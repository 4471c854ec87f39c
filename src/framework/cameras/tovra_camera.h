#pragma once

#include "engine/render/camera.h"
#include "framework/cameras/camera_manager.h"
#include "framework/cameras/smoothing.h"
#include "framework/di/pimo_behaviour_inject.h"

namespace Halvane {

class LimitedTransformFilter;

/// A camera on a scene object, with an engine camera somewhere below it. It moves only through its chain of
/// transform controllers, and is smoothed exactly when it carries SmoothFilterSettings.
class TovraCamera : public PimoBehaviourInject, public virtual HalvaneCamera {
public:
    static void Describe(Class<TovraCamera>& c);

    const std::string& Name() const override { return Object().Name(); }
    Vec3 Position() const override { return Controller()->RealPosition(); }
    Quat Rotation() const override { return Controller()->RealRotation(); }
    bool Active() const override { return Object().ActiveSelf(); }
    void SetActive(bool value) override;
    void Teleport(Vec3 position, Quat rotation) override;
    Entity* FindComponent(const Type& type) const override;
    using HalvaneCamera::FindComponent;

    /// The top of the chain. Throws until the camera has been injected.
    const std::shared_ptr<TransformController>& Controller() const;

    Event<Vec3, Quat> OnTeleport;

protected:
    virtual std::shared_ptr<TransformController> CreateRootController();
    /// A camera with a filter of its own puts it on top of this chain.
    virtual std::shared_ptr<TransformController> CreateController();
    /// The last step of injection: the chain is there, to be handed to a mechanic.
    virtual void OnControllerCreated() {}
    virtual void OnActiveChanged() { ActiveChanged.Raise(*this); }

    void OnStart() override;
    void OnUpdate() override;
    void OnEnable() override { OnActiveChanged(); }
    void OnDisable() override { OnActiveChanged(); }
    void OnDestroy() override;

    template <class Holder>
    bool HasSettings() const {
        return std::ranges::any_of(settingsValues, [](const auto& holder) {
            return dynamic_cast<Holder*>(holder.get()) != nullptr;
        });
    }

    std::shared_ptr<SmoothTransformController> smoothTransformController;
    /// Of the chain that CreateController builds, at its top.
    std::shared_ptr<LimitedTransformFilter> limitedFilter;

private:
    void OverrideInject(InjectContext& context);
    void InitTovraCamera(std::shared_ptr<SmoothInterpolator> smoothInterpolator);
    void BuildChain();

    Factory<TransformController> controllerFactory;
    Factory<TransformControllerFilter> controllerFilterFactory;
    std::shared_ptr<CameraManager> cameraManager;
    std::vector<std::shared_ptr<CameraSettingsHolder>> settingsValues;
    std::shared_ptr<TransformController> transformController;
    bool enableSmoothFilter = false;
};

/// Passes on the render hooks of the engine camera on its object.
class CameraEventsProxy final : public Behaviour {
public:
    Event<Camera&> OnPreCullEvent;
    Event<Camera&> OnPreRenderEvent;
    Event<Camera&> OnPostRenderEvent;

private:
    void OnCreate() override;
};

/// Registers the cameras on its object and below when the scene starts, and activates one of them.
class TovraCameraRegistrator final : public PimoBehaviourInject {
public:
    static void Describe(Class<TovraCameraRegistrator>& c);

private:
    void OnStart() override;
    void OnDestroy() override;

    /// The first camera when empty.
    Ref<TovraCamera> initialCamera;
    std::shared_ptr<CameraManager> cameraManager;
};

}  // namespace Halvane
