#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "framework/di/type_dependency.h"

namespace Halvane {

class AdvancedLog;
class BuildContext;
class Container;

/// A rule that answers one request inside a build differently from the container. Every object that is built
/// inside that build sees it.
class ContextOverride {
public:
    virtual ~ContextOverride() = default;

    /// Throws when the rule can't be attached to a registration of this container.
    virtual void CheckRegisterCondition(const Container&) const {}
    /// Null when the rule has no answer.
    virtual std::shared_ptr<Entity> Resolve(BuildContext& context, const TypeDependency& request) const = 0;
    virtual void Log(AdvancedLog& log) const = 0;
};

using Overrides = std::vector<std::shared_ptr<ContextOverride>>;

/// An object that a rule offers. One that is not given as a shared_ptr is only lent for the build, and can be
/// injected into a Ref alone.
struct Offered : std::shared_ptr<Entity> {
    template <class T>
    Offered(std::shared_ptr<T> shared) : shared_ptr(std::move(shared)) {}
    Offered(Entity& lent) : shared_ptr(shared_ptr<void>(), &lent) {}
};

/// Answers requests for exactly that type and name.
class DependecyOverride final : public ContextOverride {
public:
    DependecyOverride(const Type& type, std::string name, Offered instance);

    std::shared_ptr<Entity> Resolve(BuildContext& context, const TypeDependency& request) const override;
    void Log(AdvancedLog& log) const override;

private:
    TypeDependency dependency;
    std::shared_ptr<Entity> instance;
};

/// Answers requests of that name for the type or any class derived from it.
class DowncastingOverride final : public ContextOverride {
public:
    /// Throws unless `object` is of `type`.
    DowncastingOverride(const Type& type, std::string tag, Offered object);

    std::shared_ptr<Entity> Resolve(BuildContext& context, const TypeDependency& request) const override;
    void Log(AdvancedLog& log) const override;

private:
    TypeDependency dependency;
    std::shared_ptr<Entity> object;
};

/// Answers requests for one registration with whatever answers another.
class OverrideTypeDependency final : public ContextOverride {
public:
    OverrideTypeDependency(TypeDependency original, TypeDependency replacement);

    void CheckRegisterCondition(const Container& container) const override;
    std::shared_ptr<Entity> Resolve(BuildContext& context, const TypeDependency& request) const override;
    void Log(AdvancedLog& log) const override;

private:
    TypeDependency typeDependency;
    TypeDependency overrideTypeDependency;
};

/// The rule that answers a request for a T of that name with `object`.
template <class T>
std::shared_ptr<ContextOverride> Offer(Offered object, std::string name = {}) {
    return std::make_shared<DependecyOverride>(TypeOf<T>(), std::move(name), std::move(object));
}

/// What an override-inject method adds its rules to. The first rule that has an answer wins.
class InjectContext : public virtual Entity {
public:
    virtual void AddOverrides(const Overrides& overrides) = 0;

    void Add(std::shared_ptr<ContextOverride> rule) { AddOverrides({std::move(rule)}); }
    template <class T>
    void Add(Offered object, std::string name = {}) {
        Add(Offer<T>(std::move(object), std::move(name)));
    }
    /// Offers the object as its run-time class.
    void AddAsItsClass(Offered object);
};

/// One build under way. It answers requests from its own rules, then its parent's, then the container.
class BuildContext : public InjectContext {
public:
    /// The build that asked for this one; null for the outermost.
    virtual BuildContext* Parent() const = 0;
    virtual AdvancedLog* Log() const = 0;
    virtual std::shared_ptr<Entity> Resolve(const TypeDependency& request) = 0;

    Event<> OnRelease;
};

}  // namespace Halvane
