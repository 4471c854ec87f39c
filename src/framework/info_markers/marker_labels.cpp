/*
 * Keeps labels on the screen for markers and moves them every frame. The late update picks a
 * camera, drops labels whose marker is gone, brings the label set up to date if a change was
 * flagged, refills the shared room with the controls on screen, and then lets the live labels
 * place themselves. A label with a part adds its dot to that room, so labels earlier in the list
 * get their place first. A label's interface lives under the text canvas and not below the label,
 * which is why activity and destruction are passed on to it by hand.
 */
#include "framework/info_markers/marker_labels.h"

#include <algorithm>

#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/text.h"
#include "framework/cameras/camera_manager.h"
#include "framework/ui/helpers.h"
#include "framework/ui/relative_to_camera/elements.h"

namespace Halvane {
namespace {

using HelpersExtensions::Report;

// An empty path gives null without a lookup, so callers test the result and leave out what the
// template does not have.
template <class T>
T* PartAt(const UiRect& ui, const std::string& path, Report missing = Report::Silently) {
    return path.empty() ? nullptr : HelpersExtensions::GetComponent<T>(ui.Object(), path, missing);
}

}  // namespace

void InfoMarkerSceneImpl::Describe(Class<InfoMarkerSceneImpl>& c) {
    c.Field<&InfoMarkerSceneImpl::deltaScreenPos>("deltaScreenPos");
    c.Field<&InfoMarkerSceneImpl::deltaWorldScreenPos>("deltaWorldScreenPos");
    c.Field<&InfoMarkerSceneImpl::captionTextLocalPath>("captionTextLocalPath");
    c.Field<&InfoMarkerSceneImpl::shortCaptionTextLocalPath>("shortCaptionTextLocalPath");
    c.Field<&InfoMarkerSceneImpl::captionImageLocalPath>("captionImageLocalPath");
}

// May run again with another marker: the old subscription goes first, so that only the current
// marker moves this object.
void InfoMarkerSceneImpl::Initialize(InfoMarker& marker, Canvas& textCanvas) {
    if (infoMarker) infoMarker->OnPositionChanged.Unsubscribe(this);
    infoMarker = marker;
    marker.OnPositionChanged.Subscribe(this, &InfoMarkerSceneImpl::FollowMarker);
    FollowMarker();
    Object().SetName(Format("{0}-{1}", marker.Type(), marker.Caption()));

    canvasFramelet = textCanvas.Rectangle();
    // TakeUi moves "UI" out from under this object, so it is done once and the rectangle is kept
    // for later calls.
    if (!uiStagentFramelet) TakeUi(textCanvas);
    ShowCaptions();
}

void InfoMarkerSceneImpl::TakeUi(Canvas& textCanvas) {
    SceneObject& ui = *Ref<SceneObject>(Object().Find("UI"));
    uiStagentFramelet = ui.RequireComponent<UiRect>();
    ui.SetParent(&textCanvas.Object(), false);
    ui.SetName(Format("{0}_{1}:Text", infoMarker->Type(), infoMarker->Caption()));
    for (auto* element : ui.GetComponentsInChildren<ElementPimoBehaviorBase>()) {
        element->targetPosition = infoMarker->Position();
    }
    if (Button* button = PartAt<Button>(*uiStagentFramelet, "Root/Button")) {
        button->onClick.Subscribe(this, &InfoMarkerSceneImpl::OnButtonClick);
    }
}

// The short caption and the image take turns: with the short caption "A1" the text shows and the
// image is hidden, with an empty one it is the other way round.
void InfoMarkerSceneImpl::ShowCaptions() {
    const UiRect& ui = *uiStagentFramelet;
    const std::string& shortCaption = infoMarker->ShortCaption();
    if (Text* text = PartAt<Text>(ui, captionTextLocalPath, Report::AsError))
        text->SetText(infoMarker->Caption());
    if (Text* text = PartAt<Text>(ui, shortCaptionTextLocalPath)) {
        text->SetText(shortCaption);
        text->Object().SetActive(!shortCaption.empty());
    }
    if (Image* image = PartAt<Image>(ui, captionImageLocalPath))
        image->Object().SetActive(shortCaption.empty());
}

void InfoMarkerSceneImpl::ProcessUpdate(const Camera& cameraComponent, SurfaceSight& sight, DotRoom& room) {
    // Initialize sets both rectangles. Without the first there is nothing to move, without the
    // second no size to scale to.
    if (!uiStagentFramelet || !canvasFramelet) return;
    const SceneObject* part = infoMarker->Part();
    if (!part) {
        // A marker without a part needs no ray and does not claim room: its label may overlap
        // others and controls.
        const Vec3 seen = cameraComponent.WorldToScreenPoint(infoMarker->Position() + deltaWorldScreenPos);
        Place(Vec2(seen));
        return ShowUi(seen.z >= 0);
    }
    // The checks run from cheap to costly, so the ray is cast only for a point in front of the
    // camera whose place is free.
    const auto fits = [&](Vec3 world) {
        const Vec3 seen = cameraComponent.WorldToScreenPoint(world);
        return seen.z > 0 && room.Free(Vec2(seen)) && sight.SeenOn(cameraComponent, Vec2(seen), *part);
    };
    // The point kept from an earlier frame is tried first, which keeps the dot from jumping
    // between equally good places and saves the grid search. It is stored in the part's own space,
    // so it moves and turns with the part.
    if (!dotOnPart || !fits(TransformPoint(part->LocalToWorld(), *dotOnPart))) {
        // Cleared before the search, so that a search without result leaves the label hidden and
        // not on a stale point.
        dotOnPart.reset();
        if (const std::optional<Vec3> found = sight.FindDot(cameraComponent, *part, room))
            dotOnPart = TransformPoint(part->WorldToLocal(), *found);
    }
    ShowUi(dotOnPart.has_value());
    if (!dotOnPart) return;
    const Vec2 seen(cameraComponent.WorldToScreenPoint(TransformPoint(part->LocalToWorld(), *dotOnPart)));
    // Added only after the tests above. Were it there before, the dot would lie within the spacing
    // of itself and never count as free.
    room.dots.push_back(seen);
    Place(seen);
}

void InfoMarkerSceneImpl::Place(Vec2 seen) {
    // Turns screen pixels into canvas units by way of the fraction of the screen. On a 1920 by
    // 1080 screen with a canvas of 1280 by 720 and no offset, the point (960, 540) becomes (640,
    // 360).
    uiStagentFramelet->SetAnchoredPosition((seen + deltaScreenPos) / Screen::Size() * canvasFramelet->Size());
}

void InfoMarkerSceneImpl::ShowUi(bool shown) {
    // OnEnable and OnDisable can come before Initialize has taken the interface, hence the check.
    if (uiStagentFramelet) uiStagentFramelet->Object().SetActive(shown);
}

void InfoMarkerSceneImpl::OnDestroy() {
    // The interface is a child of the text canvas, so destroying this object alone would leave it
    // on the screen.
    if (uiStagentFramelet) uiStagentFramelet->Object().Destroy();
}

void InfoMarkerSceneImpl::OnButtonClick() {
    if (infoMarker) OnContextButtonClick.Raise(*infoMarker);
}

void InfoMarkersSceneManager::Describe(Class<InfoMarkersSceneManager>& c) {
    c.Inject<&InfoMarkersSceneManager::infoMarkersManager>("infoMarkersManager");
    c.Inject<&InfoMarkersSceneManager::cameraManager>("cameraManager");
    c.Field<&InfoMarkersSceneManager::templatesFolder>("templatesFolder");
    c.Field<&InfoMarkersSceneManager::defaultMarkerTemplate>("defaultMarkerTemplate");
    c.Field<&InfoMarkersSceneManager::sceneObjects>("sceneObjects");
    c.Field<&InfoMarkersSceneManager::infoMarkersTextCanvas>("infoMarkersTextCanvas");
}

Camera* InfoMarkersSceneManager::ActiveCameraComponent() const { return cameraManager->ViewCamera(); }

void InfoMarkersSceneManager::OnEnable() {
    // The handler only sets a flag, so several changes within a frame cost one pass in the late
    // update.
    infoMarkersManager->OnActiveMarkersChanged.Subscribe(
        this, [this](InfoMarkersManager&) { shouldUpdateMarkers = true; });
    // Markers that woke before this did.
    shouldUpdateMarkers = true;
}

void InfoMarkersSceneManager::OnLateUpdate() {
    const Camera* camera = ActiveCameraComponent();
    if (!camera || !camera->Object().ActiveInHierarchy()) camera = FallbackCamera.FirstAnswer();
    if (!camera) return;

    // A label without a marker destroys its object and leaves the list in the same step. This has
    // to come before UpdateMarkers, which dereferences the marker of each label left.
    std::erase_if(labels, [](const Ref<InfoMarkerSceneImpl>& label) {
        if (label && !label->Marker()) label->Object().Destroy();
        return !label || !label->Marker();
    });
    // The flag is cleared before the work, so a change raised during UpdateMarkers is kept for the
    // next frame. While there is no camera this line is not reached and the flag waits.
    if (std::exchange(shouldUpdateMarkers, false)) UpdateMarkers();

    // The dots keep off the controls of the other canvases, backdrops and shades aside.
    room.screen = Screen::Size();
    room.controls.clear();
    room.dots.clear();
    // The distances are given in canvas units and scaled to pixels: at a scale factor of 1.5 the
    // radius is 12 and the spacing 36.
    const float unit = infoMarkersTextCanvas ? infoMarkersTextCanvas->ScaleFactor() : 1;
    room.radius = 8 * unit;
    room.spacing = 24 * unit;
    for (const Graphic* graphic : Canvas::ShownOnScreen()) {
        // The labels' own interfaces are under the text canvas. Counted as controls, they would
        // block the very dots they carry.
        if (infoMarkersTextCanvas && graphic->Object().IsInside(infoMarkersTextCanvas->Object())) continue;
        const Rect rect = graphic->Rectangle().ScreenRect();
        if (!Canvas::IsBackdrop(rect)) room.controls.push_back(rect);
    }
    for (const auto& label : labels) {
        if (label->IsLive()) label->ProcessUpdate(*camera, sight, room);
    }
}

// Existing labels are switched on or off first, then missing ones are built. A label of an
// inactive marker stays in the list, so it is ready when the marker comes back.
void InfoMarkersSceneManager::UpdateMarkers() {
    for (const auto& label : labels)
        label->Object().SetActive(infoMarkersManager->IsMarkerActive(*label->Marker()));
    for (const Ref<InfoMarker>& marker :
         InfoMarkersManager::Markers(infoMarkersManager->ActiveInfoMarkers())) {
        // BuildLabel appends to the same list, so a marker that is listed twice still gets one
        // label.
        const bool hasLabel =
            std::ranges::any_of(labels, [&](const auto& label) { return label->Marker() == marker; });
        if (marker && !hasLabel) BuildLabel(*marker);
    }
}

void InfoMarkersSceneManager::BuildLabel(InfoMarker& marker) {
    // A marker with no type, or with a type that has no child in the folder, falls back to the
    // default template.
    SceneObject* own =
        templatesFolder && !marker.Type().empty() ? templatesFolder->Find(marker.Type()) : nullptr;
    SceneObject& model = own ? *own : *defaultMarkerTemplate;
    // Nothing is added to the list here, so the marker is tried again, and the error logged again,
    // at the next flagged update.
    if (!model.GetComponent<InfoMarkerSceneImpl>())
        return Log::Error("can't find InfoMarkerSceneImpl inside template");

    auto& label = model.Clone(sceneObjects.Get()).RequireComponent<InfoMarkerSceneImpl>();
    labels.push_back(label);
    // Runs before the activation below, so that a label cloned from an inactive template already
    // has its interface when OnEnable shows it.
    label.Initialize(marker, *infoMarkersTextCanvas);
    label.Object().SetActive(true);
    label.OnContextButtonClick.Subscribe(this, &InfoMarkersSceneManager::OnLabelClick);
}

void InfoMarkersSceneManager::OnLabelClick(InfoMarker& marker) {
    // Clicks within 3 pixels across and 20 up or down of the middle are dropped. On a 1920 by 1080
    // screen the middle is (960, 540): a click at (962, 555) is off by (2, 15) and ignored, one at
    // (964, 540) is off by 4 across and goes on.
    const Vec2 offCentre = glm::abs(Input::MousePosition() - glm::floor(Screen::Size() / 2.0f));
    if (offCentre.x < 3 && offCentre.y < 20)
        return Log::Info("Mouse position in center!!! Return and wait for fix it!");
    if (!marker.Uri().empty()) Log::Info("click [{0}]", marker.Caption());
}

}  // namespace Halvane
