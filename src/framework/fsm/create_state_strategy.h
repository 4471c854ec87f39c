#pragma once

#include "framework/di/module.h"
#include "framework/fsm/state.h"

namespace Halvane {

/// Where a machine gets the states that it has not kept.
class CreateStateStrategy : public virtual Entity {
public:
    /// Null when it has none of that class.
    virtual std::shared_ptr<State> CreateState(const Type& type) = 0;
};

/// By the constructor without parameters.
class CreateStateStrategyDefault final : public CreateStateStrategy {
public:
    std::shared_ptr<State> CreateState(const Type& type) override { return Share<State>(type.Create()); }
};

/// Registers the strategies that use the container: "inject" constructs and injects, "resolve" only resolves,
/// and "possible_resolve", which is the unnamed one too, resolves or else does as "inject".
class StateMachineModule final : public Module {
public:
    void RegisterTypes(Container& container) override;
};

}  // namespace Halvane
