#pragma once

#include <vector>

#include "engine/ui/layout/layout.h"

namespace Tovra {

/// Places the active children of its object.
class LayoutGroup : public UiBehaviour, public LayoutSource {
public:
    static void Describe(Class<LayoutGroup>& c);

    /// Places the children along one axis. The group's own size on it is final by then.
    virtual void ApplyLayout(int axis) = 0;
    /// Call it after changing a setting.
    void MarkDirty() { Layout::MarkDirty(*this); }

    Edges padding;
    /// Where the children go when there is room to spare.
    Alignment alignment = Alignment::TopLeft();

protected:
    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }
    void OnChildrenChanged() override { MarkDirty(); }

    /// The children that take part, in sibling order. Valid during the layout pass only.
    const std::vector<UiRect*>& LayoutChildren() const { return children; }
    /// From the left or top edge to where content of that length starts.
    float StartOffset(int axis, float length) const;

private:
    friend class Layout;

    std::vector<UiRect*> children;
};

/// Lines its children up. A child with a size of its own keeps it. Otherwise it gets what its content prefers
/// along the line, and the whole breadth across it. Spare length goes to the flexible children, and a
/// shortage is taken from those that can give way, such as wrapping text.
class LinearLayout : public LayoutGroup {
public:
    static void Describe(Class<LinearLayout>& c);

    LayoutSizes MeasureLayout(int axis) override;
    void ApplyLayout(int axis) override;

    float spacing = 0;
    /// Makes every child without a length of its own flexible.
    bool expand = false;
    /// Off, children without a breadth of their own get what they prefer instead of all there is.
    bool stretch = true;

protected:
    explicit LinearLayout(int mainAxis) : mainAxis(mainAxis) {}

private:
    LayoutSizes SizesOf(const UiRect& child, int axis) const;
    LayoutSizes TotalOf(int axis) const;

    int mainAxis;
};

class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(0) {}
};

class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(1) {}
};

/// Puts its children into cells of one size.
class GridLayout : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };

    static void Describe(Class<GridLayout>& c);

    LayoutSizes MeasureLayout(int axis) override;
    void ApplyLayout(int axis) override;

    Vec2 cellSize{100};
    Vec2 spacing{0};
    Corner startCorner = Corner::UpperLeft;
    /// The axis along which one child follows another.
    Axis startAxis = Axis::Horizontal;
    /// A fixed number of columns or else of rows. With neither, there are as many columns as fit the width.
    int columns = 0;
    int rows = 0;

protected:
    /// Whether the start corner lies at the far end of the axis.
    bool IsMirrored(int axis) const { return (static_cast<int>(startCorner) >> axis & 1) != 0; }
    /// At least one.
    int ColumnsIn(float width) const;
    int LinesFor(int cellsPerLine) const;
    float LengthOf(int axis, int cellCount) const;
    /// `counts` is the number of columns and of rows.
    void PlaceInCells(const std::vector<UiRect*>& cells, int axis, glm::ivec2 counts);

private:
    glm::ivec2 CellCounts() const;
};

}  // namespace Tovra
