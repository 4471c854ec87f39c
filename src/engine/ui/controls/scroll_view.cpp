/*
 * Scrolls a content rectangle inside its parent by changing its anchored position. Drags, the
 * wheel, scrollbars and leftover speed all take their limits from RangeOf and write through
 * MoveContent. During a drag OnLateUpdate measures the speed; after release it lets Coast spend
 * that speed or spring back. After layout the scrollbars are brought in line with the content.
 */
#include "engine/ui/controls/scroll_view.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/reflect/class.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace Tovra {
namespace {

constexpr float SpringSeconds = 0.1f;
/// Units per second.
constexpr float RestingSpeed = 2;
/// However long the content, the handle stays easy to see.
constexpr float SmallestHandle = 0.08f;

}  // namespace

// The result grows ever more slowly and stays below viewLength: in a view of 400, a pull of 100
// gives about 48 and one of 400 about 142. The sign is that of the pull.
float RubberDelta(float stretch, float viewLength) {
    if (viewLength <= 0) return 0;
    return std::copysign((1 - 1 / (std::abs(stretch) * 0.55f / viewLength + 1)) * viewLength, stretch);
}

// Uses the spring's closed-form solution, so long frames stay stable. `velocity` carries over
// between calls and must be kept by the caller. From rest at 10 towards 0, with both times 0.1:
// rate 20, decay 0.135, push 20, result (10 + 20) * 0.135, about 4.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float seconds) {
    const float rate = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-rate * seconds);
    const float push = (velocity + rate * (current - target)) * seconds;
    velocity = (velocity - rate * push) * decay;
    return target + (current - target + push) * decay;
}

void ScrollView::Describe(Class<ScrollView>& c) {
    c.Field<&ScrollView::content>("content");
    c.Field<&ScrollView::horizontal>("horizontal");
    c.Field<&ScrollView::vertical>("vertical");
    c.Field<&ScrollView::elastic>("elastic");
    c.Field<&ScrollView::decelerationRate>("decelerationRate");
    c.Field<&ScrollView::wheelStep>("wheelStep");
    c.Field<&ScrollView::horizontalScrollbar>("horizontalScrollbar");
    c.Field<&ScrollView::verticalScrollbar>("verticalScrollbar");
}

Vec2 ScrollView::NormalizedPosition() const {
    Vec2 position(0, 1);
    for (int axis : {0, 1}) {
        const Range range = Scrolls(axis) ? RangeOf(axis) : Range();
        if (range.Length() > 0) {
            position[axis] = InverseLerp(range.atStart, range.atEnd, content->AnchoredPosition()[axis]);
        }
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    for (int axis : {0, 1}) ScrollTo(axis, position[axis]);
}

void ScrollView::OnEnable() {
    for (int axis : {0, 1}) {
        if (Scrollbar* bar = BarOf(axis)) {
            bar->onValueChanged.Subscribe(this, [this, axis](float share) { ScrollTo(axis, share); });
        }
    }
    Canvas::afterLayout.Subscribe(this, &ScrollView::UpdateScrollbars);
}

void ScrollView::OnDisable() {
    for (int axis : {0, 1}) {
        if (Scrollbar* bar = BarOf(axis)) bar->onValueChanged.Unsubscribe(this);
    }
    Canvas::afterLayout.Unsubscribe(this);
    // Left set, this would make OnLateUpdate go on measuring a drag after the view is enabled
    // again.
    dragging = false;
    velocity = Vec2(0);
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::RealDelta();
    if (!content || seconds <= 0) return;
    if (dragging) {
        // Blends in the newest speed, at 60 frames a second by a quarter, so one uneven frame
        // before release does not decide the fling.
        velocity = Lerp(velocity, (content->AnchoredPosition() - lastPosition) / seconds, seconds * 15);
    } else {
        for (int axis : {0, 1}) {
            if (Scrolls(axis)) Coast(axis, seconds);
        }
    }
    lastPosition = content->AnchoredPosition();
}

void ScrollView::OnPotentialDrag(PointerEvent& event) {
    // A press stops a running fling even if no drag follows.
    if (event.IsPrimary()) velocity = Vec2(0);
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    const std::optional<Vec2> point = Rectangle().ScreenToLocal(event.position);
    if (!event.IsPrimary() || !content || !point) return;
    dragging = true;
    // Keeping the offset stops the content from jumping to the pointer: content at 100 grabbed at
    // 30 gives 70, so a pointer at 50 puts it at 120.
    grab = content->AnchoredPosition() - *point;
}

void ScrollView::OnDrag(PointerEvent& event) {
    const std::optional<Vec2> point = Rectangle().ScreenToLocal(event.position);
    if (!dragging || !event.IsPrimary() || !point) return;
    for (int axis : {0, 1}) {
        if (!Scrolls(axis) || RangeOf(axis).Length() <= 0) continue;
        const float pulled = (grab + *point)[axis];
        const float limited = RangeOf(axis).Limit(pulled);
        MoveContent(axis,
                    limited + (elastic ? RubberDelta(pulled - limited, content->Parent()->Size()[axis]) : 0));
    }
}

void ScrollView::OnEndDrag(PointerEvent& event) {
    if (event.IsPrimary()) dragging = false;
}

void ScrollView::OnScroll(PointerEvent& event) {
    // A view that only scrolls sideways takes the ordinary wheel for that.
    const Vec2 notches = vertical ? -event.scroll : Vec2(event.scroll.y - event.scroll.x, 0);
    for (int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        velocity[axis] = 0;
        // A scroll.y of -1 raises the content by one wheelStep, towards its bottom end. The limit
        // holds for elastic views too: the wheel never pulls past an end.
        MoveContent(axis, RangeOf(axis).Limit(content->AnchoredPosition()[axis] + notches[axis] * wheelStep));
    }
}

// atStart is the larger position. With a view from -400 to 0, content from -1000 to 0, pivot 1 and
// anchor point 0, atStart is 600, where the bottoms meet, and atEnd is 0, where the tops meet.
ScrollView::Range ScrollView::RangeOf(int axis) const {
    const Rect view = content->Parent()->LocalRect();
    const Rect own = content->LocalRect();
    const float anchorPoint = content->Object().LocalPosition()[axis] - content->AnchoredPosition()[axis];
    const float atStart = view.min[axis] - own.min[axis] - anchorPoint;
    const float excess = own.size[axis] - view.size[axis];
    // Up to half a unit of excess counts as fitting, so rounding does not make content scrollable.
    if (excess > 0.5f) return {atStart, atStart - excess};
    // Content of 300 in that view has atStart -100 and excess -100; pivot 1 gives a resting place
    // of 0, at the top.
    const float resting = atStart - excess * content->Pivot()[axis];
    return {resting, resting};
}

void ScrollView::MoveContent(int axis, float position) {
    Vec2 both = content->AnchoredPosition();
    both[axis] = position;
    content->SetAnchoredPosition(both);
}

void ScrollView::ScrollTo(int axis, float share) {
    if (!Scrolls(axis)) return;
    const Range range = RangeOf(axis);
    // Otherwise a fling still running would carry the content away from the chosen place.
    velocity[axis] = 0;
    MoveContent(axis, Lerp(range.atStart, range.atEnd, share));
}

void ScrollView::Coast(int axis, float seconds) {
    const Range range = RangeOf(axis);
    float position = content->AnchoredPosition()[axis];
    float& speed = velocity[axis];
    // Past an end, the spring takes over together with the speed the fling still has.
    if (const float limited = range.Limit(position); elastic && std::abs(limited - position) > 0.1f) {
        MoveContent(axis, SmoothDamp(position, limited, speed, SpringSeconds, seconds));
        return;
    }
    // The power makes the slowdown independent of the frame rate: at 0.135, a speed of 1000 is 135
    // after one second.
    speed *= std::pow(decelerationRate, seconds);
    if (std::abs(speed) < RestingSpeed) speed = 0;
    position += speed * seconds;
    const float limited = range.Limit(position);
    // Inelastic content stops dead at its end. Elastic content may run past it, to be caught by
    // the spring in a later frame; once at rest, it is snapped over the last small gap.
    if ((speed == 0 || !elastic) && std::abs(limited - position) > 0.01f) {
        position = limited;
        speed = 0;
    }
    MoveContent(axis, position);
}

void ScrollView::UpdateScrollbars() {
    for (int axis : {0, 1}) {
        Scrollbar* bar = BarOf(axis);
        if (!bar) continue;
        const bool needed = Scrolls(axis) && RangeOf(axis).Length() > 0;
        bar->Object().SetActive(needed);
        if (!needed) continue;
        // A view of 400 over content of 1000 gives 0.4; over 8000 it would be 0.05 and is raised
        // to 0.08. The content's size cannot be zero here, as it exceeds the view's.
        bar->SetSize(std::max(content->Parent()->Size()[axis] / content->Size()[axis], SmallestHandle));
        // Notifying would call ScrollTo, which clears the velocity and would end a fling at once.
        bar->SetValueWithoutNotify(NormalizedPosition()[axis]);
    }
}

}  // namespace Tovra
