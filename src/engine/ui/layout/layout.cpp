/*
 * Keeps nested layout groups sized and placed after something in them changes. Marking a rectangle
 * climbs to the outermost group around it and queues that root; the pass then flattens the tree
 * below the root into a list. Walking the list backwards gathers sizes from the children up, and
 * walking it forwards hands out room from the root down. Sizes pass from one walk to the other
 * through the rectangles themselves.
 */
#include "engine/ui/layout/layout.h"

#include <ranges>

#include "engine/core/run_local.h"
#include "engine/reflect/class.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/find_live.h"
#include "engine/ui/layout/layout_group.h"

namespace Tovra {

/// An object of the tree that is being laid out. Its components are looked up once for all four steps.
struct Layout::Node {
    UiRect* rect = nullptr;
    LayoutGroup* group = nullptr;
    const ContentSizeFitter* fitter = nullptr;
    const LayoutElement* element = nullptr;
    /// Null where nobody would ask its size, and behind a group, whose background has no say.
    LayoutSource* content = nullptr;
};

namespace {

/// Layouts that resize each other go on in the next frame after this many rounds.
constexpr int MaxRounds = 16;

struct Queue {
    std::vector<Ref<UiRect>> dirty;
    std::vector<Ref<UiRect>> rebuilding;
    /// Parents before their children.
    std::vector<Layout::Node> nodes;
    int64_t measureCount = 0;
};
RunLocal<Queue> queue;

}  // namespace

// Climbs only while each parent has a live group. An object without one ends the tree, so the
// groups above and below it are laid out apart.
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

bool Layout::IsPending(const UiRect& rect) {
    for (const SceneObject* object = &rect.Object(); object; object = object->Parent()) {
        const UiRect* own = object->GetComponent<UiRect>();
        if (own && own->layoutQueued) return true;
    }
    return false;
}

void Layout::RebuildDirty() {
    for (int round = 0; round < MaxRounds && !queue->dirty.empty(); ++round) {
        // The swap lets callbacks of this round queue further roots while the other list is being
        // walked.
        std::swap(queue->dirty, queue->rebuilding);
        for (const Ref<UiRect>& root : queue->rebuilding) {
            if (!root) continue;
            // A root that was queued before its parent's group was enabled is now a part of that group.
            const SceneObject* parent = root->Object().Parent();
            const LayoutGroup* group = parent ? FindLive<LayoutGroup>(*parent) : nullptr;
            if (group) {
                // Climbs to the outermost group, which either is still to come in this round or
                // gets queued for the next.
                MarkDirty(*group);
            } else if (root->Object().ActiveInHierarchy()) {
                Guarded([&root] { Rebuild(*root); });
            }
            // Only now, so that the changes which the layout itself makes do not queue it again.
            root->layoutQueued = false;
        }
        queue->rebuilding.clear();
    }
}

LayoutSizes Layout::SizesOf(const UiRect& rect, int axis) { return rect.measured[axis]; }

int64_t Layout::MeasureCount() { return queue->measureCount; }

void Layout::Rebuild(UiRect& root) {
    std::vector<Node>& nodes = queue->nodes;
    nodes.clear();
    Collect(root, nullptr);
    // The width is finished before the height begins, since the height of wrapping text or of a
    // grid depends on the width it got.
    for (int axis : {0, 1}) {
        for (const Node& node : std::views::reverse(nodes)) Measure(node, axis);
        for (const Node& node : nodes) {
            if (node.group) node.group->ApplyLayout(axis);
        }
    }
    queue->measureCount += std::ssize(nodes);
}

void Layout::Collect(UiRect& rect, LayoutGroup* parent) {
    const SceneObject& object = rect.Object();
    Node node{.rect = &rect,
              .group = FindLive<LayoutGroup>(object),
              .fitter = FindLive<ContentSizeFitter>(object),
              .element = FindLive<LayoutElement>(object)};
    // An ignored child is still collected, so that a group or fitter of its own works, but its
    // parent's group never sees it.
    const bool isPlaced = parent && !(node.element && node.element->ignoreLayout);
    if (isPlaced) parent->children.push_back(&rect);
    if (!node.group && (isPlaced || node.fitter)) node.content = FindLive<LayoutSource>(object);
    queue->nodes.push_back(node);
    if (!node.group) return;

    node.group->children.clear();
    for (const auto& child : object.Children()) {
        if (child->ActiveInHierarchy()) Collect(UiRect::Of(*child), node.group);
    }
}

// Later sources win: what the group or content asks for gives way to the own size, and a
// LayoutElement overrides either.
void Layout::Measure(const Node& node, int axis) {
    const bool fits = node.fitter && node.fitter->Fits(axis);
    // On a fitted axis the own size must not hide what the content prefers.
    const float own = fits ? 0 : node.rect->OwnSize()[axis];
    LayoutSizes sizes;
    if (node.group) sizes = node.group->MeasureLayout(axis);
    if (own > 0) {
        sizes = {.min = own, .preferred = own};
    } else if (node.content) {
        sizes = node.content->MeasureLayout(axis);
    }
    if (node.element) node.element->Override(axis, sizes);
    // The minimum wins even over a limit: min 80 with max 60 ends as preferred 80.
    sizes.preferred = std::max(sizes.preferred, sizes.min);

    node.rect->measured[axis] = sizes;
    // Done before the groups apply this axis, so that a fitted group shares out its new size.
    if (fits) node.rect->Fit(axis, sizes.preferred);
}

void LayoutElement::Describe(Class<LayoutElement>& c) {
    c.Field<&LayoutElement::ignoreLayout>("ignoreLayout");
    c.Field<&LayoutElement::min>("min");
    c.Field<&LayoutElement::preferred>("preferred");
    c.Field<&LayoutElement::flexible>("flexible");
    c.Field<&LayoutElement::max>("max");
}

// Zero is a real value here. The limit comes last, so it also caps a preferred size set beside it:
// preferred 300 with max 200 gives 200.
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
