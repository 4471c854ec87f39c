#pragma once

#include "engine/animation/animation.h"

namespace Tovra {

/// Code that belongs to a state of an Animator. A scene names it by its class.
class AnimatorStateBehaviour : public virtual Entity {
public:
    static std::shared_ptr<AnimatorStateBehaviour> FromValue(const Value& className, ReadContext& context);

    virtual void OnStateEnter() {}
    virtual void OnStateExit() {}
};

/// Treats the clips of its object's Animation as states: one is entered when its clip starts, and left when
/// the clip ends or is cut off.
class Animator final : public Component {
public:
    struct State {
        static void Describe(Class<State>& c);

        std::string clip;
        std::vector<std::shared_ptr<AnimatorStateBehaviour>> behaviours;
    };

    static void Describe(Class<Animator>& c);

    std::vector<State> states;

private:
    void OnEnable() override;
    void OnDisable() override;

    void Enter(const AnimationState& played) { Tell(played, &AnimatorStateBehaviour::OnStateEnter); }
    void Exit(const AnimationState& played) { Tell(played, &AnimatorStateBehaviour::OnStateExit); }
    void Tell(const AnimationState& played, void (AnimatorStateBehaviour::*callback)()) const;

    Ref<Animation> animation;
};

}  // namespace Tovra
