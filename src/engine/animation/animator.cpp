/*
 * Forwards the start and stop of an Animation's clips to the behaviours listed for them. Enabling
 * subscribes to both events and disabling drops the subscriptions; in between, each event reaches
 * Tell, which matches states by clip name.
 */
#include "engine/animation/animator.h"

#include "engine/core/exception.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace Tovra {

std::shared_ptr<AnimatorStateBehaviour> AnimatorStateBehaviour::FromValue(const Value& className,
                                                                          ReadContext&) {
    const Type* type = Type::Find(className.AsString());
    // Checked before creation, so an unknown or unrelated class in a scene file gives an error
    // that quotes its name.
    if (!type || !type->CanCreate() || !type->DerivesFrom(TypeOf<AnimatorStateBehaviour>())) {
        throw FormatException(Format("\"{0}\" is no state behaviour", className.AsString()));
    }
    // Entity is a virtual base, and C++ allows no static cast down from one.
    return std::dynamic_pointer_cast<AnimatorStateBehaviour>(std::shared_ptr(type->Create()));
}

void Animator::State::Describe(Class<State>& c) {
    c.Field<&State::clip>("clip");
    c.Field<&State::behaviours>("behaviours");
}

void Animator::Describe(Class<Animator>& c) { c.Field<&Animator::states>("states"); }

void Animator::OnEnable() {
    animation = Object().GetComponent<Animation>();
    animation->started.Subscribe(this, &Animator::Enter);
    animation->stopped.Subscribe(this, &Animator::Exit);
}

void Animator::OnDisable() {
    if (!animation) return;
    animation->started.Unsubscribe(this);
    animation->stopped.Unsubscribe(this);
}

void Animator::Tell(const AnimationState& played, void (AnimatorStateBehaviour::*callback)()) const {
    for (const State& state : states) {
        // There is no early exit after a match: several states may name the same clip.
        if (state.clip != played.Name()) continue;
        for (const auto& behaviour : state.behaviours) {
            if (behaviour) Guarded([&] { (*behaviour.*callback)(); });
        }
    }
}

}  // namespace Tovra
