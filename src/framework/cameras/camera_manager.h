#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/reflect/class.h"
#include "framework/prelude.h"

namespace Tovra {
class Camera;
}

namespace Halvane {

/// One way of looking at the scene.
class HalvaneCamera : public virtual Entity {
public:
    virtual const std::string& Name() const = 0;
    /// The pose that is shown, after smoothing.
    virtual Vec3 Position() const = 0;
    virtual Quat Rotation() const = 0;

    virtual bool Active() const = 0;
    /// Goes through the manager, so that at most one camera is active.
    virtual void SetActive(bool value) = 0;

    virtual void Teleport(Vec3 position, Quat rotation) = 0;

    /// The first on its object or below, inactive ones included; null when there is none.
    virtual Entity* FindComponent(const Type& type) const = 0;
    template <class T>
    T* FindComponent() const {
        return dynamic_cast<T*>(FindComponent(TypeOf<T>()));
    }

    Event<HalvaneCamera&> PreCull;
    Event<HalvaneCamera&> PreRender;
    Event<HalvaneCamera&> PostRender;
    Event<HalvaneCamera&> ActiveChanged;
};

/// The cameras of the open scene, and the one that shows it.
class CameraManager : public virtual Entity {
public:
    /// Null when there is none, as during a camera flight.
    virtual HalvaneCamera* ActiveCamera() const = 0;
    virtual void SetActiveCamera(HalvaneCamera* camera) = 0;

    virtual const std::vector<Ref<HalvaneCamera>>& Cameras() const = 0;
    virtual void RegisterCamera(HalvaneCamera& camera) = 0;
    /// These two leave the active camera as it is.
    virtual void UnregisterCamera(HalvaneCamera& camera) = 0;
    virtual void UnregisterAllCameras() = 0;

    /// Activates `camera`; with `setSamePosition`, at the pose that the one before showed.
    void Switch(HalvaneCamera* camera, bool setSamePosition);
    /// Null when no registered camera has exactly that name.
    HalvaneCamera* FindCameraByName(std::string_view camName) const;
    /// What shows the scene: the active camera's, or else the engine's main one. Null when there is neither.
    Camera* ViewCamera() const;

    /// Relayed from every registered camera.
    Event<HalvaneCamera&> OnPreCull;
    Event<HalvaneCamera&> OnPreRender;
    Event<HalvaneCamera&> OnPostRender;
};

class CameraManagerImplementation final : public CameraManager {
public:
    HalvaneCamera* ActiveCamera() const override { return activeCamera.Get(); }
    void SetActiveCamera(HalvaneCamera* camera) override;
    const std::vector<Ref<HalvaneCamera>>& Cameras() const override { return cameras; }
    void RegisterCamera(HalvaneCamera& camera) override;
    void UnregisterCamera(HalvaneCamera& camera) override;
    void UnregisterAllCameras() override { cameras.clear(); }

private:
    void RelayPreCull(HalvaneCamera& camera) { OnPreCull.Raise(camera); }
    void RelayPreRender(HalvaneCamera& camera) { OnPreRender.Raise(camera); }
    void RelayPostRender(HalvaneCamera& camera) { OnPostRender.Raise(camera); }

    Ref<HalvaneCamera> activeCamera;
    std::vector<Ref<HalvaneCamera>> cameras;
};

}  // namespace Halvane
