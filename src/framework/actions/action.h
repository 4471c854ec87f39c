#pragma once

#include "engine/reflect/type.h"
#include "framework/prelude.h"

namespace Halvane {

/// Makes a described method an action: `c.Method<&Mechanic::Zoom>("Zoom", ActionHandler{})`.
struct ActionHandler {
    std::string Name;  ///< In place of the method's name; on a class, the name of its set of actions.
};

/// A method that is called on whichever objects are subscribed to it, by callers that know none of them.
class HalvaneAction : public virtual Entity {
public:
    /// The declaring class's action, if this one is inherited; else null.
    virtual HalvaneAction* BaseAction() const = 0;
    virtual std::span<const Parameter> InvokeParameters() const = 0;
    virtual const std::string& Name() const = 0;
    virtual const Type& OwnerType() const = 0;
    virtual std::string ToString() const = 0;

    /// Calls those that were subscribed when it began, in order. Arguments that don't fit are logged; what a
    /// subscriber throws ends the call and reaches the caller.
    virtual void Invoke(std::span<const Argument> args) = 0;
    void Invoke(std::initializer_list<Argument> args = {}) { Invoke(std::span(args)); }

    std::vector<const std::type_info*> GetParametersList() const;
};

class HalvaneActionBase : public HalvaneAction {
public:
    HalvaneActionBase(const Type& ownerType, const MethodInfo& methodInfo, std::string name)
        : ownerType(ownerType), methodInfo(methodInfo), name(std::move(name)) {}

    std::span<const Parameter> InvokeParameters() const final { return methodInfo.parameters; }
    const std::string& Name() const final { return name; }
    const Type& OwnerType() const final { return ownerType; }
    std::string ToString() const final;

    /// Does not keep the object alive, and lists it only once.
    virtual void SubscribeInstance(Entity& instance) = 0;
    virtual void UnsubscribeInstance(Entity& instance) = 0;

protected:
    const Type& ownerType;
    const MethodInfo& methodInfo;
    std::string name;
};

/// The action of the class that declares the method.
class HalvaneActionImpl final : public HalvaneActionBase {
public:
    using HalvaneActionBase::HalvaneActionBase;

    HalvaneAction* BaseAction() const override { return nullptr; }
    void Invoke(std::span<const Argument> args) override;
    void SubscribeInstance(Entity& instance) override;
    void UnsubscribeInstance(Entity& instance) override;

private:
    void ReportArguments(std::span<const Argument> args) const;

    std::vector<Ref<Entity>> subscribers;
    std::vector<Ref<Entity>> spareList;  ///< Lends its memory to each call, which then allocates none.
};

/// An inherited action, which passes everything on to the declaring class's.
class HalvaneOverriddenActionImpl final : public HalvaneActionBase {
public:
    HalvaneOverriddenActionImpl(const Type& ownerType, const MethodInfo& methodInfo,
                                HalvaneActionBase& baseAction)
        : HalvaneActionBase(ownerType, methodInfo, baseAction.Name()), baseAction(baseAction) {}

    HalvaneAction* BaseAction() const override { return &baseAction; }
    void Invoke(std::span<const Argument> args) override { baseAction.Invoke(args); }
    void SubscribeInstance(Entity& instance) override { baseAction.SubscribeInstance(instance); }
    void UnsubscribeInstance(Entity& instance) override { baseAction.UnsubscribeInstance(instance); }

private:
    HalvaneActionBase& baseAction;
};

}  // namespace Halvane
