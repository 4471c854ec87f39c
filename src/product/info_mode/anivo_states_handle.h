#pragma once

#include "engine/animation/animator.h"
#include "product/assembly_game/action_type.h"
#include "product/prelude.h"

namespace Zarn {

/// Lets a step of the assembly game hear when the animator leaves the state that it last entered.
class AnivoStatesHandle final : public AnimatorStateBehaviour {
public:
    static inline Ref<AnivoStatesHandle> CurrentHandle;

    void OnStateEnter() override { CurrentHandle = this; }
    void OnStateExit() override { OnAnimationFinish.Raise(ActionType::Unknown); }

    Event<ActionType> OnAnimationFinish;
};

}  // namespace Zarn
