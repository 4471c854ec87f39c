#pragma once

#include "engine/render/camera.h"
#include "framework/cameras/camera_manager.h"
#include "scripts/nodes/injection_bridge.h"

namespace Zarn {

class NodraAct_OrbitViewCameraSetTarget final : public GraphNode {
public:
    void SetTarget(Ref<SceneObject> camera, Vec3 target);
};

class NodraAct_CameraTeleport final : public GraphNode {
public:
    void In(Ref<SceneObject> camera, Vec3 position, Quat rotation);

    /// Whether the last call was given a camera.
    bool Success() const { return success; }

private:
    bool success = false;
};

class CameraManagerNode : public NodraLogicInject {
public:
    static void Describe(Class<CameraManagerNode>& c);

protected:
    /// Empty, after an error, when there is none.
    Ref<HalvaneCamera> ActiveCamera() const;

    std::shared_ptr<CameraManager> cameraManager;
};

class NodraAct_HalvaneCameraInitializer final : public CameraManagerNode {
public:
    /// Fills an empty `camera` with the object of the registered camera of that name.
    void In(Ref<SceneObject>& camera, std::string_view cameraName);
};

class NodraAct_GetActiveCamera final : public CameraManagerNode {
public:
    Ref<SceneObject> In();
};

class NodraAct_GetActiveCameraComponent final : public CameraManagerNode {
public:
    Ref<Camera> In();
};

}  // namespace Zarn
