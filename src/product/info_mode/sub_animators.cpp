/*
 * Plays numbered animation steps and, with each, switches one more detail on or off. OnCreate
 * gathers the details in order, PlayAnim moves through them, and Reload goes back to the first.
 * HidingLogicInverse turns round the starting visibility, the direction and the change made at
 * each step, so the three must stay in agreement.
 */
#include "product/info_mode/sub_animators.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace Zarn {

void InfoModeSubAnimators::Describe(Class<InfoModeSubAnimators>& c) {
    c.Field<&InfoModeSubAnimators::minAllowedAnimation>("minAllowedAnimation");
    c.Field<&InfoModeSubAnimators::maxAllowedAnimation>("maxAllowedAnimation");
    c.Field<&InfoModeSubAnimators::Anim>("Anim");
    c.Field<&InfoModeSubAnimators::ComplexHierarchy>("ComplexHierarchy");
    c.Field<&InfoModeSubAnimators::HidingLogicInverse>("HidingLogicInverse");
    c.Field<&InfoModeSubAnimators::DoNotHideFirst>("DoNotHideFirst");
    c.Field<&InfoModeSubAnimators::UseReloadStart>("UseReloadStart");
}

void InfoModeSubAnimators::OnCreate() {
    if (ComplexHierarchy) {
        // Each pass adds the first child and moves down to it, so the list runs from the outermost
        // link to the innermost and ends at one without children.
        for (SceneObject* link = &Object(); link->ChildCount() > 0;)
            Details.emplace_back(link = &link->Child(0));
    } else {
        for (const auto& child : Object().Children()) Details.emplace_back(*child);
    }
    if (!HidingLogicInverse) ResetDetails();
    // Needs the filled list, since the inverse order starts at its last index.
    currentDetail = FirstDetail();
}

void InfoModeSubAnimators::PlayAnim(const std::string& name, float speed) {
    const std::optional<int> number = ParseInt(name);
    if (!number) return Log::Error("Я ожидал что номер анимации будет числом!");
    // A step out of range neither plays nor uses up a detail.
    if (*number < minAllowedAnimation || *number > maxAllowedAnimation) return;

    PlayAnimNow(name, speed);
    // When the details run out, the index rests at the size of the list or at -1, and further
    // steps only play their animation.
    if (currentDetail < 0 || currentDetail >= std::ssize(Details)) return;
    // The exchange comes first so that the flag is cleared whatever the setting. With
    // DoNotHideFirst and three details, the first step changes none and the second shows detail 0,
    // or hides detail 2 in the inverse order.
    if (std::exchange(isFirst, false) && DoNotHideFirst) return;
    Details[currentDetail]->SetActive(!HidingLogicInverse);
    currentDetail += HidingLogicInverse ? -1 : 1;
}

void InfoModeSubAnimators::PlayAnimNow(const std::string& name, float speed) {
    if (!Anim->SetCurrent(name)) return Log::Error("animation {0} not found", name);
    // Set after the clip is chosen, because the speed belongs to the current state.
    SetSpeed(speed);
    Anim->Play();
}

void InfoModeSubAnimators::SetSpeed(float speed) {
    if (AnimationState* state = Anim->Current()) state->SetSpeed(speed);
}

void InfoModeSubAnimators::ReloadStart() {
    if (UseReloadStart) ResetDetails();
}

void InfoModeSubAnimators::Reload(float speed) {
    // The details are reset either here or already in ReloadStart, but the count starts again only
    // here.
    if (!UseReloadStart) ResetDetails();
    currentDetail = FirstDetail();
    PlayAnimNow("Idle", speed);
    isFirst = true;
}

void InfoModeSubAnimators::ResetDetails() {
    for (const Ref<SceneObject>& detail : Details) detail->SetActive(HidingLogicInverse);
}

}  // namespace Zarn
