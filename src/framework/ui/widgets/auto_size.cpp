/*
 * Fits rectangles to their content or to a drag. When a content rectangle changes, its padded size
 * is clamped, the scroll bars are decided from the result, and the target's size delta is written
 * last. During a layout pass a bar is not switched at once: the new activity waits in `queued`
 * until a PendingLayoutManager request applies it and runs the sizing again. The drag handle
 * instead records the target's state when the drag begins and computes each later size and
 * position from that record.
 */
#include "framework/ui/widgets/auto_size.h"

#include "framework/ui/helpers.h"
#include "framework/ui/pending_layout_manager.h"

namespace Halvane {

void AutoSizeTarget::Describe(Class<AutoSizeTarget>& c) {
    c.Field<&AutoSizeTarget::target>("target");
    c.Field<&AutoSizeTarget::scrollView>("scrollView");
    c.Field<&AutoSizeTarget::verticalScrollbar>("verticalScrollbar");
    c.Field<&AutoSizeTarget::horizontalScrollbar>("horizontalScrollbar");
    c.Field<&AutoSizeTarget::minSize>("minSize");
    c.Field<&AutoSizeTarget::maxSize>("maxSize");
    c.Field<&AutoSizeTarget::sizeExtent>("sizeExtent");
    c.Field<&AutoSizeTarget::padding>("padding");
    c.Field<&AutoSizeTarget::updateWidth>("updateWidth");
    c.Field<&AutoSizeTarget::updateHeight>("updateHeight");
}

void AutoSizeTarget::UpdateTargetDemensions(bool safeUpdate) {
    if (!target) return;
    const Vec2 content = Rectangle().Size();
    Vec2 size = glm::min(glm::max(content + Vec2(padding.Total(0), padding.Total(1)), minSize), maxSize);

    // A bar takes room on one axis and answers to overflow on the other. With content 500x900, no
    // padding and a maxSize of 600x400, size starts as 500x400; 900 > 400 calls for the vertical
    // bar, and a 20 wide one makes the width 520.
    for (const int axis : {0, 1}) {
        UiRect* bar = (axis == 0 ? verticalScrollbar : horizontalScrollbar).Get();
        if (!bar) continue;
        UpdateScrollbarActivity(*bar, content[1 - axis] > size[1 - axis], axis, safeUpdate);
        // A bar whose switch is still queued counts here by its present state; the sizing that
        // follows the request corrects the width or height.
        if (bar->Object().ActiveInHierarchy()) size[axis] += bar->Size()[axis];
    }

    const Vec2 current = target->SizeDelta();
    size = {updateWidth ? size.x + sizeExtent.x : current.x,
            updateHeight ? size.y + sizeExtent.y : current.y};
    if (!Approximately(size.x, current.x) || !Approximately(size.y, current.y)) target->SetSizeDelta(size);
}

void AutoSizeTarget::UpdateScrollbarActivity(UiRect& bar, bool isActive, int axis, bool safeUpdate) {
    // The view gives up the bar's room once, however often the content changes before the request runs.
    if (queued[axis].value_or(bar.Object().ActiveSelf()) == isActive) return;
    // While a switch is queued, even an immediate call must go through the slot, or the older
    // request would later overwrite its result.
    if (safeUpdate || queued[axis]) {
        queued[axis] = isActive;
        PendingLayoutManager::AddRequest({this, [this, axis, object = Ref<SceneObject>(bar.Object())] {
                                              // Emptying the slot first lets the sizing below
                                              // compare with the bar's real state, and leaves a
                                              // second request nothing to switch.
                                              const std::optional<bool> active =
                                                  std::exchange(queued[axis], {});
                                              if (active && object) object->SetActive(*active);
                                              UpdateTargetDemensions(false);
                                          }});
    } else {
        bar.Object().SetActive(isActive);
    }

    if (!scrollView) return;
    Vec2 size = scrollView->SizeDelta();
    // Showing a bar 20 wide takes 20 from the view's width, and hiding it gives the 20 back.
    size[axis] += bar.Size()[axis] * (isActive ? -1.0f : 1.0f);
    scrollView->SetSizeDelta(size);
}

void AutosizeByContent::OnChildrenChanged() {
    if (IsLive()) Rectangle().SetSizeDelta(Rectangle().Size());
}

void SizeElement::Describe(Class<SizeElement>& c) {
    c.Field<&SizeElement::Target>("Target");
    c.Field<&SizeElement::sizeAnchor>("sizeAnchor");
    c.Field<&SizeElement::moveAnchor>("moveAnchor");
    c.Field<&SizeElement::useParentTransformTranslation>("useParentTransformTranslation");
}

void SizeElement::OnEnable() {
    if (!Target) HelpersExtensions::ReportMissing(*this, "Target");
}

std::optional<Vec2> SizeElement::ToLocal(Vec2 screenPoint) const {
    if (!Target) return std::nullopt;
    const UiRect* space = useParentTransformTranslation ? Target->Parent() : Target.Get();
    return space ? space->ScreenToLocal(screenPoint) : std::nullopt;
}

void SizeElement::OnBeginDrag(PointerEvent& event) {
    const std::optional<Vec2> point = ToLocal(event.position);
    if (!point) return;
    canProcessMove = true;
    startMousePos = *point;
    startAnchoredPosition = Target->AnchoredPosition();
    startSizeDelta = Target->SizeDelta();
}

void SizeElement::OnDrag(PointerEvent& event) {
    const std::optional<Vec2> point = canProcessMove ? ToLocal(event.position) : std::nullopt;
    if (!point) return;
    // Both results start from the values at the drag's start, so events do not add up errors. A
    // pointer moved by (30, 10) with a sizeAnchor of (1, 0) widens the target by 30 and leaves its
    // height.
    Target->SetSizeDelta(startSizeDelta + (*point - startMousePos) * sizeAnchor);
    Target->SetAnchoredPosition(startAnchoredPosition + (*point - startMousePos) * moveAnchor);
}

}  // namespace Halvane
