#pragma once

#include "engine/ui/layout/layout_group.h"
#include "framework/prelude.h"

namespace Halvane {

/// Arranges its children in fixed cells, or in lines at their own sizes, and can size itself to them. It
/// takes no notice of a fixed number of columns or rows.
class CustomGridLayoutGroup : public GridLayout {
public:
    enum class AlignType {
        GridFixedCellSizeAlign,
        /// Wraps to a new line when the next child does not fit.
        GridFitElements,
        SingleAxeFitElements,
        /// Like the one before, but leaves the children's positions across the line alone.
        SingleAxeOnlyFitElements
    };

    static void Describe(Class<CustomGridLayoutGroup>& c);

    AlignType AlignBehavior() const { return alignBehavior; }
    void SetAlignBehavior(AlignType value) { Change(alignBehavior, value); }
    bool AutoAdjustSize() const { return autoAdjustSize; }
    void SetAutoAdjustSize(bool value) { autoAdjustSize = value; }
    /// A child then wraps only when its start, not its end, lies beyond the line.
    bool AllowPartialItemVisibility() const { return allowPartialItemVisibility; }
    void SetAllowPartialItemVisibility(bool value) { Change(allowPartialItemVisibility, value); }
    bool AllowAdjustCalculatedClientSize() const { return allowAdjustCalculatedClientSize; }
    void SetAllowAdjustCalculatedClientSize(bool value) { Change(allowAdjustCalculatedClientSize, value); }

    LayoutSizes MeasureLayout(int axis) override;
    void ApplyLayout(int axis) override;

    /// When set, lines wrap at its size instead of the group's own.
    Ref<UiRect> ClientSizeToFit;

protected:
    /// Keeps a list that starts at the right, or at the top, at least as large as its parent.
    virtual float AdjustClientSize(int axis, float newSize);
    virtual void ClientSizeChanged(int /*axis*/) {}
    virtual const std::vector<UiRect*>& ChildsToAlign() { return LayoutChildren(); }
    virtual Vec2 GetChildSize(const UiRect& child) { return child.Size(); }
    virtual void SetCellsAlongAxisImpl(int axis);

    void OnRectChanged() override;

private:
    template <class T>
    void Change(T& setting, T value) {
        if (std::exchange(setting, value) != value) MarkDirty();
    }

    Vec2 AreaSize() const { return (ClientSizeToFit ? *ClientSizeToFit : Rectangle()).Size(); }
    Vec2 ParentSize() const { return Rectangle().Parent() ? Rectangle().Parent()->Size() : Vec2(0); }
    /// Calls `place` with each child and its position. Gives the extent, with the trailing spacing.
    Vec2 ProcessAlign(const auto& place);
    Vec2 Extent();
    void SetCellsAlongAxisDefault(int axis);
    void SetCellsAlongAxisExtended(int axis);
    void ClientSizeCalculated(int axis, float newSize);

    AlignType alignBehavior = AlignType::GridFixedCellSizeAlign;
    bool autoAdjustSize = false;
    bool allowPartialItemVisibility = false;
    bool allowAdjustCalculatedClientSize = true;
    bool alignProcessing = false;
};

}  // namespace Halvane
