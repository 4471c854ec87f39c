#pragma once

#include "framework/di/pimo_behaviour_inject.h"
#include "product/prelude.h"

namespace Halvane {
class CameraManager;
}

namespace Zarn {

/// Shows and hides the labels of the parts. They start hidden.
class FloatingTextManager final : public Component {
public:
    static void Describe(Class<FloatingTextManager>& c);

    static inline Ref<FloatingTextManager> Instance;

    void SwitchText();
    /// The object named "WorldSpaceCanvas"; may be null.
    SceneObject* WorldCanvas() const { return worldCanvas.Get(); }

    // Paths of templates.
    std::string FloatingTextPrefab;
    std::string SceneInfoMarkersPrefab = "templates/marker_labels.tovra";

private:
    void OnCreate() override;

    Ref<SceneObject> worldCanvas;
    Ref<SceneObject> SceneInfoMarkersInstance;
};

/// A label on the world canvas that follows an object.
class FloatingDetailText final : public Component {
public:
    void Init(SceneObject& reference, const std::string& text);
    void DestroyMe();

private:
    Ref<SceneObject> SpawnedObject;
};

/// Keeps a floating label above its source as the camera sees it, with the text on the side of the camera.
class DetailsPositionHelper final : public PimoBehaviourInject {
public:
    static void Describe(Class<DetailsPositionHelper>& c);

    Ref<SceneObject> Source;

private:
    void OnUpdate() override;

    std::shared_ptr<CameraManager> cameraManager;
    Vec3 DeltaPos{0, 0.5f, 0};
    Ref<SceneObject> LeftText;
    Ref<SceneObject> RightText;
};

}  // namespace Zarn
