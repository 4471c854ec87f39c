#include "framework/ui/layout/custom_grid_layout_group.h"

#include "engine/core/scoped_value.h"
#include "framework/ui/pending_layout_manager.h"

namespace Halvane {
namespace {

void SetChildPosAlongAxis(UiRect& rect, int axis, float pos) {
    const Vec2 size = rect.Size();
    rect.SetAnchors({{0, 1}, {0, 1}});
    rect.SetPivot(Vec2(0.5f));
    rect.Fit(1 - axis, size[1 - axis]);
    rect.Place(axis, pos, size[axis]);
}

}  // namespace

void CustomGridLayoutGroup::Describe(Class<CustomGridLayoutGroup>& c) {
    using Self = CustomGridLayoutGroup;
    c.Field<&Self::alignBehavior>("alignBehavior");
    c.Field<&Self::autoAdjustSize>("autoAdjustSize");
    c.Field<&Self::allowPartialItemVisibility>("allowPartialItemVisibility");
    c.Field<&Self::allowAdjustCalculatedClientSize>("allowAdjustCalculatedClientSize");
    c.Field<&Self::ClientSizeToFit>("ClientSizeToFit");
}

Vec2 CustomGridLayoutGroup::ProcessAlign(const auto& place) {
    const int main = static_cast<int>(startAxis);
    const float lineLength = AreaSize()[main];
    Vec2 position(0), extent(0);
    for (UiRect* child : ChildsToAlign()) {
        const Vec2 size = GetChildSize(*child);
        const Vec2 step = size + spacing;
        const float reach = position[main] + (allowPartialItemVisibility ? 0 : size[main]);
        if (alignBehavior == AlignType::GridFitElements && reach > lineLength) {
            position[main] = 0;
            position[1 - main] += step[1 - main];
        }
        place(*child, position);
        extent = glm::max(extent, position + step);
        position[main] += step[main];
    }
    return extent;
}

Vec2 CustomGridLayoutGroup::Extent() {
    return ProcessAlign([](UiRect&, Vec2) {});
}

LayoutSizes CustomGridLayoutGroup::MeasureLayout(int axis) {
    const int cells = axis == 0 ? 1 : LinesFor(ColumnsIn(Rectangle().Size().x));
    const float length =
        alignBehavior == AlignType::GridFixedCellSizeAlign ? LengthOf(axis, cells) : Extent()[axis];
    return {.min = length + padding.Total(axis), .flexible = 1};
}

void CustomGridLayoutGroup::ApplyLayout(int axis) {
    const ScopedValue processing(alignProcessing, true);
    SetCellsAlongAxisImpl(axis);
}

float CustomGridLayoutGroup::AdjustClientSize(int axis, float newSize) {
    const bool fillsParent = axis == 0 ? IsMirrored(0) : !IsMirrored(1);
    return fillsParent ? std::max(newSize, ParentSize()[axis]) : newSize;
}

void CustomGridLayoutGroup::SetCellsAlongAxisImpl(int axis) {
    if (ChildsToAlign().empty()) return;
    if (alignBehavior == AlignType::GridFixedCellSizeAlign) {
        SetCellsAlongAxisDefault(axis);
    } else if (alignBehavior != AlignType::SingleAxeOnlyFitElements || axis == static_cast<int>(startAxis)) {
        SetCellsAlongAxisExtended(axis);
    }
}

void CustomGridLayoutGroup::OnRectChanged() {
    // The pass that is under way takes no notice of its own changes, so ask for another.
    if (alignProcessing) PendingLayoutManager::AddRequest({this, &LayoutGroup::MarkDirty});
}

void CustomGridLayoutGroup::SetCellsAlongAxisDefault(int axis) {
    const int across = ColumnsIn(AreaSize().x);
    const glm::ivec2 counts(across, (static_cast<int>(ChildsToAlign().size()) + across - 1) / across);
    PlaceInCells(ChildsToAlign(), axis, counts);
    ClientSizeCalculated(axis, LengthOf(axis, counts[axis]) + padding.Total(axis));
}

void CustomGridLayoutGroup::SetCellsAlongAxisExtended(int axis) {
    const float extent = Extent()[axis];
    const float start = StartOffset(axis, extent);
    const float farEnd =
        axis == 0 ? std::max(extent, ParentSize().x) - padding.Total(0) : extent - padding.bottom;
    ProcessAlign([&](UiRect& child, Vec2 position) {
        const float offset = IsMirrored(axis) ? farEnd - position[axis] - child.Size()[axis] : position[axis];
        SetChildPosAlongAxis(child, axis, start + offset);
    });
    ClientSizeCalculated(axis, extent + padding.Total(axis));
}

void CustomGridLayoutGroup::ClientSizeCalculated(int axis, float newSize) {
    if (!autoAdjustSize) return;
    if (allowAdjustCalculatedClientSize) newSize = AdjustClientSize(axis, newSize);
    // Not the size delta: where the anchors stretch, the group would outgrow its area with every pass.
    if (std::abs(Rectangle().Size()[axis] - newSize) <= std::max(1e-3f, newSize * 1e-6f)) return;
    Rectangle().SetSize(axis, newSize);
    ClientSizeChanged(axis);
}

}  // namespace Halvane
