#pragma once

#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"
#include "product/prelude.h"

namespace Zarn {

/// Sets a model of any size on the stage. It scales and moves its object so that the model's framing view is
/// as far from the origin as the cameras expect, and starts the cameras there.
class ExhibitFraming final : public Behaviour {
public:
    static void Describe(Class<ExhibitFraming>& c);

    /// Returns the camera to where it started, from which the whole exhibit is in sight, as it is now (a
    /// game's parts may lie apart): nearer or farther, and moved a little, so that it is clear of the
    /// controls that are shown by the next frame, as a panel that has just opened.
    void FlyBack();

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    Routine FlyBackOnceLaidOut();

    // Below this object: where the exhibit is best seen from, and the point to look at.
    Ref<SceneObject> view;
    Ref<SceneObject> target;
    /// Its children are the cameras.
    Ref<SceneObject> cameras;
    /// Vertical, at 16:9. A narrower screen gets more, so that it shows the same width.
    float fieldOfView = 30;
    /// How much more than that is shown, as a share, to keep the exhibit clear of controls.
    float headroom = 0;

    float fittedAspect = 0;
};

/// A camera's place and the point that it looks at.
struct CameraView {
    Vec3 eye{0};
    Vec3 look{0};
};

/// The view nearest `wanted`, nearer or farther along its line and moved a little across it, from which a
/// camera sees every one of `whole` on the screen and off the interface's controls, and each of the objects
/// `aside` (their points) mostly out from under the controls, though they may reach beyond the edges. When
/// no such view is near, the one that hides least.
CameraView ClearOfControls(const Camera& camera, CameraView wanted, std::span<const Vec3> whole,
                           std::span<const std::vector<Vec3>> aside = {},
                           std::span<const Rect> alsoAvoid = {});

/// Whether a camera at `view` sees every one of `whole` on the screen and off the interface's controls.
bool SeesClearOfControls(const Camera& camera, CameraView view, std::span<const Vec3> whole);

/// Of the meshes below an object that are live now, in the world; nothing when there are none.
std::optional<Bounds> MeshBounds(const SceneObject& below);

/// How far from the middle of `shown` a camera that looks along `rotation` sees all of it within `fill` of
/// the screen's height and width.
float FittingDistance(const Camera& camera, const Bounds& shown, Quat rotation, float fill);

/// On a view point that shows a part close up: the part, or else the one that the point looks at.
class CloseUpView final : public Component {
public:
    static void Describe(Class<CloseUpView>& c);

    /// Where its author put it, taken the first time.
    CameraView Authored();
    /// What it shows, of the meshes below `exhibit` that are live now; null for nothing.
    const SceneObject* Subject(const SceneObject& exhibit);

private:
    Ref<SceneObject> part;
    std::optional<CameraView> authored;
};

/// Each time its object is shown (the map that offers them), puts each view point where a camera turned as
/// the point sees the whole exhibit, as it is shown now, in the middle of the screen: exhibits differ in
/// shape, and screens in width. `fill` leaves the edges to the controls. A close-up is put near where its
/// author put it, where it sees its part whole and off the controls, those shown now and those that the
/// flight there brings back (`clearOf`). From every view point the objects `aside`, as the target board, are
/// kept out from under the controls as far as a small shift allows.
class FrameViewPoints final : public Behaviour {
public:
    static void Describe(Class<FrameViewPoints>& c);

private:
    void OnEnable() override;
    void FrameCloseUp(SceneObject& point, CloseUpView& view, const std::vector<Rect>& alsoAvoid);
    std::vector<Rect> ControlsComingBack() const;
    std::vector<std::vector<Vec3>> PointsAside() const;

    std::vector<Ref<SceneObject>> points;
    std::vector<Ref<SceneObject>> closeUps;
    std::vector<Ref<SceneObject>> clearOf;
    std::vector<Ref<SceneObject>> aside;
    Ref<SceneObject> exhibit;
    Ref<Camera> camera;
    float fill = 0.55f;
    /// How far above the middle, as a share of half the screen's height: the lower edge holds more controls.
    float raise = 0.1f;
};

/// Takes the place, direction and size of another object when it is created: a model's nodes give the places,
/// and the scene gives them the names and the order that the code expects.
class PoseFrom final : public Component {
public:
    static void Describe(Class<PoseFrom>& c);

private:
    void OnCreate() override;

    Ref<SceneObject> source;
};

}  // namespace Zarn
