/*
 * Works out where a rectangle lies in its parent and keeps the object's position in step with
 * that. The scene's fields are converted once into anchors, pivot, position and size delta, and
 * every read goes through a step that first takes in moves made from outside. Setters change a
 * copy of this state and hand it on to be stored; a refresh then writes the object's position and,
 * if size or pivot changed, goes on to the children, the layout and the behaviours. The
 * conversions to and from the screen build on the same local rectangle.
 */
#include "engine/ui/ui_rect.h"

#include <glm/matrix.hpp>

#include "engine/reflect/class.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout.h"

namespace Tovra {

void UiRect::Describe(Class<UiRect>& c) {
    c.Field<&UiRect::anchor>("anchor");
    c.Field<&UiRect::pivot>("pivot");
    c.Field<&UiRect::position>("position");
    c.Field<&UiRect::size>("size");
    c.Field<&UiRect::margins>("margins");
    c.Field<&UiRect::opacity>("opacity");
    // Not for scene files: with these a clone starts out exactly as its original stands.
    c.Field<&UiRect::geometry>("geometry");
    c.Field<&UiRect::placedAt>("placedAt");
}

UiRect& UiRect::Of(SceneObject& object) { return object.GetOrAddComponent<UiRect>(); }

UiRect* UiRect::Parent() const {
    const SceneObject* parent = Object().Parent();
    return parent ? parent->GetComponent<UiRect>() : nullptr;
}

Canvas* UiRect::FindCanvas() const {
    Canvas* outermost = nullptr;
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        if (Canvas* canvas = object->GetComponent<Canvas>()) outermost = canvas;
    }
    return outermost;
}

Anchor UiRect::Anchors() const { return Current().anchors; }

// Position and size delta stay as they are, so the rectangle itself changes: a width of 50 at a
// point becomes 250 when stretched across a parent of 200.
void UiRect::SetAnchors(Anchor value) {
    Geometry changed = Current();
    changed.anchors = value;
    Change(changed);
}

Vec2 UiRect::Pivot() const { return Current().pivot; }

// The anchored position is kept. Between point anchors, taking the pivot of a rectangle 100 wide
// from 0.5 to 0 therefore shifts it right by 50.
void UiRect::SetPivot(Vec2 value) {
    Geometry changed = Current();
    changed.pivot = value;
    Change(changed);
}

Vec2 UiRect::AnchoredPosition() const { return Current().position; }

void UiRect::SetAnchoredPosition(Vec2 value) {
    Geometry changed = Current();
    changed.position = value;
    Change(changed);
}

Vec2 UiRect::SizeDelta() const { return Current().sizeDelta; }

void UiRect::SetSizeDelta(Vec2 value) {
    Geometry changed = Current();
    for (int axis : {0, 1}) {
        // Without stretching, the size delta is the size, so a new value becomes the own size that
        // layouts respect. An unchanged axis is skipped, or a length that a layout gave it would
        // turn into an own size.
        if (value[axis] != changed.sizeDelta[axis] && !changed.anchors.Stretches(axis))
            size[axis] = value[axis];
    }
    changed.sizeDelta = value;
    Change(changed);
}

// A size delta of -20 at position 0 with the pivot at 0.5 gives offsets of 10 and -10, an inset of
// 10 on both sides.
Vec2 UiRect::OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }

Vec2 UiRect::OffsetMax() const { return OffsetMin() + SizeDelta(); }

void UiRect::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + (max - min) * Pivot());
}

Vec2 UiRect::Size() const {
    const Geometry& now = Current();
    const Vec2 span = now.anchors.max - now.anchors.min;
    return span == Vec2(0) ? now.sizeDelta : ParentRect().size * span + now.sizeDelta;
}

void UiRect::SetSize(int axis, float length) {
    // Must run before the size is written. The anchors may still have to be derived from the
    // scene's fields, and there a size of 0 means stretched while any other means centred.
    Current();
    size[axis] = length;
    Fit(axis, length);
}

Rect UiRect::LocalRect() const {
    const Vec2 extent = Size();
    return {-extent * Pivot(), extent};
}

// Since y points up, the distance from the top counts downwards. A length of 40 at distance 10
// with a centred pivot gives x = 30, or y = -30.
void UiRect::Place(int axis, float distance, float length) {
    Geometry changed = Current();
    changed.anchors.min[axis] = changed.anchors.max[axis] = axis == 0 ? 0 : 1;
    changed.sizeDelta[axis] = length;
    changed.position[axis] =
        axis == 0 ? distance + length * changed.pivot.x : -distance - length * (1 - changed.pivot.y);
    Change(changed);
}

// The inverse of Size: to be 150 long while stretched across a parent of 200, the size delta has
// to be -50.
void UiRect::Fit(int axis, float length) {
    Geometry changed = Current();
    changed.sizeDelta[axis] =
        length - ParentRect().size[axis] * (changed.anchors.max - changed.anchors.min)[axis];
    Change(changed);
}

// Size and place are read under the old parent. The size is fitted after the move, as stretched
// anchors now span the new parent, and the place is restored last because the steps before it may
// shift the object.
void UiRect::MoveUnder(SceneObject* parent) {
    const Vec2 extent = Size();
    const Vec3 place = Object().Position();
    Object().SetParent(parent);
    for (int axis : {0, 1}) Fit(axis, extent[axis]);
    Object().SetPosition(place);
}

std::array<Vec3, 4> UiRect::WorldCorners() const {
    const Rect rect = LocalRect();
    const Vec2 max = rect.Max();
    const Mat4 matrix = Object().LocalToWorld();
    return {TransformPoint(matrix, {rect.min, 0}), TransformPoint(matrix, {rect.min.x, max.y, 0}),
            TransformPoint(matrix, {max, 0}), TransformPoint(matrix, {max.x, rect.min.y, 0})};
}

Rect UiRect::ScreenRect() const {
    const Canvas* canvas = FindCanvas();
    std::optional<Bounds> box;
    for (Vec3 corner : WorldCorners()) {
        const std::optional<Vec2> point = canvas ? canvas->WorldToScreen(corner) : Vec2(corner);
        // One corner without a screen point is enough to make the whole result empty.
        if (!point) return {};
        if (!box) box = Bounds{{*point, 0}, {*point, 0}};
        box->Include({*point, 0});
    }
    return {Vec2(box->min), Vec2(box->Size())};
}

std::optional<Vec2> UiRect::ScreenToLocal(Vec2 screenPoint) const {
    const Canvas* canvas = FindCanvas();
    const bool inWorld = canvas && canvas->IsInWorld();
    const std::optional<Ray> ray = inWorld ? canvas->ScreenRay(screenPoint) : Ray{{screenPoint, 0}};
    if (!ray) return std::nullopt;

    // origin + distance * direction = pivot + x * right + y * up
    const Mat4 matrix = Object().LocalToWorld();
    // The unknowns are x, y and the distance along the ray, one per column of the matrix.
    const glm::mat3 system{Vec3(matrix[0]), Vec3(matrix[1]), -ray->direction};
    // No single solution: the ray runs along the plane, or the object is scaled flat.
    if (glm::determinant(system) == 0) return std::nullopt;
    const Vec3 solution = glm::inverse(system) * (ray->origin - Vec3(matrix[3]));
    // The plane is met behind the start of the ray. Outside world space the sign means nothing, as
    // the plane may lie on either side of z = 0.
    if (inWorld && solution.z < 0) return std::nullopt;
    return Vec2(solution);
}

std::optional<Vec3> UiRect::ScreenToWorld(Vec2 screenPoint) const {
    const std::optional<Vec2> local = ScreenToLocal(screenPoint);
    if (!local) return std::nullopt;
    return TransformPoint(Object().LocalToWorld(), {*local, 0});
}

bool UiRect::ContainsScreenPoint(Vec2 screenPoint) const {
    const std::optional<Vec2> local = ScreenToLocal(screenPoint);
    return local && LocalRect().Contains(*local);
}

void UiRect::OnEnable() {
    // An object that only groups others must not break the chain of rectangles.
    SceneObject* parent = Object().Parent();
    if (parent && !Parent() && parent->GetComponentInParent<Canvas>()) Of(*parent);
    Refresh();
    // Needed even after the refresh, which stops early when the rectangle is the one last
    // announced.
    Layout::MarkDirty(*this);
}

void UiRect::OnDisable() { Layout::MarkDirty(*this); }

// Brings the stored state up to date even though it is const. Under the same parent, a move from
// outside is added: position 30, placed at 130 and found at 150, becomes 50. On first use the
// object's whole local position is added. If the parent changed but the local position did not,
// the anchored position stays.
const UiRect::Geometry& UiRect::Current() const {
    const Vec2 now(Object().LocalPosition());
    if (!geometry) geometry = FromShortForm();
    if (placedAt && now != *placedAt && placedIn != Object().Parent()) {
        // It kept its place in the world while it moved to another parent.
        geometry->position = now - AnchorPoint(ParentRect());
    } else {
        geometry->position += now - placedAt.value_or(Vec2(0));
    }
    placedAt = now;
    placedIn = Object().Parent();
    return *geometry;
}

// A size of (100, 0) without an anchor gives 0.5 to 0.5 across and 0 to 1 upwards.
UiRect::Geometry UiRect::FromShortForm() const {
    const Vec2 sized(size.x != 0, size.y != 0);
    Geometry result;
    result.anchors = anchor.value_or(Anchor{sized * 0.5f, 1.0f - sized * 0.5f});
    result.pivot = pivot.value_or((result.anchors.min + result.anchors.max) * 0.5f);

    const Vec2 low(margins.left, margins.bottom);
    const Vec2 high(margins.right, margins.top);
    for (int axis : {0, 1}) {
        const bool stretches = result.anchors.Stretches(axis);
        // Shares the margins out between the two sides. Stretched with 10 on the left, 30 on the
        // right and the pivot at 0.5, the size delta is -40 and the position 5 - 15 = -10.
        // Anchored to the right edge, only the right margin counts.
        const float towardHigh = stretches ? result.pivot[axis] : result.anchors.min[axis];
        result.sizeDelta[axis] = stretches ? -margins.Total(axis) : size[axis];
        result.position[axis] = position[axis] + low[axis] * (1 - towardHigh) - high[axis] * towardHigh;
    }
    return result;
}

void UiRect::Change(const Geometry& value) {
    // Callers must have called Current first, so that there is a geometry to compare with. Before
    // the first announcement even an equal value has to go through.
    if (announced && value == *geometry) return;
    geometry = value;
    Refresh();
}

Rect UiRect::ParentRect() const {
    const UiRect* parent = Parent();
    return parent ? parent->LocalRect() : Rect();
}

// Reads the geometry directly, because Current itself calls this and would otherwise recurse.
Vec2 UiRect::AnchorPoint(const Rect& parent) const {
    const Anchor& anchors = geometry->anchors;
    return parent.min + parent.size * (anchors.min + (anchors.max - anchors.min) * geometry->pivot);
}

void UiRect::Refresh() {
    const Vec2 offset = Current().position;
    const Vec2 place = AnchorPoint(ParentRect()) + offset;
    if (place != *placedAt) Object().SetLocalPosition({place, Object().LocalPosition().z});
    // Remembered so that the next read does not take this move for one from outside.
    placedAt = place;

    const Rect rect = LocalRect();
    // A change of position alone ends here: the children are placed within the local rectangle,
    // which has not changed.
    if (rect == announced) return;
    announced = rect;
    for (const auto& child : Object().Children()) {
        if (UiRect* childRect = child->GetComponent<UiRect>()) childRect->Refresh();
    }
    // Inactive objects and their children are still placed, but no layout is queued and no
    // behaviour told.
    if (!Object().ActiveInHierarchy()) return;
    Layout::MarkDirty(*this);
    // A behaviour may add another while it is being told.
    for (size_t i = 0; i < Object().Components().size(); ++i) {
        auto* behaviour = dynamic_cast<UiBehaviour*>(Object().Components()[i].get());
        if (behaviour && behaviour->IsLive()) Guarded([behaviour] { behaviour->OnRectChanged(); });
    }
}

void UiBehaviour::Describe(Class<UiBehaviour>& c) { c.Attribute(RequiredComponent{&TypeOf<UiRect>()}); }

UiRect& UiBehaviour::Rectangle() const {
    if (!rectangle) rectangle = UiRect::Of(Object());
    return *rectangle;
}

}  // namespace Tovra
