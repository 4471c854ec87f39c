#pragma once

#include "product/assembly_game/basic_action.h"

namespace Zarn {

/// A renderer that can take the game's looks, and get back the materials it had at the first of them.
class Highlight {
public:
    enum class Look { Own, Clickable, Motion, Bad };

    void Show(SceneObject& object, Look look);

private:
    Ref<Renderer> rend;
    Materials oldMaterial;
};

/// Makes an object one with a step's part: it takes the same taps and the same looks.
class SubAnimClicker final : public RayCastable {
public:
    void Init(BasicAction& action) { Action = action; }
    void ClickAction() override;
    void Show(Highlight::Look look) { highlight.Show(Object(), look); }

private:
    Ref<BasicAction> Action;
    Highlight highlight;
};

/// The usual step: it ends when its clip has played.
class AnimAction : public BasicAction {
public:
    static void Describe(Class<AnimAction>& c);

    void SetMotionMaterial() override { Show(Highlight::Look::Motion); }
    void SetOldMaterial() override { Show(Highlight::Look::Own); }
    void SetClickableMaterial() override { Show(Highlight::Look::Clickable); }
    void SetBadMaterial() override { Show(Highlight::Look::Bad); }

protected:
    void OnCreate() override;

    void DoOverridedActionImpl() override;
    void DoOverridedAltActionImpl() override;
    void DoActionImpl() override;
    void AltActionImpl() override;
    virtual void AltAnimationEnd(ActionType type);

private:
    void Show(Highlight::Look look);
    void Follow(BasicAction& standIn);
    void OnStandInEnd(BasicAction& standIn, ActionType type);
    Routine WaitForClip(ActionType type);
    Routine ReportEnd(ActionType type);

    std::vector<Ref<SceneObject>> SubActions;
    std::vector<Ref<SubAnimClicker>> subClickers;
    Highlight highlight;
};

/// A step that turns to the next of its arrows each time it ends.
class MultiArrowAction final : public AnimAction {
public:
    static void Describe(Class<MultiArrowAction>& c);

    int CurrentArrow() const { return currentArrow; }

private:
    void AltAnimationEnd(ActionType type) override;

    Arrows ArrowArray;
    int currentArrow = 0;
};

}  // namespace Zarn
