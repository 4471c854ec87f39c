#pragma once

#include "engine/ui/controls/slider.h"

namespace Tovra {

/// How far content follows a pull of `stretch` beyond its end in a view of that length.
float RubberDelta(float stretch, float viewLength);

/// One step of a critically damped spring that takes about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float seconds);

/// Lets the user drag, fling and wheel a content rectangle within the content's parent, which usually has a
/// Mask. Content that is smaller than the view rests where its pivot says.
class ScrollView final : public UiBehaviour, public DragListener, public ScrollListener {
public:
    static void Describe(Class<ScrollView>& c);

    /// From (0, 0), scrolled to the left and to the bottom, to (1, 1). On an axis with nothing to scroll it
    /// is that of the left or top end.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    Ref<UiRect> content;
    bool horizontal = false;
    bool vertical = true;
    /// Whether the content can be pulled past its ends, and springs back.
    bool elastic = true;
    /// The share of a fling's speed that is left after a second; 0 for no inertia.
    float decelerationRate = 0.135f;
    /// Units per notch.
    float wheelStep = 64;
    /// Each is shown only while there is something to scroll.
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;

private:
    /// The anchored positions of the content at which its low and its high end meet the view's.
    struct Range {
        float atStart = 0;
        float atEnd = 0;

        float Length() const { return atStart - atEnd; }
        float Limit(float position) const { return Clamp(position, atEnd, atStart); }
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnPotentialDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;

    bool Scrolls(int axis) const {
        return content && content->Parent() && (axis == 0 ? horizontal : vertical);
    }
    Scrollbar* BarOf(int axis) const { return (axis == 0 ? horizontalScrollbar : verticalScrollbar).Get(); }
    Range RangeOf(int axis) const;
    void MoveContent(int axis, float position);
    void ScrollTo(int axis, float share);
    void Coast(int axis, float seconds);
    void UpdateScrollbars();

    bool dragging = false;
    /// The content's position less the pointer's, in the view's space.
    Vec2 grab{0};
    Vec2 lastPosition{0};
    Vec2 velocity{0};
};

}  // namespace Tovra
