#pragma once

#include <functional>
#include <set>

#include "engine/reflect/class.h"
#include "framework/di/errors.h"
#include "framework/di/lifetimes.h"
#include "framework/di/overrides.h"

namespace Halvane {

/// How the objects of a class are constructed.
struct Construction {
    /// A factory function, whose parameters are injected from the registrations of those names:
    /// `Construction::By<std::shared_ptr<Store>>([](auto store) { return store->Open(); })`.
    template <class... Parameters>
    static Construction By(auto function, std::initializer_list<const char*> registrations = {}) {
        const auto create = [function](const Resolved* values) -> std::shared_ptr<Entity> {
            return [&]<size_t... Index>(std::index_sequence<Index...>) {
                return function(Injectable<Parameters>::From(values[Index])...);
            }
            (std::index_sequence_for<Parameters...>());
        };
        return {DependenciesOf<Parameters...>(registrations), create};
    }

    std::vector<Dependency> dependencies;
    std::function<std::shared_ptr<Entity>(const Resolved*)> create;
};

struct ContainerRegistration {
    const Type* RegistredType;
    const Type* MappedType;  ///< Null for a declaration.
    std::string MappedName;
    Lifetime lifetime;  ///< Null for a declaration.
    Overrides ContextOverrides;
};

class InjectionTypesRegistry : public virtual Entity {
public:
    /// True for a declaration too.
    virtual bool IsRegistered(const TypeDependency& dependency) const = 0;
    /// The dependency itself, and all that building it could ask for.
    virtual std::set<TypeDependency> CollectDependences(const TypeDependency& dependency) = 0;
};

/// Builds services and fills objects with them, from the descriptions of their classes. What a class needs is
/// checked when it is registered, so it must be registered after those things. Main thread only.
class Container : public InjectionTypesRegistry {
public:
    using InjectionTypesRegistry::IsRegistered;

    /// Null unless someone is tracing.
    virtual AdvancedLog* Log() const = 0;
    virtual void SetLog(std::shared_ptr<AdvancedLog> log) = 0;

    /// By type in the order of first registration; the unnamed one first.
    virtual std::vector<const ContainerRegistration*> Registrations() const = 0;

    /// Counts as registered in every check, but only an override can answer it. Never replaces a
    /// registration.
    virtual void DeclareType(const TypeDependency& dependency) = 0;
    /// Replaces an earlier registration of that type and name. A failure leaves none behind.
    virtual void RegisterType(const TypeDependency& from, const Type& to, Lifetime lifetime,
                              Construction factory) = 0;
    /// The instance is not injected.
    virtual void RegisterInstance(const TypeDependency& dependency, std::shared_ptr<Entity> instance) = 0;
    /// Adds a rule to every build for that registration.
    virtual void OverrideTypeContext(const TypeDependency& context,
                                     std::shared_ptr<ContextOverride> rule) = 0;

    /// Null when nothing answers. The overrides matter only if an object has to be built.
    virtual std::shared_ptr<Entity> Resolve(const TypeDependency& dependency, const Overrides& overrides) = 0;
    /// From every registration of the type: the unnamed one first, then in the order of registration.
    virtual std::vector<std::shared_ptr<Entity>> ResolveArray(const Type& type,
                                                              const Overrides& overrides) = 0;
    /// Fills an object that the container did not build.
    virtual void Inject(Entity& object, const Overrides& overrides = {}) = 0;

    // The typed forms.

    template <class T>
    bool IsRegistered(std::string name = {}) const {
        return IsRegistered({&TypeOf<T>(), std::move(name)});
    }

    template <class T>
    void DeclareType(std::string name = {}) {
        DeclareType({&TypeOf<T>(), std::move(name)});
    }

    template <class From, std::derived_from<From> To = From>
    void RegisterType(std::string name, Lifetime lifetime = NotControlled(), Construction factory = {}) {
        RegisterType({&TypeOf<From>(), std::move(name)}, TypeOf<To>(), std::move(lifetime),
                     std::move(factory));
    }

    template <class From, std::derived_from<From> To = From>
    void RegisterType(Lifetime lifetime = NotControlled(), Construction factory = {}) {
        RegisterType<From, To>("", std::move(lifetime), std::move(factory));
    }

    template <class T, std::derived_from<T> Actual>
    void RegisterInstance(std::shared_ptr<Actual> instance, std::string name = {}) {
        RegisterClasses<Actual>();
        RegisterInstance({&TypeOf<T>(), std::move(name)}, std::move(instance));
    }

    /// Inside builds for `Context`, requests for `Original` get `Replacement`.
    template <class Context, class Original, class Replacement>
    void OverrideTypeContext(std::string contextName = {}, std::string originalName = {},
                             std::string replacementName = {}) {
        OverrideTypeContext({&TypeOf<Context>(), std::move(contextName)},
                            std::make_shared<OverrideTypeDependency>(
                                TypeDependency{&TypeOf<Original>(), std::move(originalName)},
                                TypeDependency{&TypeOf<Replacement>(), std::move(replacementName)}));
    }

    template <class T>
    std::shared_ptr<T> Resolve(std::string name = {}, const Overrides& overrides = {}) {
        return Share<T>(Resolve({&TypeOf<T>(), std::move(name)}, overrides));
    }

    template <class T>
    std::vector<std::shared_ptr<T>> ResolveArray(const Overrides& overrides = {}) {
        return Injectable<std::vector<std::shared_ptr<T>>>::From(
            {.every = ResolveArray(TypeOf<T>(), overrides)});
    }
};

}  // namespace Halvane
