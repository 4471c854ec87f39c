#include "framework/di/overrides.h"

#include "engine/core/format.h"
#include "framework/di/advanced_log.h"
#include "framework/di/container.h"

namespace Halvane {

DependecyOverride::DependecyOverride(const Type& type, std::string name, Offered instance)
    : dependency{&type, std::move(name)}, instance(std::move(instance)) {}

std::shared_ptr<Entity> DependecyOverride::Resolve(BuildContext&, const TypeDependency& request) const {
    return request == dependency ? instance : nullptr;
}

void DependecyOverride::Log(AdvancedLog& log) const {
    log.Node("DependecyOverride", {{"type", dependency.type->FullName()},
                                   {"tag", dependency.name},
                                   {"instance", instance ? FullNameOf(typeid(*instance)) : ""}});
}

DowncastingOverride::DowncastingOverride(const Type& type, std::string tag, Offered offered)
    : dependency{&type, std::move(tag)}, object(std::move(offered)) {
    if (!object) ThrowEmptyReference(typeid(Entity*));
    if (const Type& actual = Type::Of(*object); !actual.DerivesFrom(type)) {
        throw InvalidCastException(
            Format("Can't cast object {0} to type {1}", actual.FullName(), type.FullName()));
    }
}

std::shared_ptr<Entity> DowncastingOverride::Resolve(BuildContext&, const TypeDependency& request) const {
    return request.name == dependency.name && request.type->DerivesFrom(*dependency.type) ? object : nullptr;
}

void DowncastingOverride::Log(AdvancedLog& log) const {
    log.Node("CastingOverride", {{"type", Type::Of(*object).FullName()}, {"tag", dependency.name}});
}

OverrideTypeDependency::OverrideTypeDependency(TypeDependency original, TypeDependency replacement)
    : typeDependency(std::move(original)), overrideTypeDependency(std::move(replacement)) {}

void OverrideTypeDependency::CheckRegisterCondition(const Container& container) const {
    for (const TypeDependency& each : {typeDependency, overrideTypeDependency}) {
        if (container.IsRegistered(each)) continue;
        throw TypeNotRegistredException(
            Format("Invalid OverrideTypeDependency, type {0} not found", FormatTypeName(each)));
    }
}

std::shared_ptr<Entity> OverrideTypeDependency::Resolve(BuildContext& context,
                                                        const TypeDependency& request) const {
    return request == typeDependency ? context.Resolve(overrideTypeDependency) : nullptr;
}

void OverrideTypeDependency::Log(AdvancedLog& log) const {
    log.Node("OverrideTypeDependency", {{"type", typeDependency.type->FullName()},
                                        {"tag", typeDependency.name},
                                        {"overridedType", overrideTypeDependency.type->FullName()},
                                        {"overridedTag", overrideTypeDependency.name}});
}

void InjectContext::AddAsItsClass(Offered object) {
    const Type& type = Type::Of(*object);
    Add(std::make_shared<DependecyOverride>(type, "", std::move(object)));
}

}  // namespace Halvane
