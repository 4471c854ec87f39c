#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"
#include "product/assembly_game/action_type.h"
#include "product/prelude.h"

namespace Zarn {

class BasicAction;

/// What the pointer can hit.
class RayCastable : public Behaviour {
public:
    virtual void ClickAction() {}
    /// `direction` is the way moved, in world space.
    virtual void DragAction(Vec3 /*direction*/) {}

protected:
    RayCastable() = default;
};

/// The game's driver, as the steps see it.
class IActionStarter : public virtual Entity {
public:
    virtual void PlayForwardAnimation() = 0;
    virtual void PlayBackwardAnimation() = 0;
    virtual void OnTap(BasicAction& tapped) = 0;
};

/// A hint that stays hidden until the driver lights it. A tap on it is a tap on its step.
class Arrow final : public RayCastable {
public:
    void Init(BasicAction& action);
    void ClickAction() override;

private:
    void OnCreate() override { Object().SetActive(false); }

    Ref<BasicAction> myAction;
};

using Arrows = std::vector<Ref<Arrow>>;

/// One step of the game, on the part that it moves.
class BasicAction : public RayCastable {
public:
    static void Describe(Class<BasicAction>& c);

    /// Finds the step's arrows, "View" and "Target" in the child of `overlay` that is named `id`.
    virtual void Init(IActionStarter& driver, SceneObject& overlay, int id);

    void ClickAction() override;

    /// Takes the part off. OnActionEnd follows, never in the same frame.
    void DoAction();
    /// Puts it back, likewise.
    void AltAction();

    virtual void SetMotionMaterial() {}
    virtual void SetOldMaterial() {}
    virtual void SetClickableMaterial() {}
    virtual void SetBadMaterial() {}

    /// Labels the part as taken off.
    void AddDetails();
    void DestroyDetail();

    const Arrows& ForwardArrow() const { return forwardArrow; }
    const Arrows& BackwardArrow() const { return backwardArrow; }
    /// Where the camera stands for this step, and what it looks at.
    SceneObject* TargetPosition() const { return targetPosition.Get(); }
    SceneObject* TargetRotation() const { return targetRotation.Get(); }

    Event<BasicAction&, ActionType> OnActionEnd;

    /// A token until the part starts, and then its text.
    std::string DetailName = "Detail";
    /// Other steps that perform this one's forward and backward action.
    Ref<BasicAction> doActionOverride;
    Ref<BasicAction> altActionOverride;

protected:
    BasicAction() = default;

    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

    virtual void DoOverridedActionImpl() { doActionOverride->DoAction(); }
    virtual void DoOverridedAltActionImpl() { altActionOverride->AltAction(); }
    virtual void DoActionImpl() { Starter().PlayForwardAnimation(); }
    virtual void AltActionImpl() { Starter().PlayBackwardAnimation(); }

private:
    IActionStarter& Starter();
    Arrows FindArrows(const SceneObject& step, std::string_view holderName, std::string_view error);

    Ref<IActionStarter> starter;
    Arrows forwardArrow;
    Arrows backwardArrow;
    Ref<SceneObject> targetPosition;
    Ref<SceneObject> targetRotation;

    Ref<Behaviour> infoMarker;
    Ref<Renderer> markedRenderer;  ///< The marker keeps to its middle.
};

}  // namespace Zarn
