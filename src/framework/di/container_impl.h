#pragma once

#include <map>

#include "framework/di/injection_plan.h"

namespace Halvane {

class ContainerImpl : public Container {
public:
    using Container::DeclareType;
    using Container::IsRegistered;
    using Container::OverrideTypeContext;
    using Container::RegisterInstance;
    using Container::RegisterType;
    using Container::Resolve;
    using Container::ResolveArray;

    ~ContainerImpl() override { Shutdown(); }

    AdvancedLog* Log() const override { return log.get(); }
    void SetLog(std::shared_ptr<AdvancedLog> value) override { log = std::move(value); }
    std::vector<const ContainerRegistration*> Registrations() const override;

    bool IsRegistered(const TypeDependency& dependency) const override { return Find(dependency) != nullptr; }
    void DeclareType(const TypeDependency& dependency) override;
    void RegisterType(const TypeDependency& from, const Type& to, Lifetime lifetime,
                      Construction factory) override;
    void RegisterInstance(const TypeDependency& dependency, std::shared_ptr<Entity> instance) override;
    void OverrideTypeContext(const TypeDependency& context, std::shared_ptr<ContextOverride> rule) override;

    /// Whenever `dependency`, or a registration that shares its lifetime, is built, `link` is resolved too,
    /// and is offered the new object.
    void RegisterLink(const TypeDependency& dependency, const TypeDependency& link);

    std::shared_ptr<Entity> Resolve(const TypeDependency& dependency, const Overrides& overrides) override;
    std::vector<std::shared_ptr<Entity>> ResolveArray(const Type& type, const Overrides& overrides) override;
    void Inject(Entity& object, const Overrides& overrides = {}) override;
    std::set<TypeDependency> CollectDependences(const TypeDependency& dependency) override;

    /// Empties the injected fields of every service that it built and that still lives, so that services
    /// which hold each other are freed, and forgets all registrations. A destructor can't rely on such
    /// fields.
    void Shutdown();

private:
    class BuildContextImpl;

    struct Registration : ContainerRegistration {
        TypeDependency Key() const { return {RegistredType, MappedName}; }

        Injection* injection = nullptr;  ///< Null for a declaration or an instance.
    };
    using Record = std::vector<std::shared_ptr<Registration>>;  ///< Of one type, the unnamed one first.

    std::shared_ptr<Registration> Find(const TypeDependency& dependency) const;
    Registration& Require(const TypeDependency& dependency, const char* action) const;
    void Add(Registration registration);
    Injection& GetInjection(const Type& type);

    std::shared_ptr<Entity> Build(Registration& registration, const Overrides& overrides);
    std::shared_ptr<Entity> Construct(Registration& registration, BuildContext& context);
    std::vector<TypeDependency> GetLinks(const TypeDependency& dependency) const;
    void CreateLinks(const std::shared_ptr<Entity>& object, const TypeDependency& dependency);

    std::map<const Type*, Record> registrations;
    std::vector<const Type*> registrationOrder;
    std::map<const Type*, Injection> injectionsData;
    std::vector<std::pair<TypeDependency, TypeDependency>> explicitLinks;
    BuildContextImpl* innermostBuild = nullptr;
    /// Whose constructors are running, each inside the one before. Filling a built object's fields starts
    /// a list of its own, since that object already exists.
    std::vector<const Registration*> constructing;
    std::vector<std::weak_ptr<Entity>> built;
    std::shared_ptr<AdvancedLog> log;
};

}  // namespace Halvane
