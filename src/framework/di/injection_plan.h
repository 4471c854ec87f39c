#pragma once

#include "framework/di/container.h"

namespace Halvane {

/// The plan for constructing and filling the objects of one class. A derived class's steps come before those
/// of its bases.
class Injection {
public:
    /// Throws InjectException for a field or inject method that needs what is not registered.
    Injection(const Type& type, Container& container);

    /// Chooses the class's own constructor, unless there is a way to construct it already.
    void InitConstructor();
    void InitFactory(Construction factory);

    std::shared_ptr<Entity> CreateInstance(BuildContext& context) const;
    /// Runs the override-inject methods, sets the fields, and calls the inject methods.
    void Inject(Entity& object, BuildContext& context) const;
    void CallOnInjectMetods(Entity& object, BuildContext& context) const;
    /// Empties the injected fields, which breaks the cycles among services.
    void ClearFields(Entity& object) const;

    std::vector<TypeDependency> CollectDependences() const;

private:
    bool IsRegistered(const Dependency& dependency) const;
    void CheckParameters(const std::vector<Dependency>& parameters) const;
    std::vector<Resolved> Resolve(const std::vector<Dependency>& dependencies, BuildContext& context) const;
    void Run(InjectionStep::Kind kind, Entity& object, BuildContext& context) const;

    const Type& InjectType;
    Container& container;
    std::vector<const InjectionStep*> steps;
    Construction constructor;
};

}  // namespace Halvane
