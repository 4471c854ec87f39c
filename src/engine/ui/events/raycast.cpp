/*
 * Finds the objects under a screen point by walking canvases and their objects in the reverse of
 * the painting order, so that the first hit is the topmost. Both queries share one recursive
 * search and differ in what their callback answers. An object that is inactive, filtered or masked
 * out at the point takes its whole subtree with it.
 */
#include "engine/ui/events/raycast.h"

#include <ranges>

#include "engine/ui/canvas.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/find_live.h"
#include "engine/ui/graphics/graphic.h"

namespace Tovra {
namespace {

/// Reports hits from front to back until `found` answers true, and then answers true itself.
bool Search(SceneObject& object, Vec2 point, const auto& found) {
    if (!object.ActiveInHierarchy()) return false;
    const RaycastFilter* filter = FindLive<RaycastFilter>(object);
    if (filter && !filter->IsRaycastLocationValid(point)) return false;
    const Mask* mask = FindLive<Mask>(object);
    if (mask && !mask->Rectangle().ContainsScreenPoint(point)) return false;

    // Children are painted over their parent, and later siblings over earlier ones, so the
    // object's own graphic is asked last.
    for (const auto& child : std::views::reverse(object.Children())) {
        if (Search(*child, point, found)) return true;
    }
    const Graphic* graphic = FindLive<Graphic>(object);
    return graphic && graphic->raycastTarget && graphic->Rectangle().ContainsScreenPoint(point) &&
           found(object);
}

void SearchCanvases(Vec2 point, const auto& found) {
    for (const Ref<Canvas>& canvas : std::views::reverse(Canvas::All())) {
        if (Search(canvas->Object(), point, found)) return;
    }
}

}  // namespace

SceneObject* UiRaycast::First(Vec2 screenPoint) {
    SceneObject* hit = nullptr;
    SearchCanvases(screenPoint, [&hit](SceneObject& object) {
        hit = &object;
        return true;
    });
    return hit;
}

void UiRaycast::All(Vec2 screenPoint, std::vector<SceneObject*>& hits) {
    hits.clear();
    SearchCanvases(screenPoint, [&hits](SceneObject& object) {
        hits.push_back(&object);
        // False keeps the search going through everything below.
        return false;
    });
}

}  // namespace Tovra
