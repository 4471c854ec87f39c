/*
 * Answers questions about the open scenes as the camera and the interface show them at this
 * moment. Finding starts from the active objects and filters them by a path of names. Tapping goes
 * from an object to its area on the screen, then to a grid of trial points, and takes one where a
 * tap meets the object. The checks return a fault as text, or the empty text when there is none,
 * which is the form that Player::WaitFor takes. Nothing here plays a frame, so places taken at the
 * start of a check serve until its end.
 */
#include "journey/sight.h"

#include <algorithm>
#include <map>
#include <ranges>

#include "engine/core/strings.h"
#include "engine/device/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/raycast.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/ui_rect.h"
#include "framework/info_markers/marker_labels.h"

namespace Zarn::Journeys {

using namespace Tovra;

namespace {

// An inactive object cuts off everything below it. Parents come before their children, and
// FindObjects keeps that order.
void CollectActive(SceneObject& object, std::vector<SceneObject*>& found) {
    if (!object.ActiveInHierarchy()) return;
    found.push_back(&object);
    for (const auto& child : object.Children()) CollectActive(*child, found);
}

bool Fits(const SceneObject& object, std::span<const std::string_view> names) {
    if (object.Name() != names.back()) return false;
    // Climbs from the object and strikes off names from the last to the first; levels that match
    // nothing are passed over. For akm/ButtonPlay and a button at akm/Panel/ButtonPlay, the button
    // strikes off the last name, Panel none, and akm the rest.
    for (const SceneObject* level = &object; level && !names.empty(); level = level->Parent()) {
        if (level->Name() == names.back()) names = names.first(names.size() - 1);
    }
    return names.empty();
}

/// The screen rectangle around the boxes of the live components.
template <class Part>
std::optional<Rect> Project(const std::vector<Part*>& parts) {
    const Ref<Camera> camera = Camera::Main();
    // Starts inside out: without a camera or a live part, low.x stays above high.x and the result
    // is nothing.
    Vec2 low(INFINITY);
    Vec2 high(-INFINITY);
    for (Part* part : parts) {
        if (!camera || !part->IsLive()) continue;
        const Bounds box = part->WorldBounds();
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of the number choose the lower or upper end on each axis: corner 5 is
            // the upper x, the lower y and the upper z. The box is turned by the camera, so all
            // eight corners are needed for its outline.
            const Vec3 point = camera->WorldToScreenPoint(
                glm::mix(box.min, box.max, glm::bvec3(corner & 1, corner & 2, corner & 4)));
            // A box that reaches behind the camera may show anywhere.
            low = glm::min(low, point.z > 0 ? Vec2(point) : Vec2(0));
            high = glm::max(high, point.z > 0 ? Vec2(point) : Screen::Size());
        }
    }
    return low.x <= high.x ? std::optional(Rect{low, high - low}) : std::nullopt;
}

bool Reaches(Vec2 point, const SceneObject& object) {
    // Asks what a tap would really meet, so whatever lies in front of the object counts against
    // it.
    const SceneObject* hit = ObjectAt(point);
    if (!hit) return false;
    // A caption takes no taps itself: they go to the control around it.
    if (object.GetComponent<UiRect>()) return hit->IsInside(object) || object.IsInside(*hit);
    // The parts below a part are parts of their own.
    return object.GetComponent<Collider>() ? hit == &object : hit->IsInside(object);
}

/// Of a grid over `area`, the point that reaches the object with most of its neighbours, nearest the middle.
std::optional<Vec2> Scan(const SceneObject& object, const Rect& area, int side) {
    const auto pointAt = [&](int x, int y) {
        // The middles of the cells: with a side of 9, the first point lies 0.5 / 9 of the width
        // from the edge, so none falls on the edge itself.
        return area.min + area.size * (Vec2(x, y) + 0.5f) / float(side);
    };
    std::vector<bool> reached;
    for (int i = 0; i < side * side; ++i) reached.push_back(Reaches(pointAt(i % side, i / side), object));
    const auto at = [&](int x, int y) {
        // Beyond the grid counts as not reached, so a point at its edge has at most 6 of 9 and one
        // in a corner 4, which favours points well inside.
        return x >= 0 && y >= 0 && x < side && y < side && reached[y * side + x];
    };

    std::optional<Vec2> best;
    float bestScore = 0;
    for (int i = 0; i < side * side; ++i) {
        if (!reached[i]) continue;
        const int x = i % side;
        const int y = i / side;
        // At most 0.5, while the loop below adds 1 for the point itself and for each neighbour
        // reached. Distance therefore only settles ties: 9 reached give more than 9, and 8 give at
        // most 8.5.
        float score = 1 / (2 + glm::distance(pointAt(x, y), area.Center()));
        for (int near = 0; near < 9; ++near) score += at(x + near % 3 - 1, y + near / 3 - 1);
        if (score > bestScore) {
            bestScore = score;
            best = pointAt(x, y);
        }
    }
    return best;
}

/// A control, and where it is on the screen.
struct Control {
    const Graphic* graphic;
    Rect rect;
};

/// The controls, backdrops and shades left out. Their places are taken once, since a check asks them of
/// every point that an object draws.
std::vector<Control> Controls() {
    std::vector<Control> controls;
    for (const Graphic* graphic : Canvas::ShownOnScreen()) {
        const Rect rect = graphic->Rectangle().ScreenRect();
        if (!Canvas::IsBackdrop(rect)) controls.push_back({graphic, rect});
    }
    return controls;
}

/// The frontmost control at the point, if any.
const Graphic* ControlAt(const std::vector<Control>& controls, Vec2 point) {
    // The list is taken to run from back to front, so the search starts at its end.
    for (const Control& control : std::views::reverse(controls)) {
        if (control.rect.Contains(point)) return control.graphic;
    }
    return nullptr;
}

}  // namespace

std::vector<SceneObject*> ActiveObjects() {
    std::vector<SceneObject*> found;
    for (SceneObject* object : Scenes::TopObjects()) CollectActive(*object, found);
    return found;
}

std::vector<SceneObject*> FindObjects(std::string_view names) {
    const std::vector<std::string_view> levels = Split(names, '/');
    std::vector<SceneObject*> found = ActiveObjects();
    std::erase_if(found, [&](const SceneObject* object) { return !Fits(*object, levels); });
    return found;
}

std::vector<std::string> TextsOf(const SceneObject& object) {
    std::vector<std::string> texts;
    for (const Text* text : object.GetComponentsInChildren<Text>()) {
        if (text->IsLive()) texts.push_back(text->GetText());
    }
    return texts;
}

SceneObject* ObjectAt(Vec2 point) {
    // The interface comes first, whatever the scene has at that point.
    if (SceneObject* control = UiRaycast::First(point)) return control;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return nullptr;
    std::vector<RaycastHit> hits;
    Physics::RaycastAll(camera->ScreenPointToRay(point), hits);
    for (const RaycastHit& hit : hits) {
        // A collider whose renderer is switched off lets the tap through to the next hit; one
        // without a renderer stops it.
        const Renderer* renderer = hit.collider->Object().GetComponent<Renderer>();
        if (!renderer || renderer->Enabled()) return &hit.collider->Object();
    }
    return nullptr;
}

std::optional<Rect> TappableArea(const SceneObject& object) {
    const UiRect* rect = object.GetComponent<UiRect>();
    // Shown only once it is laid out: before that, a control that has just appeared is not where it will be.
    if (rect && Layout::IsPending(*rect)) return std::nullopt;
    // An object with colliders of its own is measured by those alone, otherwise by those below it.
    // Reaches judges hits by the same rule, and the two must agree, or the grid would be laid over
    // places that cannot count.
    const std::optional<Rect> area = rect ? rect->ScreenRect()
                                     : object.GetComponent<Collider>()
                                         ? Project(object.GetComponents<Collider>())
                                         : Project(object.GetComponentsInChildren<Collider>());
    if (!area) return std::nullopt;
    // Cuts the area to the screen. One from x = -50 to 30 keeps 0 to 30; one from -50 to -10 ends
    // with low.x above high.x and gives nothing.
    const Vec2 low = glm::max(area->min, Vec2(0));
    const Vec2 high = glm::min(area->Max(), Screen::Size());
    return low.x < high.x && low.y < high.y ? std::optional(Rect{low, high - low}) : std::nullopt;
}

std::optional<Vec2> FindTapPoint(const SceneObject& object) {
    const std::optional<Rect> area = TappableArea(object);
    if (!area) return std::nullopt;
    // A finer grid is tried only when the coarser one reaches nothing, since each point costs a
    // look into the scene. An object that is wholly covered takes all 81 + 729 + 6561 of them.
    for (const int side : {9, 27, 81}) {
        if (const std::optional<Vec2> point = Scan(object, *area, side)) return point;
    }
    return std::nullopt;
}

std::string WhatHides(const SceneObject& object) {
    const Ref<Camera> camera = Camera::Main();
    const std::vector<Vec3> points = DrawnPoints(object);
    if (!camera || points.empty()) return "nothing shows it";
    const Rect screen{Vec2(0), Screen::Size()};
    const std::vector<Control> controls = Controls();
    for (const Vec3& point : points) {
        const Vec3 seen = camera->WorldToScreenPoint(point);
        // Depth matters as well as place, since a point behind the camera can still be projected
        // to a spot within the screen.
        if (seen.z <= 0 || !screen.Contains(seen)) return "it reaches off the screen";
        if (const Graphic* control = ControlAt(controls, seen))
            return "it is under " + control->Object().Path();
    }
    return "";
}

std::string WhatCovers(const SceneObject& object) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return "there is no camera";
    const Rect screen{Vec2(0), Screen::Size()};
    const std::vector<Control> controls = Controls();
    size_t all = 0;
    size_t covered = 0;
    std::map<std::string, size_t> byControl;
    for (const Vec3& point : DrawnPoints(object)) {
        const Vec3 seen = camera->WorldToScreenPoint(point);
        ++all;
        // Off the screen is not covered, yet the point has been counted in all, so it lowers the
        // covered share.
        if (seen.z <= 0 || !screen.Contains(seen)) continue;
        if (const Graphic* control = ControlAt(controls, seen)) {
            ++covered;
            ++byControl[control->Object().Path()];
        }
    }
    // Of 100 points, 5 covered give 100 <= 100 and pass, while 6 give 120 and are reported. This
    // also returns when nothing is covered, so byControl has an entry below.
    if (covered * 20 <= all) return "";
    // The limit is on the sum over the controls; the message names the one that covers the most
    // points.
    const auto most = std::ranges::max_element(byControl, {}, [](const auto& entry) { return entry.second; });
    return "it is under " + most->first;
}

namespace {

bool Overlap(const Rect& a, const Rect& b) {
    const Vec2 low = glm::max(a.min, b.min);
    const Vec2 high = glm::min(a.Max(), b.Max());
    // Strict, so rectangles that merely share an edge do not overlap.
    return low.x < high.x && low.y < high.y;
}

bool HoldsText(const Graphic& graphic) {
    return std::ranges::any_of(graphic.Object().GetComponentsInChildren<Text>(),
                               [](const Text* text) { return text->IsLive() && !text->GetText().empty(); });
}

}  // namespace

std::string WhatOverlaps(const SceneObject& object) {
    // One graphic of a label. The label is the direct child of the object, however deep the
    // graphic lies below it.
    struct Drawn {
        const SceneObject* label;
        const Graphic* graphic;
        Rect rect;
        bool caption;
    };
    std::vector<Drawn> drawn;
    for (const auto& label : object.Children()) {
        if (!label->ActiveInHierarchy()) continue;
        for (const Graphic* graphic : label->GetComponentsInChildren<Graphic>()) {
            if (graphic->IsLive())
                drawn.push_back(
                    {label.get(), graphic, graphic->Rectangle().ScreenRect(), HoldsText(*graphic)});
        }
    }
    const Rect screen{Vec2(0), Screen::Size()};
    std::vector<Control> controls = Controls();
    // The object's own graphics are compared through drawn, which knows their labels. Left in
    // here, a caption would be found under itself.
    std::erase_if(controls,
                  [&](const Control& control) { return control.graphic->Object().IsInside(object); });
    for (const Drawn& caption : drawn) {
        if (!caption.caption) continue;
        const std::string name = caption.label->Name();
        if (caption.rect.min.x < 0 || caption.rect.min.y < 0 || caption.rect.Max().x > screen.Max().x ||
            caption.rect.Max().y > screen.Max().y)
            return name + " reaches off the screen";
        for (const Drawn& other : drawn) {
            // Graphics of the same label may overlap, as a caption and its plate do. The other one
            // need not be a caption.
            if (other.label != caption.label && Overlap(caption.rect, other.rect))
                return name + " covers " + other.graphic->Object().Path();
        }
        for (const Control& control : controls) {
            if (Overlap(caption.rect, control.rect))
                return name + " is under " + control.graphic->Object().Path();
        }
    }
    return "";
}

std::string WhatMisplacesDots(const SceneObject& object) {
    struct Dot {
        std::string name;
        Rect rect;
    };
    // Gathered across the managers, so dots that belong to different managers are compared too.
    std::vector<Dot> dots;
    // Made at the first call and kept for the later ones.
    static Halvane::SurfaceSight sight;
    // The labels' own graphics are for `apart` to judge.
    std::vector<Control> controls = Controls();
    std::erase_if(controls,
                  [&](const Control& control) { return control.graphic->Object().IsInside(object); });
    const Rect screen{Vec2(0), Screen::Size()};
    for (const SceneObject* holder : ActiveObjects()) {
        const auto* manager = holder->GetComponent<Halvane::InfoMarkersSceneManager>();
        if (!manager || !manager->IsLive()) continue;
        for (const Ref<Halvane::InfoMarkerSceneImpl>& label : manager->Labels()) {
            if (!label || !label->Object().ActiveInHierarchy() || !label->Marker() || !label->Ui()) continue;
            const UiRect& ui = *label->Ui();
            if (!ui.Object().ActiveInHierarchy() ||
                !(&ui.Object() == &object || ui.Object().IsInside(object)))
                continue;
            const std::string name = ui.Object().Name();
            const Rect rect = ui.ScreenRect();
            // The middle of the label's rectangle stands for its dot in the tests of screen,
            // control and ray; the whole rectangle counts against other dots.
            const Vec2 dot = rect.Center();
            if (!screen.Contains(dot)) return name + ": its dot is off the screen";
            if (const Graphic* control = ControlAt(controls, dot))
                return name + ": its dot is under " + control->Object().Path();
            const SceneObject* part = label->Marker()->Part();
            if (!part) return name + ": it marks no part that draws a mesh";
            const Ref<Camera> camera = Camera::Main();
            const auto seen = camera ? sight.First(camera->ScreenPointToRay(dot)) : std::nullopt;
            const SceneObject* first = seen ? seen->object : nullptr;
            // A part with a renderer must be met itself, so a hit on a piece below it fails. A
            // part without one is a group, and whatever lies inside it will do.
            const bool own =
                first && (part->GetComponent<Renderer>() ? first == part : first->IsInside(*part));
            if (!own)
                return Format("{0}: its dot's ray meets {1} before {2}", name,
                              first ? first->Path() : std::string("nothing"), part->Path());
            // Comparing with the earlier dots is enough to test each pair once.
            for (const Dot& other : dots) {
                if (Overlap(rect, other.rect)) return name + ": its dot is on the dot of " + other.name;
            }
            dots.push_back({name, rect});
        }
    }
    return "";
}

std::string WhatIsSmall(const SceneObject& object, float size) {
    for (const Text* text : object.GetComponentsInChildren<Text>()) {
        if (!text->IsLive() || text->GetText().empty()) continue;
        const float drawn = text->FittedFontSize();
        // The slack absorbs rounding in the fitted size: for a size of 18, 17.995 passes and 17.98
        // is reported.
        if (drawn < size - 0.01f)
            return Format("{0} is drawn at {1:F1}: \"{2}\"", text->Object().Path(), drawn, text->GetText());
    }
    return "";
}

Value DumpObjects() {
    Value::Array objects;
    for (const SceneObject* object : ActiveObjects()) {
        Value::Array classes;
        for (const auto& component : object->Components())
            classes.push_back(std::string(Type::Of(*component).Name()));
        Value entry = Value::Object{{"path", object->Path()}, {"classes", classes}};
        if (const Text* text = object->GetComponent<Text>()) entry.Set("text", text->GetText());

        const UiRect* rect = object->GetComponent<UiRect>();
        // Other objects are measured by their own renderers, not by those below them. Without a
        // live one there is no rect entry. The area is not cut to the screen.
        if (const auto area = rect ? rect->ScreenRect() : Project(object->GetComponents<Renderer>())) {
            // Turns y over, to count from the top: on a screen 720 high, an area from 100 to 150
            // gets y = 720 - 150 = 570.
            const Vec4 edges = glm::round(Vec4(area->min.x, Screen::Size().y - area->Max().y, area->size));
            entry.Set("rect",
                      Value::Object{{"x", edges.x}, {"y", edges.y}, {"width", edges.z}, {"height", edges.w}});
        }
        objects.push_back(std::move(entry));
    }
    return objects;
}

}  // namespace Zarn::Journeys
