/*
 * Places models, cameras and view points so that an exhibit is seen whole and off the interface's
 * controls. ExhibitFraming first normalizes the model's size and position, and PoseFrom copies
 * poses only after that, as their creation orders set. Later framings share one search,
 * ClearOfControls, which projects sample points of the meshes from many nearby views and scores
 * what the controls and screen edges hide. FrameViewPoints runs it for each view point when its
 * object is enabled, and FlyBack runs it before a flight home. Meshes and controls are read anew
 * each time, so the result fits what is shown at that moment.
 */
#include "product/camera_control/exhibit_framing.h"

#include <array>
#include <cmath>

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/graphic.h"
#include "product/camera_control/camera_anchor_controller.h"

namespace Zarn {
namespace {

// Both the distance that OnCreate scales the framing view to and how far ahead of a close-up its
// authored look point lies.
constexpr float ViewDistance = 8;
constexpr float FramedAspect = 16.0f / 9;

// The views tried: from 0.6 to 2.6 times as far, and moved across by up to a quarter of the height seen.
constexpr float ShareStep = 1.1f;
constexpr int NearestStep = -5;
constexpr int FarthestStep = 10;
constexpr int ShiftSteps = 5;
// In units of half the height seen, so five steps move a view by at most 0.25 of that along each
// axis. With 11 by 11 shifts at 16 distances, one search tries 1936 views.
constexpr float ShiftStep = 0.05f;
/// Kept between a point and a control, or the edge of the screen.
constexpr float MarginPixels = 8;
/// An object aside may have this share of itself under the controls: an edge, no more.
constexpr float CoveredShare = 0.05f;
/// Enough of each mesh to tell where it is, for the many views that a framing tries.
constexpr size_t PointsPerMeshWhole = 32;
constexpr size_t PointsPerMeshAside = 16;

// Each rectangle grows by the margin on all sides: one at (100, 50) of size (200, 40) becomes (92,
// 42) of size (216, 56). Empty graphics and backdrops are left out, since a backdrop would make
// every view count as covered.
std::vector<Rect> ControlsOnScreen() {
    std::vector<Rect> controls;
    for (const Graphic* graphic : Canvas::ShownOnScreen()) {
        // A canvas behind the rest, as that of the parts' labels, makes way for the exhibit itself.
        const Canvas* canvas = graphic->Rectangle().FindCanvas();
        if (canvas && canvas->sortOrder < 0) continue;
        const Rect rect = graphic->Rectangle().ScreenRect();
        if (rect.size.x > 0 && rect.size.y > 0 && !Canvas::IsBackdrop(rect))
            controls.push_back({rect.min - MarginPixels, rect.size + 2 * MarginPixels});
    }
    return controls;
}

// Counts for one set of points from one view. A point can be both inside and covered, and one that
// is off the screen or behind the eye adds to none of the counts.
struct Seen {
    /// Within the margin of the edges, and on the screen at all.
    size_t inside = 0;
    size_t onScreen = 0;
    size_t covered = 0;
};

Seen Look(const Camera& camera, Vec3 eye, Quat rotation, std::span<const Vec3> points,
          const std::vector<Rect>& controls) {
    const Rect screen{Vec2(0), Screen::Size()};
    const Rect inner{Vec2(MarginPixels), Screen::Size() - 2 * MarginPixels};
    const Camera::Projection project(camera, eye, rotation);
    Seen seen;
    for (const Vec3& point : points) {
        const Vec3 at = project(point);
        // Depth is tested first, because the screen position of a point behind the eye has no
        // meaning.
        if (at.z <= 0 || !screen.Contains(at)) continue;
        ++seen.onScreen;
        seen.inside += inner.Contains(at);
        seen.covered +=
            std::ranges::any_of(controls, [&](const Rect& control) { return control.Contains(at); });
    }
    return seen;
}

/// The corners of the box about `points`.
std::array<Vec3, 8> Corners(std::span<const Vec3> points) {
    Vec3 low(INFINITY), high(-INFINITY);
    for (const Vec3& point : points) low = glm::min(low, point), high = glm::max(high, point);
    std::array<Vec3, 8> corners;
    // The bits of i choose low or high for x, y and z: i = 5 gives high x, low y and high z.
    for (int i = 0; i < 8; ++i)
        corners[i] = {i & 1 ? high.x : low.x, i & 2 ? high.y : low.y, i & 4 ? high.z : low.z};
    return corners;
}

/// Whether nothing of what lies in the box of `corners` can be under a control: its picture on the screen,
/// which holds that of every point inside it while all of it is in front of the eye, meets none.
bool ClearlyFree(const Camera& camera, Vec3 eye, Quat rotation, const std::array<Vec3, 8>& corners,
                 const std::vector<Rect>& controls) {
    const Camera::Projection project(camera, eye, rotation);
    Vec2 low(INFINITY), high(-INFINITY);
    for (const Vec3& corner : corners) {
        const Vec3 at = project(corner);
        // False means only that nothing is proven; the caller then counts the object's points one
        // by one.
        if (at.z <= 0) return false;
        low = glm::min(low, Vec2(at)), high = glm::max(high, Vec2(at));
    }
    return std::ranges::none_of(controls, [&](const Rect& control) {
        return control.min.x < high.x && control.Max().x > low.x && control.min.y < high.y &&
               control.Max().y > low.y;
    });
}

}  // namespace

bool SeesClearOfControls(const Camera& camera, CameraView view, std::span<const Vec3> whole) {
    // Without a distance between eye and look point there is no direction to turn the camera to.
    if (view.eye == view.look) return false;
    const Seen seen = Look(camera, view.eye, LookRotation(view.look - view.eye), whole, ControlsOnScreen());
    return seen.inside == whole.size() && seen.covered == 0;
}

// Tries every distance and shift on a fixed grid and keeps the lowest score. The direction of view
// never changes, since eye and look point shift together and the distance only stretches the line
// between them. Callers may therefore keep a rotation and take over the new eye alone.
CameraView ClearOfControls(const Camera& camera, CameraView wanted, std::span<const Vec3> whole,
                           std::span<const std::vector<Vec3>> aside, std::span<const Rect> alsoAvoid) {
    const Vec3 back = wanted.eye - wanted.look;
    if (back == Vec3(0)) return wanted;
    const Quat rotation = LookRotation(-back);
    // Half the height seen at the look point's distance: 8 units away with a field of view of 30
    // degrees it is 2.14, so one shift step is about 0.11 units.
    const float halfHeight = glm::length(back) * std::tan(Radians(camera.fieldOfView) / 2);
    const Vec3 across = rotation * Axes::Right * halfHeight;
    const Vec3 up = rotation * Axes::Up * halfHeight;
    std::vector<Rect> controls = ControlsOnScreen();
    for (const Rect& rect : alsoAvoid)
        controls.push_back({rect.min - MarginPixels, rect.size + 2 * MarginPixels});

    // The boxes do not depend on the view, so they are built once, ahead of the search.
    std::vector<std::array<Vec3, 8>> asideBoxes;
    for (const std::vector<Vec3>& object : aside) asideBoxes.push_back(Corners(object));

    // By what is hidden of `whole`, then the objects aside that are covered, then the way from `wanted`.
    using Score = std::tuple<size_t, size_t, float>;
    CameraView best = wanted;
    // Worse than any real score, so the first view tried replaces it.
    Score bestScore{SIZE_MAX, 0, 0};
    for (int step = NearestStep; step <= FarthestStep; ++step) {
        const float share = std::pow(ShareStep, float(step));
        for (int x = -ShiftSteps; x <= ShiftSteps; ++x) {
            for (int y = -ShiftSteps; y <= ShiftSteps; ++y) {
                // Puts zoom and shift on one scale: a distance step costs ln 1.1, about 0.095, and
                // a shift step 0.05. The logarithm makes a step nearer cost as much as a step
                // farther, and the wanted view itself costs nothing.
                const float stray = std::abs(std::log(share)) + std::hypot(float(x), float(y)) * ShiftStep;
                const Vec3 look = wanted.look + (across * float(x) + up * float(y)) * ShiftStep;
                const Vec3 eye = look + back * share;
                const Seen part = Look(camera, eye, rotation, whole, controls);
                // Of 100 points with 90 inside and 12 covered, 22 count as hidden. A covered point
                // in the margin at the edge counts twice.
                Score score{whole.size() - part.inside + part.covered, 0, stray};
                // A view that hides more of the exhibit cannot win, whatever lies aside, so the
                // costlier check is skipped. An equal one goes on, as the later parts of the score
                // may decide.
                if (std::get<0>(score) > std::get<0>(bestScore)) continue;
                for (size_t i = 0; i < aside.size(); ++i) {
                    if (ClearlyFree(camera, eye, rotation, asideBoxes[i], controls)) continue;
                    const Seen seen = Look(camera, eye, rotation, aside[i], controls);
                    // Adds one for each object, not for each point: of 200 points, 5 under
                    // controls pass, while 20 make the object count as covered.
                    std::get<1>(score) += float(seen.covered) > CoveredShare * float(aside[i].size());
                }
                // Tuples compare from left to right, so a shorter way from the wanted view decides
                // only between views that hide equally much.
                if (score < bestScore) std::tie(best, bestScore) = std::pair(CameraView{eye, look}, score);
            }
        }
    }
    return best;
}

void ExhibitFraming::Describe(Class<ExhibitFraming>& c) {
    c.Attribute(CreationOrder{-2});  // Before anything reads a pose.
    c.Field<&ExhibitFraming::view>("view");
    c.Field<&ExhibitFraming::target>("target");
    c.Field<&ExhibitFraming::cameras>("cameras");
    c.Field<&ExhibitFraming::fieldOfView>("fieldOfView");
    c.Field<&ExhibitFraming::headroom>("headroom");
    c.Method<&ExhibitFraming::FlyBack>("FlyBack");
}

// The order matters: scaling moves the view and target, which lie below this object, so the shift
// to the origin has to read the target afterwards. A view 2 units from its target makes the object
// 4 times as large.
void ExhibitFraming::OnCreate() {
    const float distance = glm::distance(view->Position(), target->Position());
    if (distance > 0) Object().SetLocalScale(Object().LocalScale() * ViewDistance / distance);
    Object().SetPosition(Object().Position() - target->Position());
    for (const auto& camera : cameras->Children()) {
        camera->SetPosition(view->Position());
        // The target is at the origin by now, so the negated position is the direction to it.
        camera->SetRotation(LookRotation(-view->Position()));
    }
}

void ExhibitFraming::OnLateUpdate() {
    const float aspect = Screen::Size().x / Screen::Size().y;
    // The stored aspect starts at 0, so the first frame fits the cameras, and later frames do so
    // only when the aspect has changed.
    if (std::exchange(fittedAspect, aspect) == aspect) return;
    // Works on the tangent, since the size seen grows with it and not with the angle. At 30
    // degrees and no headroom, a 4:3 screen raises the slope from 0.268 to 0.357, which gives
    // about 39.3 degrees. Screens wider than 16:9 keep the factor 1.
    const float slope =
        std::tan(Radians(fieldOfView) / 2) * (1 + headroom) * std::max(FramedAspect / aspect, 1.0f);
    for (Camera* camera : cameras->GetComponentsInChildren<Camera>(Inactive::Include)) {
        camera->fieldOfView = 2 * Degrees(std::atan(slope));
    }
}

void ExhibitFraming::FlyBack() { StartRoutine(FlyBackOnceLaidOut()); }

Routine ExhibitFraming::FlyBackOnceLaidOut() {
    co_await NextFrame{};
    if (!CameraAnchorController::Instance) co_return;
    const CameraView wanted{view->Position(), target->Position()};
    const Ref<Camera> camera = Camera::Main();
    const std::vector<Vec3> whole = DrawnPoints(Object());
    // Without a main camera or any drawn points there is nothing to test, and the plain framing
    // view is flown to.
    const CameraView clear = camera && !whole.empty() ? ClearOfControls(*camera, wanted, whole) : wanted;
    CameraAnchorController::Instance->SetPosition(clear.eye, clear.look);
}

std::optional<Bounds> MeshBounds(const SceneObject& below) {
    std::optional<Bounds> all;
    for (Renderer* renderer : Renderer::AllLive()) {
        if (!renderer->SharedMesh() || !renderer->Object().IsInside(below)) continue;
        const Bounds own = renderer->WorldBounds();
        // Starts from the first mesh's own box, so that the origin is not drawn into the result.
        if (!all) all = own;
        all->Include(own.min);
        all->Include(own.max);
    }
    return all;
}

// Measures the box along the view's own axes and takes the stricter of width and height. The half
// depth is added because the near side must fit as well. A cube of side 2 seen straight on, at 30
// degrees, 16:9 and a fill of 0.55, needs 1 / 0.147 + 1, about 7.8 units.
float FittingDistance(const Camera& camera, const Bounds& shown, Quat rotation, float fill) {
    const Vec3 right = rotation * Axes::Right;
    const Vec3 up = rotation * Axes::Up;
    const Vec3 along = rotation * Axes::Forward;
    Vec3 reach{0};  // half the exhibit across, up and along the view
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 at = glm::mix(shown.min, shown.max, Vec3(corner & 1, corner >> 1 & 1, corner >> 2 & 1)) -
                        shown.Center();
        reach = glm::max(reach, glm::abs(Vec3(glm::dot(at, right), glm::dot(at, up), glm::dot(at, along))));
    }
    const float slope = std::tan(Radians(camera.fieldOfView) / 2) * fill;
    const float aspect = Screen::Size().x / Screen::Size().y;
    return std::max(reach.x / (slope * aspect), reach.y / slope) + reach.z;
}

void CloseUpView::Describe(Class<CloseUpView>& c) { c.Field<&CloseUpView::part>("part"); }

CameraView CloseUpView::Authored() {
    // Kept from the first call on, because FrameCloseUp moves this same object; reading its pose
    // again would let the view drift with each framing.
    if (!authored) {
        const Vec3 eye = Object().Position();
        authored = CameraView{eye, eye + Object().Rotation() * Axes::Forward * ViewDistance};
    }
    return *authored;
}

const SceneObject* CloseUpView::Subject(const SceneObject& exhibit) {
    // A named part is never replaced by another: when it is inactive or has no live mesh, there is
    // no subject.
    if (part) return part->ActiveInHierarchy() && MeshBounds(*part) ? part.Get() : nullptr;
    // The part whose box the line of sight meets first, or else passes nearest.
    const CameraView view = Authored();
    const Ray sight{view.eye, glm::normalize(view.look - view.eye)};
    const SceneObject* best = nullptr;
    float bestScore = INFINITY;
    for (Renderer* renderer : Renderer::AllLive()) {
        if (!renderer->SharedMesh() || !renderer->Object().IsInside(exhibit)) continue;
        const Bounds box = renderer->WorldBounds();
        const Vec3 toCentre = box.Center() - sight.origin;
        const float along = glm::dot(toCentre, sight.direction);
        if (along <= 0) continue;
        const Vec3 nearest = sight.origin + sight.direction * along;
        const float aside = glm::length(box.ClosestPoint(nearest) - nearest);
        const float score = aside * 100 + along;
        if (score < bestScore) std::tie(best, bestScore) = std::pair(&renderer->Object(), score);
    }
    return best;
}

std::vector<Rect> FrameViewPoints::ControlsComingBack() const {
    std::vector<Rect> controls;
    for (const Ref<SceneObject>& control : clearOf) {
        // Controls that are active now are left out, as ClearOfControls finds the shown ones
        // itself. It also adds the margin, so the plain rectangles are returned.
        if (!control || control->ActiveInHierarchy()) continue;
        for (const Graphic* graphic : control->GetComponentsInChildren<Graphic>(Inactive::Include))
            controls.push_back(graphic->Rectangle().ScreenRect());
    }
    return controls;
}

std::vector<std::vector<Vec3>> FrameViewPoints::PointsAside() const {
    std::vector<std::vector<Vec3>> points;
    for (const Ref<SceneObject>& object : aside) {
        if (object && object->ActiveInHierarchy()) points.push_back(DrawnPoints(*object, PointsPerMeshAside));
    }
    return points;
}

void FrameViewPoints::FrameCloseUp(SceneObject& point, CloseUpView& view,
                                   const std::vector<Rect>& alsoAvoid) {
    const CameraView authored = view.Authored();
    const SceneObject* subject = exhibit ? view.Subject(*exhibit) : nullptr;
    const std::optional<Bounds> shown = subject ? MeshBounds(*subject) : std::nullopt;
    if (!shown) {
        // With nothing to show, an earlier framing's shift is undone.
        point.SetPosition(authored.eye);
        return;
    }
    // Aims from the authored place at the middle of the part, so the direction may differ from the
    // authored one and the rotation is set along with the position.
    const CameraView wanted{authored.eye, shown->Center()};
    const CameraView clear =
        ClearOfControls(*camera, wanted, DrawnPoints(*subject), PointsAside(), alsoAvoid);
    point.SetPosition(clear.eye);
    point.SetRotation(LookRotation(clear.look - clear.eye));
}

void FrameViewPoints::Describe(Class<FrameViewPoints>& c) {
    c.Field<&FrameViewPoints::points>("points");
    c.Field<&FrameViewPoints::closeUps>("closeUps");
    c.Field<&FrameViewPoints::clearOf>("clearOf");
    c.Field<&FrameViewPoints::aside>("aside");
    c.Field<&FrameViewPoints::exhibit>("exhibit");
    c.Field<&FrameViewPoints::camera>("camera");
    c.Field<&FrameViewPoints::fill>("fill");
    c.Field<&FrameViewPoints::raise>("raise");
}

void FrameViewPoints::OnEnable() {
    const std::optional<Bounds> shown = exhibit ? MeshBounds(*exhibit) : std::nullopt;
    if (!shown || !camera) return;
    const std::vector<Rect> alsoAvoid = ControlsComingBack();
    const std::vector<Vec3> whole = DrawnPoints(*exhibit, PointsPerMeshWhole);
    const std::vector<std::vector<Vec3>> others = PointsAside();
    for (const Ref<SceneObject>& point : points) {
        if (!point) continue;
        // The point's rotation is read but never written in this loop, so showing the object again
        // starts from the same direction and does not drift.
        const Quat rotation = point->Rotation();
        const float distance = FittingDistance(*camera, *shown, rotation, fill);
        // Lowering the eye by a share of this makes the exhibit appear higher on the screen: at 8
        // units and 30 degrees, a raise of 0.1 lowers it by 0.21.
        const float halfHeight = distance * std::tan(Radians(camera->fieldOfView) / 2);
        const Vec3 eye =
            shown->Center() - rotation * (Axes::Forward * distance + Axes::Up * halfHeight * raise);
        const CameraView clear = ClearOfControls(*camera, {eye, eye + rotation * Axes::Forward * distance},
                                                 whole, others, alsoAvoid);
        point->SetPosition(clear.eye);
    }
    for (const Ref<SceneObject>& point : closeUps) {
        if (CloseUpView* view = point ? point->GetComponent<CloseUpView>() : nullptr)
            FrameCloseUp(*point, *view, alsoAvoid);
    }
}

void PoseFrom::Describe(Class<PoseFrom>& c) {
    // After ExhibitFraming at -2, so the source already has its final place and size.
    c.Attribute(CreationOrder{-1});
    c.Field<&PoseFrom::source>("source");
}

void PoseFrom::OnCreate() {
    Object().SetPosition(source->Position());
    Object().SetRotation(source->Rotation());
    // Dividing by the own world scale cancels what the parents add: with a local scale of 2, a
    // world scale of 4 and a source of 2, the local scale becomes 1 and the world scale 2.
    Object().SetLocalScale(Object().LocalScale() * source->WorldScale() / Object().WorldScale());
}

}  // namespace Zarn
