#pragma once

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "framework/cameras/camera_manager.h"
#include "framework/cameras/camera_settings.h"

namespace Halvane {

/// Shortens a camera's clip planes as it comes close to geometry, and restores them as it leaves.
class SuperSphere : public virtual Entity {
public:
    virtual void SetCamera(HalvaneCamera& value) = 0;
    virtual void Update() = 0;
};

class SuperSphereImpl final : public SuperSphere {
public:
    struct Settings final : CameraSettings {
        static void Describe(Class<Settings>& c);

        float sphereRadius = 5;
        /// The depth of the shell around the sphere in which the planes blend.
        float sphereBufferZone = 2;
        float nearClipPlaneWhenCollides = 0.1f;
        float farClipPlaneWhenCollides = 1000;
        LayerMask ignoredLayers = 0;
    };

    static void Describe(Class<SuperSphereImpl>& c);

    void SetCamera(HalvaneCamera& value) override;
    void Update() override;

private:
    /// 0 with nothing in reach, 1 with something inside the sphere.
    float PenetrationFactor();

    std::shared_ptr<Settings> settings;
    Ref<HalvaneCamera> halvaneCamera;
    Ref<Camera> camera;
    LayerMask superSphereCastMask = AllLayers;
    std::vector<Collider*> nearby;
    /// The camera's own planes, while they are overridden.
    float nearClipPlane = 0;
    float farClipPlane = 0;
    bool planesOverrided = false;
};

struct SuperSphereSettings final : CameraSettingsHolderOf<SuperSphereImpl::Settings> {
    static void Describe(Class<SuperSphereSettings>& c);
};

}  // namespace Halvane
