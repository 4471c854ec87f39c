/*
 * Declares event, condition and action interfaces that work on a shared IExecutionContext, and
 * base behaviours that implement them with neutral answers, so that a concrete class overrides
 * just what it needs. Two actions do real work: one sets objects active or inactive, the other
 * enables or disables renderers.
 */
#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"
#include "product/prelude.h"

// The parts from which a scene can be given rules of the form "on an event, if a condition holds, act".
// Nothing joins them up yet.
namespace Zarn {

// Virtual inheritance keeps a single Entity in a class that combines several of these interfaces;
// with plain inheritance it would get one for each.
class IExecutionContext : public virtual Entity {};

class IBaseEvent : public virtual Entity {
public:
    virtual void NotifyEvent(IExecutionContext& ctx) = 0;
};

class IBaseCondition : public virtual Entity {
public:
    virtual bool Evaluate(IExecutionContext& ctx) = 0;
};

class IBaseAction : public virtual Entity {
public:
    virtual void Execute(IExecutionContext& ctx) = 0;
};

struct BaseEvent : Behaviour, IBaseEvent {
    void NotifyEvent(IExecutionContext&) override {}
};

// A condition that does not override Evaluate never holds.
struct BaseCondition : Behaviour, IBaseCondition {
    bool Evaluate(IExecutionContext&) override { return false; }
};

struct BaseAction : Behaviour, IBaseAction {
    void Execute(IExecutionContext&) override {}
};

struct AnimationFrameEvent final : BaseEvent {};
struct PlayAnimationEvent final : BaseEvent {};
struct AnmationFrameCondition final : BaseCondition {};
struct BulletsCondition final : BaseCondition {};

class StagentsActivityAction final : public BaseAction {
public:
    static void Describe(Class<StagentsActivityAction>& c);

    void Execute(IExecutionContext& ctx) override;

private:
    std::vector<Ref<SceneObject>> objects;
    // False unless the scene sets it, so by default the action switches its objects off.
    bool activate = false;
};

class RendererActivityAction final : public BaseAction {
public:
    static void Describe(Class<RendererActivityAction>& c);

    void Execute(IExecutionContext& ctx) override;

private:
    std::vector<Ref<Renderer>> objects;
    bool activate = false;
};

class LogFireBaseEventOnClick final : public Behaviour {
public:
    static void Describe(Class<LogFireBaseEventOnClick>& c);

    void OnClick() {}

private:
    std::string EventName;
};

}  // namespace Zarn
