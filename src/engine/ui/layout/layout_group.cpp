/*
 * Turns the measured sizes of children into positions and lengths, in a line or in a grid of equal
 * cells. The layout pass asks a group for its size once its children have been measured, and has
 * it place them once its own size on that axis is settled. Both halves share the same helpers for
 * totals and cell counts, which keeps what a group asks for in step with what it then uses.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/reflect/class.h"

namespace Tovra {

void LayoutGroup::Describe(Class<LayoutGroup>& c) {
    c.Field<&LayoutGroup::padding>("padding");
    c.Field<&LayoutGroup::alignment>("alignment");
}

// In a rectangle 200 wide with 10 of padding on each side, content of 100 leaves 80 to spare; a
// leading share of 0.5 starts it at 10 + 40 = 50. Content that is too long makes the spare room
// negative, so it sticks out by the same shares.
float LayoutGroup::StartOffset(int axis, float length) const {
    const float spare = Rectangle().Size()[axis] - length - padding.Total(axis);
    return padding.Leading(axis) + spare * alignment.Leading(axis);
}

void LinearLayout::Describe(Class<LinearLayout>& c) {
    c.Field<&LinearLayout::spacing>("spacing");
    c.Field<&LinearLayout::expand>("expand");
    c.Field<&LinearLayout::stretch>("stretch");
}

// The flexible total is left out, so children's weights do not make the group itself flexible in a
// layout around it.
LayoutSizes LinearLayout::MeasureLayout(int axis) {
    const LayoutSizes total = TotalOf(axis);
    return {.min = total.min + padding.Total(axis), .preferred = total.preferred + padding.Total(axis)};
}

void LinearLayout::ApplyLayout(int axis) {
    const float room = Rectangle().Size()[axis] - padding.Total(axis);
    if (axis != mainAxis) {
        for (UiRect* child : LayoutChildren()) {
            const LayoutSizes sizes = SizesOf(*child, axis);
            // With a minimum of 20 and a preferred 60, a room of 100 gives 60, or 100 if the child
            // is flexible. A room of 40 gives 40.
            const float length = Clamp(room, sizes.min, sizes.flexible > 0 ? room : sizes.preferred);
            child->Place(axis, StartOffset(axis, length), length);
        }
        return;
    }

    const LayoutSizes total = TotalOf(axis);
    // How far all children get from minimum to preferred: totals of 100 and 200 in a room of 150
    // put each one halfway. The totals include the gaps, as the room does.
    const float granted = InverseLerp(total.min, total.preferred, room);
    // A room of 300 with 200 preferred and weights 1 and 3 yields 25 per weight, so the children
    // gain 25 and 75.
    const float perWeight = total.flexible > 0 ? std::max(room - total.preferred, 0.0f) / total.flexible : 0;
    float position =
        StartOffset(axis, Lerp(total.min, total.preferred, granted) + perWeight * total.flexible);
    for (UiRect* child : LayoutChildren()) {
        const LayoutSizes sizes = SizesOf(*child, axis);
        const float length = Lerp(sizes.min, sizes.preferred, granted) + perWeight * sizes.flexible;
        child->Place(axis, position, length);
        position += length + spacing;
    }
}

LayoutSizes LinearLayout::SizesOf(const UiRect& child, int axis) const {
    LayoutSizes sizes = Layout::SizesOf(child, axis);
    // Tests the own size, because the present size may be one that an earlier pass handed out. A
    // weight of 0 set on the child counts as none and becomes 1 as well.
    if ((axis == mainAxis ? expand : stretch) && child.OwnSize()[axis] <= 0 && sizes.flexible == 0) {
        sizes.flexible = 1;
    }
    return sizes;
}

// Adds up along the line, with a gap before each child but the first, and takes the largest across
// it. Three children of 50 with a spacing of 10 make 170.
LayoutSizes LinearLayout::TotalOf(int axis) const {
    LayoutSizes total;
    float gap = 0;
    for (const UiRect* child : LayoutChildren()) {
        const LayoutSizes sizes = SizesOf(*child, axis);
        if (axis == mainAxis) {
            total = {total.min + gap + sizes.min, total.preferred + gap + sizes.preferred,
                     total.flexible + sizes.flexible};
            gap = spacing;
        } else {
            total = {std::max(total.min, sizes.min), std::max(total.preferred, sizes.preferred)};
        }
    }
    return total;
}

void GridLayout::Describe(Class<GridLayout>& c) {
    c.Field<&GridLayout::cellSize>("cellSize");
    c.Field<&GridLayout::spacing>("spacing");
    c.Field<&GridLayout::startCorner>("startCorner");
    c.Field<&GridLayout::startAxis>("startAxis");
    c.Field<&GridLayout::columns>("columns");
    c.Field<&GridLayout::rows>("rows");
}

LayoutSizes GridLayout::MeasureLayout(int axis) {
    const auto padded = [&](int count) { return LengthOf(axis, std::max(count, 1)) + padding.Total(axis); };
    // The width is not settled yet, so the columns that fit it cannot be counted: one column is
    // the least, a single row of all children the ideal.
    if (axis == 0 && columns <= 0 && rows <= 0) {
        return {.min = padded(1), .preferred = padded(static_cast<int>(LayoutChildren().size()))};
    }
    const float length = padded(CellCounts()[axis]);
    return {.min = length, .preferred = length};
}

void GridLayout::ApplyLayout(int axis) { PlaceInCells(LayoutChildren(), axis, CellCounts()); }

// A row of n cells has one gap fewer than cells, hence the added spacing: cells of 100 with gaps
// of 10 in a width of 320 give 330 / 110 = 3.
int GridLayout::ColumnsIn(float width) const {
    const float step = cellSize.x + spacing.x;
    if (step <= 0) return 1;
    // The small extra keeps a width that was made for exactly n columns at n.
    return static_cast<int>(Clamp((width - padding.Total(0) + spacing.x + 0.001f) / step, 1.0f, 1e6f));
}

// Rounds up: 7 children at 3 per line need 3 lines. The argument must not be zero.
int GridLayout::LinesFor(int cellsPerLine) const {
    return (static_cast<int>(LayoutChildren().size()) + cellsPerLine - 1) / cellsPerLine;
}

float GridLayout::LengthOf(int axis, int cellCount) const {
    return static_cast<float>(cellCount) * (cellSize[axis] + spacing[axis]) - spacing[axis];
}

void GridLayout::PlaceInCells(const std::vector<UiRect*>& cells, int axis, glm::ivec2 counts) {
    const int mainAxis = static_cast<int>(startAxis);
    const float start = StartOffset(axis, LengthOf(axis, counts[axis]));
    int i = 0;
    for (UiRect* child : cells) {
        // With 3 columns filled row by row, child 5 lands in column 2 of row 1; mirrored
        // horizontally, in column 0.
        int index = axis == mainAxis ? i % counts[mainAxis] : i / counts[mainAxis];
        if (IsMirrored(axis)) index = counts[axis] - 1 - index;
        child->Place(axis, start + (cellSize[axis] + spacing[axis]) * static_cast<float>(index),
                     cellSize[axis]);
        ++i;
    }
}

glm::ivec2 GridLayout::CellCounts() const {
    if (columns <= 0 && rows > 0) return {LinesFor(rows), rows};
    const int childCount = std::max(static_cast<int>(LayoutChildren().size()), 1);
    // A fixed column count wins over rows. Otherwise columns stop at the number of children, so
    // that a short row is aligned by its real length.
    const int across = columns > 0 ? columns : std::min(ColumnsIn(Rectangle().Size().x), childCount);
    return {across, LinesFor(across)};
}

}  // namespace Tovra
