#include <algorithm>

#include "engine/core/format.h"
#include "framework/di/advanced_log.h"
#include "framework/di/container_impl.h"

namespace Halvane {
namespace {

using Values = AdvancedLog::Values;

std::string NotInherited(const Type& type, const Type& base) {
    return Format("Type '{0}' must be inherited from type '{1}'", type.Name(), base.Name());
}

}  // namespace

std::vector<const ContainerRegistration*> ContainerImpl::Registrations() const {
    std::vector<const ContainerRegistration*> all;
    for (const Type* type : registrationOrder) {
        for (const auto& registration : registrations.at(type)) all.push_back(registration.get());
    }
    return all;
}

std::shared_ptr<ContainerImpl::Registration> ContainerImpl::Find(const TypeDependency& dependency) const {
    const auto record = registrations.find(dependency.type);
    if (record == registrations.end()) return nullptr;
    const auto found = std::ranges::find(record->second, dependency.name, &Registration::MappedName);
    return found == record->second.end() ? nullptr : *found;
}

ContainerImpl::Registration& ContainerImpl::Require(const TypeDependency& dependency,
                                                    const char* action) const {
    if (const auto registration = Find(dependency)) return *registration;
    throw TypeNotRegistredException(
        Format("Fail to register {0}, type {1} not found", action, FormatTypeName(dependency)));
}

void ContainerImpl::Add(Registration registration) {
    Record& record = registrations[registration.RegistredType];
    if (record.empty()) registrationOrder.push_back(registration.RegistredType);
    auto place = std::ranges::find(record, registration.MappedName, &Registration::MappedName);
    if (place == record.end())
        place = record.emplace(registration.MappedName.empty() ? record.begin() : place);
    *place = std::make_shared<Registration>(std::move(registration));
}

Injection& ContainerImpl::GetInjection(const Type& type) {
    return injectionsData.try_emplace(&type, type, *this).first->second;
}

void ContainerImpl::DeclareType(const TypeDependency& dependency) {
    if (log) log->Node("DeclareType", {{"type", dependency.type->FullName()}, {"tag", dependency.name}});
    if (!IsRegistered(dependency)) Add({{dependency.type, nullptr, dependency.name}});
}

void ContainerImpl::RegisterType(const TypeDependency& from, const Type& to, Lifetime lifetime,
                                 Construction factory) {
    const auto values = [&] {
        return Values{{"type", from.type->FullName()},
                      {"tag", from.name},
                      {"implementation", to.FullName()},
                      {"lifetime", lifetime ? FullNameOf(typeid(*lifetime)) : ""},
                      {"factory", factory.create ? "function" : ""}};
    };
    Traced(Log(), "RegisterType", values, [&] {
        if (!to.DerivesFrom(*from.type)) {
            if (log) log->Node("Exception");
            throw RegisterTypeException(NotInherited(to, *from.type));
        }
        if (!lifetime) throw RegisterTypeException(Format("{0} must have lifetime", to.Name()));
        Injection& injection = GetInjection(to);
        factory.create ? injection.InitFactory(std::move(factory)) : injection.InitConstructor();
        Add({{from.type, &to, from.name, std::move(lifetime)}, &injection});
    });
}

void ContainerImpl::RegisterInstance(const TypeDependency& dependency, std::shared_ptr<Entity> instance) {
    const Type& actual = Type::Of(*Ref<Entity>(instance));
    const auto values = [&] {
        return Values{{"type", dependency.type->FullName()},
                      {"tag", dependency.name},
                      {"implementation", actual.FullName()}};
    };
    Traced(Log(), "RegisterInstance", values, [&] {
        if (!actual.DerivesFrom(*dependency.type))
            throw RegisterInstanceException(NotInherited(actual, *dependency.type));
        Lifetime lifetime = Singleton();
        lifetime->SetValue(nullptr, instance);
        Add({{dependency.type, dependency.type, dependency.name, std::move(lifetime)}});
    });
}

void ContainerImpl::OverrideTypeContext(const TypeDependency& context,
                                        std::shared_ptr<ContextOverride> rule) {
    const auto values = [&] {
        return Values{{"context", context.type->FullName()}, {"contextTag", context.name}};
    };
    Traced(Log(), "OverrideTypeContext", values, [&] {
        Registration& registration = Require(context, "override");
        rule->CheckRegisterCondition(*this);
        registration.ContextOverrides.push_back(std::move(rule));
    });
}

void ContainerImpl::RegisterLink(const TypeDependency& dependency, const TypeDependency& link) {
    const auto values = [&] {
        return Values{{"type", dependency.type->FullName()},
                      {"typetag", dependency.name},
                      {"linkType", link.type->FullName()},
                      {"linkTag", link.name}};
    };
    Traced(Log(), "RegisterLink", values, [&] {
        Require(dependency, "link");
        Require(link, "link");
        const std::pair entry(dependency, link);
        if (std::ranges::count(explicitLinks, entry) == 0) explicitLinks.push_back(entry);
    });
}

std::vector<TypeDependency> ContainerImpl::GetLinks(const TypeDependency& dependency) const {
    const std::shared_ptr<Registration> own = Find(dependency);
    std::vector<TypeDependency> links;
    for (const auto& [source, link] : explicitLinks) {
        if (source == dependency || (own && own->lifetime && Find(source)->lifetime == own->lifetime))
            links.push_back(link);
    }
    return links;
}

std::set<TypeDependency> ContainerImpl::CollectDependences(const TypeDependency& dependency) {
    std::set<TypeDependency> found;
    for (std::vector<TypeDependency> waiting{dependency}; !waiting.empty();) {
        const TypeDependency next = std::move(waiting.back());
        waiting.pop_back();
        if (!found.insert(next).second) continue;
        std::ranges::move(GetLinks(next), std::back_inserter(waiting));
        const std::shared_ptr<Registration> registration = Find(next);
        if (const Injection* injection = registration ? registration->injection : &GetInjection(*next.type)) {
            std::ranges::move(injection->CollectDependences(), std::back_inserter(waiting));
        }
    }
    return found;
}

}  // namespace Halvane
