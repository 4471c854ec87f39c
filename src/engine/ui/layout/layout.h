#pragma once

#include "engine/ui/ui_rect.h"

namespace Tovra {

class LayoutGroup;

/// A behaviour whose content has a size.
class LayoutSource : public virtual Entity {
public:
    /// Called on children before their parents. Widths are final by the time heights are asked for.
    virtual LayoutSizes MeasureLayout(int axis) = 0;
};

/// The layout pass. It takes four steps over each tree of layout groups that has changed: measure the widths,
/// apply them, measure the heights, apply them.
class Layout {
public:
    struct Node;

    /// Has the layout that the rectangle takes part in, if any, rebuilt before the frame is drawn.
    static void MarkDirty(UiRect& rect);
    static void MarkDirty(const UiBehaviour& behaviour);
    static void RebuildDirty();
    /// Whether the rectangle, or one round it, waits for the next layout pass: until then it is not where it
    /// will be shown.
    static bool IsPending(const UiRect& rect);

    /// What the object asked for when it was last measured.
    static LayoutSizes SizesOf(const UiRect& rect, int axis);

    /// How many rectangles have been measured in this run, for tests and benchmarks.
    static int64_t MeasureCount();

private:
    static void Rebuild(UiRect& root);
    static void Collect(UiRect& rect, LayoutGroup* parent);
    static void Measure(const Node& node, int axis);
};

/// Overrides what its object asks of the layout around it. Negative values override nothing.
class LayoutElement final : public UiBehaviour {
public:
    static void Describe(Class<LayoutElement>& c);

    /// The layout leaves the object alone.
    bool ignoreLayout = false;
    Vec2 min{-1};
    Vec2 preferred{-1};
    Vec2 flexible{-1};
    /// Limits the preferred size.
    Vec2 max{-1};

    void Override(int axis, LayoutSizes& sizes) const;

private:
    void OnEnable() override { Layout::MarkDirty(*this); }
    void OnDisable() override { Layout::MarkDirty(*this); }
};

/// Sizes its rectangle to what its text or layout group prefers.
class ContentSizeFitter final : public UiBehaviour {
public:
    static void Describe(Class<ContentSizeFitter>& c);

    bool Fits(int axis) const { return axis == 0 ? width : height; }

    bool width = false;
    bool height = false;

private:
    void OnEnable() override { Layout::MarkDirty(*this); }
};

}  // namespace Tovra
