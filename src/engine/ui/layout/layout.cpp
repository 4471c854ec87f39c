#include "engine/ui/layout/layout.h"

#include "engine/core/run_local.h"
#include "engine/reflect/class.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/find_live.h"
#include "engine/ui/layout/layout_group.h"

namespace Tovra {
namespace {

/// Layouts that resize each other go on in the next frame after this many rounds.
constexpr int MaxRounds = 16;

struct Queue {
    std::vector<Ref<UiRect>> dirty;
    std::vector<Ref<UiRect>> rebuilding;
    int64_t measureCount = 0;
};
RunLocal<Queue> queue;

}  // namespace

void Layout::MarkDirty(UiRect& rect) {
    UiRect* root = &rect;
    for (SceneObject* parent = rect.Object().Parent(); parent; parent = parent->Parent()) {
        const LayoutGroup* group = FindLive<LayoutGroup>(*parent);
        if (!group) break;
        root = &group->Rectangle();
    }
    if (root->layoutQueued) return;
    if (!FindLive<LayoutGroup>(root->Object()) && !FindLive<ContentSizeFitter>(root->Object())) return;
    root->layoutQueued = true;
    queue->dirty.push_back(root);
}

void Layout::MarkDirty(const UiBehaviour& behaviour) {
    if (behaviour.Object().ActiveInHierarchy()) MarkDirty(behaviour.Rectangle());
}

void Layout::RebuildDirty() {
    for (int round = 0; round < MaxRounds && !queue->dirty.empty(); ++round) {
        std::swap(queue->dirty, queue->rebuilding);
        for (const Ref<UiRect>& root : queue->rebuilding) {
            if (!root) continue;
            // A root that was queued before its parent's group was enabled is now a part of that group.
            const SceneObject* parent = root->Object().Parent();
            const LayoutGroup* group = parent ? FindLive<LayoutGroup>(*parent) : nullptr;
            if (group) {
                MarkDirty(*group);
            } else if (root->Object().ActiveInHierarchy()) {
                Guarded([&root] {
                    for (int axis : {0, 1}) {
                        Measure(*root, axis, false);
                        Apply(*root, axis);
                    }
                });
            }
            // Only now, so that the changes which the layout itself makes do not queue it again.
            root->layoutQueued = false;
        }
        queue->rebuilding.clear();
    }
}

LayoutSizes Layout::SizesOf(const UiRect& rect, int axis) { return rect.measured[axis]; }

int64_t Layout::MeasureCount() { return queue->measureCount; }

void Layout::Measure(UiRect& rect, int axis, bool isPlaced) {
    SceneObject& object = rect.Object();
    LayoutGroup* group = FindLive<LayoutGroup>(object);
    if (group) {
        if (axis == 0) group->CollectChildren();
        for (const auto& child : object.Children()) {
            if (child->ActiveInHierarchy()) Measure(UiRect::Of(*child), axis, LayoutGroup::TakesPart(*child));
        }
    }
    ++queue->measureCount;

    const ContentSizeFitter* fitter = FindLive<ContentSizeFitter>(object);
    const bool fits = fitter && fitter->Fits(axis);
    const float own = fits ? 0 : rect.OwnSize()[axis];
    LayoutSizes sizes;
    // A group must be measured in any case, and then its background has no say.
    if (group) {
        sizes = group->MeasureLayout(axis);
    } else if (LayoutSource* source = FindLive<LayoutSource>(object);
               source && own <= 0 && (isPlaced || fits)) {
        sizes = source->MeasureLayout(axis);
    }
    if (own > 0) sizes = {.min = own, .preferred = own};
    if (const LayoutElement* element = FindLive<LayoutElement>(object)) element->Override(axis, sizes);
    sizes.preferred = std::max(sizes.preferred, sizes.min);

    rect.measured[axis] = sizes;
    if (fits) rect.Fit(axis, sizes.preferred);
}

void Layout::Apply(UiRect& rect, int axis) {
    LayoutGroup* group = FindLive<LayoutGroup>(rect.Object());
    if (!group) return;
    group->ApplyLayout(axis);
    for (const auto& child : rect.Object().Children()) {
        if (child->ActiveInHierarchy()) Apply(UiRect::Of(*child), axis);
    }
}

void LayoutElement::Describe(Class<LayoutElement>& c) {
    c.Field<&LayoutElement::ignoreLayout>("ignoreLayout");
    c.Field<&LayoutElement::min>("min");
    c.Field<&LayoutElement::preferred>("preferred");
    c.Field<&LayoutElement::flexible>("flexible");
    c.Field<&LayoutElement::max>("max");
}

void LayoutElement::Override(int axis, LayoutSizes& sizes) const {
    if (min[axis] >= 0) sizes.min = min[axis];
    if (preferred[axis] >= 0) sizes.preferred = preferred[axis];
    if (flexible[axis] >= 0) sizes.flexible = flexible[axis];
    if (max[axis] >= 0) sizes.preferred = std::min(sizes.preferred, max[axis]);
}

void ContentSizeFitter::Describe(Class<ContentSizeFitter>& c) {
    c.Field<&ContentSizeFitter::width>("width");
    c.Field<&ContentSizeFitter::height>("height");
}

}  // namespace Tovra
