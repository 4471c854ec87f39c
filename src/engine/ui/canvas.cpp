/*
 * Keeps the list of enabled canvases, fits the outermost screen canvases to the screen and drives
 * the layout pass of a frame. Canvases add and remove themselves as they are enabled and disabled;
 * UpdateAll then sizes them before layouts are rebuilt, since layouts depend on those sizes. The
 * queries below read the same shared state and sort or filter it afresh on each call.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/run_local.h"
#include "engine/device/screen.h"
#include "engine/reflect/class.h"
#include "engine/render/camera.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/find_live.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/painter.h"
#include "engine/ui/layout/layout.h"

namespace Tovra {
namespace {

struct Canvases : Entity {
    Canvases() {
        Frame::On(Phase::Layout).Subscribe(this, &Canvas::UpdateAll);
        Frame::On(Phase::DrawUi).Subscribe(this, &PaintCanvases);
    }

    std::vector<Ref<Canvas>> enabled;
    // This and `shown` are the storage behind the spans that All and ShownOnScreen return, so the
    // next call overwrites what an earlier caller still holds.
    std::vector<Ref<Canvas>> sorted;
    std::vector<const Graphic*> shown;
    bool updating = false;
};
RunLocal<Canvases> canvases;

bool IsBehind(const Ref<Canvas>& a, const Ref<Canvas>& b) {
    // False sorts before true, so world canvases come first whatever their sortOrder.
    return std::pair(!a->IsInWorld(), a->sortOrder) < std::pair(!b->IsInWorld(), b->sortOrder);
}

/// By the painter's rules of what shows: opacity passed down, and colour with some alpha.
void CollectShown(const SceneObject& object, float opacity, std::vector<const Graphic*>& shown) {
    if (const UiRect* rect = object.GetComponent<UiRect>()) opacity *= rect->opacity;
    // Opacity multiplies on the way down, so a parent at 0 hides its whole subtree and the walk
    // can stop here.
    if (opacity <= 0) return;
    if (const Graphic* graphic = FindLive<Graphic>(object)) {
        if ((graphic->GetColor() * graphic->Tint()).a > 0) shown.push_back(graphic);
    }
    for (const auto& child : object.Children()) {
        if (child->ActiveInHierarchy()) CollectShown(*child, opacity, shown);
    }
}

}  // namespace

void Canvas::Describe(Class<Canvas>& c) {
    c.Field<&Canvas::space>("space");
    c.Field<&Canvas::sortOrder>("sortOrder");
    c.Field<&Canvas::referenceSize>("referenceSize");
    c.Field<&Canvas::camera>("camera");
}

std::span<const Ref<Canvas>> Canvas::All() {
    std::vector<Ref<Canvas>>& sorted = canvases->sorted;
    sorted.clear();
    for (const Ref<Canvas>& canvas : canvases->enabled) {
        if (canvas->Rectangle().FindCanvas() != canvas.Get()) continue;
        // Inserting after equals keeps canvases of the same sortOrder in the order they were
        // enabled.
        sorted.insert(std::ranges::upper_bound(sorted, canvas, IsBehind), canvas);
    }
    return sorted;
}

std::span<const Graphic* const> Canvas::ShownOnScreen() {
    std::vector<const Graphic*>& shown = canvases->shown;
    shown.clear();
    for (const Ref<Canvas>& canvas : All()) {
        if (!canvas->IsInWorld()) CollectShown(canvas->Object(), 1, shown);
    }
    return shown;
}

bool Canvas::IsBackdrop(const Rect& rect) {
    const Vec2 share = rect.size / Screen::Size();
    // On a 1000 by 800 screen, 600 by 400 covers 0.6 * 0.5 = 0.3 and counts, as does a strip 950
    // wide and 20 high.
    return share.x * share.y > 0.25f || share.x > 0.9f || share.y > 0.9f;
}

void Canvas::UpdateAll() {
    // A listener or layout that calls back into UpdateAll returns here instead of recursing.
    if (std::exchange(canvases->updating, true)) return;
    for (size_t i = 0; i < canvases->enabled.size(); ++i) canvases->enabled[i]->FitScreen();
    beforeLayout.Raise();
    Layout::RebuildDirty();
    afterLayout.Raise();
    // Scroll views answer by showing or hiding their bars.
    Layout::RebuildDirty();
    canvases->updating = false;
}

float Canvas::ScaleFactor() const {
    if (IsInWorld() || referenceSize.x <= 0 || referenceSize.y <= 0) return 1;
    const Vec2 ratio = Screen::Size() / referenceSize;
    // The smaller ratio lets the whole reference area fit: 800 by 600 on a 1600 by 900 screen
    // gives min(2, 1.5) = 1.5.
    return std::min(ratio.x, ratio.y);
}

Camera* Canvas::ViewCamera() const {
    if (!IsInWorld()) return nullptr;
    return (camera ? camera : Camera::Main()).Get();
}

std::optional<Vec2> Canvas::WorldToScreen(Vec3 point) const {
    // World units of a screen canvas are already pixels, so only the depth is dropped.
    if (!IsInWorld()) return Vec2(point);
    const Camera* view = ViewCamera();
    if (!view) return std::nullopt;
    const Vec3 projected = view->WorldToScreenPoint(point);
    return projected.z > 0 ? std::optional(Vec2(projected)) : std::nullopt;
}

std::optional<Ray> Canvas::ScreenRay(Vec2 point) const {
    const Camera* view = ViewCamera();
    return view ? std::optional(view->ScreenPointToRay(point)) : std::nullopt;
}

void Canvas::OnEnable() {
    canvases->enabled.push_back(this);
    FitScreen();
}

void Canvas::OnDisable() { std::erase(canvases->enabled, Ref<Canvas>(this)); }

void Canvas::FitScreen() {
    UiRect& rect = Rectangle();
    if (IsInWorld() || rect.FindCanvas() != this) return;
    const float scale = ScaleFactor();
    if (Object().LocalScale() != Vec3(scale)) Object().SetLocalScale(Vec3(scale));
    // Dividing by the scale makes the scaled rectangle cover the screen exactly: 1600 by 900 at
    // 1.5 becomes about 1067 by 600 units.
    rect.SetSizeDelta(Screen::Size() / scale);
    rect.SetAnchoredPosition(Screen::Size() * rect.Pivot());
}

}  // namespace Tovra
