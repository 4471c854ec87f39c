#pragma once

#include "framework/actions/action.h"
#include "framework/di/module.h"

namespace Halvane {

/// Owns the actions of every class for the whole run, and subscribes objects to them.
class ActionsManager : public virtual Entity {
public:
    /// One for each name: the class's own, or else the nearest that it inherits.
    virtual std::span<HalvaneAction* const> GetActionsForType(const Type& type) = 0;
    /// Only those that the class itself declares.
    virtual std::span<HalvaneAction* const> GetAllActionsForType(const Type& type) = 0;

    // To every action of its run-time class, inherited ones included.
    virtual void Subscribe(Entity& instance) = 0;
    virtual void Unsubscribe(Entity& instance) = 0;

    // To one action that its run-time class itself declares.
    virtual void Subscribe(Entity& instance, std::string_view actionName) = 0;
    virtual void Unsubscribe(Entity& instance, std::string_view actionName) = 0;

    void Subscribe(bool subscribeUnsubscribe, Entity& instance);
    void Subscribe(bool subscribeUnsubscribe, std::initializer_list<Entity*> instances);

    /// Among those that the class itself declares; null when there is none. Invoking it reaches the objects
    /// of derived classes too, unless they mark the method again.
    HalvaneAction* FindAction(const Type& type, std::string_view name);
    /// The same, inherited actions included.
    HalvaneAction* FindActiveAction(const Type& type, std::string_view name);
};

/// Every registration of it is built together with the manager, and kept for the run.
class ActionsManagerExtension : public virtual Entity {};

class ActionsSystemModule final : public Module {
public:
    void RegisterTypes(Container& container) override;
};

class ActionsManagerExtendableModule final : public Module {
public:
    static constexpr const char* BaseImplementationName = "BaseImplementation";

    static void Describe(Class<ActionsManagerExtendableModule>& c) { DependsOn<ActionsSystemModule>(c); }

    void RegisterTypes(Container& container) override;
};

}  // namespace Halvane
