/*
 * Plays a step through to its end and paints the looks of its part. A step asks the driver for its
 * clip, waits the time that the driver gives, sets or hides the part's label, and raises
 * OnActionEnd a frame later. When another step stands in, that step does the work and its end is
 * passed on as this one's. Looks and taps also cover the extra objects listed for the part.
 */
#include "product/assembly_game/anim_action.h"

#include "product/assembly_game/action_starter.h"
#include "product/assembly_game/shader_change.h"

namespace Zarn {

// The own materials are kept once, at the first call that finds a renderer, and each look is built
// from them, so going from Clickable to Bad doesn't stack one look on the other.
void Highlight::Show(SceneObject& object, Look look) {
    if (!rend) {
        rend = object.GetComponent<Renderer>();
        if (!rend) return;
        oldMaterial = rend->SharedMaterials();
    }
    const Ref<ShaderChange>& looks = ShaderChange::Instance;
    switch (look) {
        case Look::Own: return rend->SetSharedMaterials(oldMaterial);
        case Look::Clickable: return rend->SetSharedMaterials(looks->GetChangeMaterial(oldMaterial));
        case Look::Motion: return rend->SetSharedMaterials(looks->GetMotionMaterial(oldMaterial));
        case Look::Bad: return rend->SetSharedMaterials(looks->GetBadMaterial(oldMaterial));
    }
}

void SubAnimClicker::ClickAction() {
    if (Action) Action->ClickAction();
}

void AnimAction::Describe(Class<AnimAction>& c) { c.Field<&AnimAction::SubActions>("SubActions"); }

void AnimAction::OnCreate() {
    BasicAction::OnCreate();
    for (const Ref<SceneObject>& object : SubActions) {
        // An object that is a step itself keeps its own taps and looks.
        if (!object || object->GetComponent<BasicAction>()) continue;
        subClickers.emplace_back(object->AddComponent<SubAnimClicker>())->Init(*this);
    }
}

void AnimAction::Show(Highlight::Look look) {
    highlight.Show(Object(), look);
    for (const Ref<SubAnimClicker>& clicker : subClickers) {
        if (clicker) clicker->Show(look);
    }
}

void AnimAction::DoOverridedActionImpl() {
    BasicAction::DoOverridedActionImpl();
    Follow(*doActionOverride);
}

void AnimAction::DoOverridedAltActionImpl() {
    BasicAction::DoOverridedAltActionImpl();
    Follow(*altActionOverride);
}

void AnimAction::Follow(BasicAction& standIn) {
    standIn.OnActionEnd.Subscribe(this, &AnimAction::OnStandInEnd);
}

void AnimAction::OnStandInEnd(BasicAction& standIn, ActionType type) {
    standIn.OnActionEnd.Unsubscribe(this);
    OnActionEnd.Raise(*this, type);
}

void AnimAction::DoActionImpl() {
    // The clip must be asked for before the wait begins, as the wait reads the time of the clip
    // last asked for.
    BasicAction::DoActionImpl();
    StartRoutine(WaitForClip(ActionType::Forward));
}

void AnimAction::AltActionImpl() {
    BasicAction::AltActionImpl();
    StartRoutine(WaitForClip(ActionType::Backward));
}

Routine AnimAction::WaitForClip(ActionType type) {
    co_await Seconds{ActionStarter::Instance->GetCurrentAnimTime()};
    type == ActionType::Forward ? AddDetails() : DestroyDetail();
    AltAnimationEnd(type);
}

void AnimAction::AltAnimationEnd(ActionType type) { StartRoutine(ReportEnd(type)); }

Routine AnimAction::ReportEnd(ActionType type) {
    co_await NextFrame{};
    OnActionEnd.Raise(*this, type);
}

void MultiArrowAction::Describe(Class<MultiArrowAction>& c) {
    c.Field<&MultiArrowAction::ArrowArray>("ArrowArray");
}

void MultiArrowAction::AltAnimationEnd(ActionType type) {
    if (++currentArrow >= std::ssize(ArrowArray)) currentArrow = 0;
    AnimAction::AltAnimationEnd(type);
}

}  // namespace Zarn
