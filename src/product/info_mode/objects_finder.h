#pragma once

#include "engine/scene/scenes.h"
#include "product/prelude.h"

/// The objects that every weapon scene has in the same place. Null while one is missing or inactive.
namespace Zarn::ObjectsFinder {

inline SceneObject* FindWorldSpaceCanvas() { return Scenes::Find("WorldSpaceCanvas"); }
inline SceneObject* FindMovementCamera() { return Scenes::Find("SceneRoot/Cameras/Movement Camera/Camera"); }
inline SceneObject* FindXrayMovementObject() {
    return Scenes::Find("SceneRoot/Cameras/Movement Camera/CameraXRay");
}
inline SceneObject* FindFlyCameraObject() { return Scenes::Find("SceneRoot/Cameras/FlyCamera/Camera"); }
inline SceneObject* FindOrbitViewCameraObject() {
    return Scenes::Find("SceneRoot/Cameras/OrbitViewCamera/Camera");
}

}  // namespace Zarn::ObjectsFinder
