#pragma once

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "framework/info_markers/info_markers_manager.h"
#include "framework/info_markers/part_dot.h"

namespace Halvane {

class CameraManager;

/// The label of one marker, on the root of a label template. Its child "UI", anchored at the bottom left,
/// moves under the text canvas and from there follows this object's activity and life.
class InfoMarkerSceneImpl final : public PimoBehaviourInject {
public:
    static void Describe(Class<InfoMarkerSceneImpl>& c);

    void Initialize(InfoMarker& marker, Canvas& textCanvas);
    /// Empty once the marker is gone.
    const Ref<InfoMarker>& Marker() const { return infoMarker; }

    /// Puts the label where the camera sees its marker, and hides it while that is behind the camera. The dot
    /// of a marker with a part stands on a point of the part that the camera sees, where `room` leaves it
    /// free, and keeps to that point while it stays so; while there is none the label waits hidden. A dot
    /// shown is added to `room`.
    void ProcessUpdate(const Camera& cameraComponent, SurfaceSight& sight, DotRoom& room);
    /// The label's interface, with its dot in the middle; empty before it is initialized.
    const Ref<UiRect>& Ui() const { return uiStagentFramelet; }

    Event<InfoMarker&> OnContextButtonClick;

private:
    void OnEnable() override { ShowUi(true); }
    void OnDisable() override { ShowUi(false); }
    void OnDestroy() override;

    void TakeUi(Canvas& textCanvas);
    void ShowCaptions();
    void ShowUi(bool shown);
    void FollowMarker() { Object().SetPosition(infoMarker->Position()); }
    void OnButtonClick();

    Vec2 deltaScreenPos{0};       ///< Pixels.
    Vec3 deltaWorldScreenPos{0};  ///< Added to the marker's position.
    // Below "UI". An empty path means that the label has no such part.
    std::string captionTextLocalPath;
    std::string shortCaptionTextLocalPath = "Root/Button/Text";
    std::string captionImageLocalPath = "Root/Button/Image";

    void Place(Vec2 seen);

    Ref<InfoMarker> infoMarker;
    /// Where on its part the dot stands, in the part's own space.
    std::optional<Vec3> dotOnPart;
    Ref<UiRect> uiStagentFramelet;
    Ref<UiRect> canvasFramelet;
};

/// Keeps a label on the screen for each marker that is shown. Labels are built on first need, and reused.
class InfoMarkersSceneManager final : public PimoBehaviourInject {
public:
    /// Asked while the current camera is missing or inactive, as during a flight.
    static inline Hook<Camera*()> FallbackCamera;

    static void Describe(Class<InfoMarkersSceneManager>& c);

    Camera* ActiveCameraComponent() const;
    /// The labels built so far, shown or not.
    const std::vector<Ref<InfoMarkerSceneImpl>>& Labels() const { return labels; }

private:
    void OnEnable() override;
    void OnDisable() override { infoMarkersManager->OnActiveMarkersChanged.Unsubscribe(this); }
    void OnLateUpdate() override;

    void UpdateMarkers();
    void BuildLabel(InfoMarker& marker);
    void OnLabelClick(InfoMarker& marker);

    std::shared_ptr<InfoMarkersManager> infoMarkersManager;
    std::shared_ptr<CameraManager> cameraManager;
    Ref<SceneObject> templatesFolder;  ///< Optional: a child for each type that has its own template.
    Ref<SceneObject> defaultMarkerTemplate;
    Ref<SceneObject> sceneObjects;  ///< Where the labels go.
    Ref<Canvas> infoMarkersTextCanvas;

    bool shouldUpdateMarkers = false;
    std::vector<Ref<InfoMarkerSceneImpl>> labels;
    SurfaceSight sight;
    DotRoom room;  ///< Kept so that its lists' room is reused.
};

}  // namespace Halvane
