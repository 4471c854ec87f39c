#pragma once

#include "engine/ui/events/pointer_event.h"
#include "engine/ui/ui_rect.h"
#include "framework/prelude.h"

namespace Halvane {

/// On a content rectangle: sizes a target after it, within limits, and shows scroll bars when it does not
/// fit.
class AutoSizeTarget final : public UiBehaviour {
public:
    static void Describe(Class<AutoSizeTarget>& c);

    /// With `safeUpdate`, the scroll bars are switched later, outside the layout pass.
    void UpdateTargetDemensions(bool safeUpdate);

private:
    void OnRectChanged() override { UpdateTargetDemensions(true); }
    /// `axis` is the one along which the bar takes room.
    void UpdateScrollbarActivity(UiRect& bar, bool isActive, int axis, bool safeUpdate);

    Ref<UiRect> target;
    Ref<UiRect> scrollView;
    Ref<UiRect> verticalScrollbar;
    Ref<UiRect> horizontalScrollbar;
    Vec2 minSize{0};
    Vec2 maxSize{16384};
    Vec2 sizeExtent{0};
    Edges padding;
    bool updateWidth = true;
    bool updateHeight = true;
    /// For each axis, the activity that a queued request is about to give its bar.
    std::array<std::optional<bool>, 2> queued;
};

/// Writes its rectangle's own size into its size delta whenever its children change.
class AutosizeByContent final : public UiBehaviour {
private:
    void OnChildrenChanged() override;
};

/// A handle that resizes and moves a rectangle while it is dragged.
class SizeElement final : public Behaviour, public DragListener {
public:
    static void Describe(Class<SizeElement>& c);

private:
    void OnEnable() override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    std::optional<Vec2> ToLocal(Vec2 screenPoint) const;

    Ref<UiRect> Target;
    /// How much of the drag goes into the size, and into the position.
    Vec2 sizeAnchor{0};
    Vec2 moveAnchor{0};
    bool useParentTransformTranslation = true;

    bool canProcessMove = false;
    Vec2 startMousePos{0};
    Vec2 startAnchoredPosition{0};
    Vec2 startSizeDelta{0};
};

}  // namespace Halvane
