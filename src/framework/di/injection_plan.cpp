#include "framework/di/injection_plan.h"

#include "engine/core/format.h"
#include "framework/di/advanced_log.h"
#include "framework/di/factory.h"

namespace Halvane {
namespace {

using Kind = InjectionStep::Kind;

TypeDependency KeyOf(const Dependency& dependency) { return {dependency.type, dependency.name}; }

const char* NodeName(Kind kind) {
    constexpr const char* Names[] = {"InjectOverrideCall", "InjectField", "InjectMethod",
                                     "CallOnInjectMetod"};
    return Names[static_cast<int>(kind)];
}

AdvancedLog::Values NodeValues(const InjectionStep& step) {
    if (step.kind != Kind::Field) return {{"metod", step.name}};
    const Dependency& field = step.dependencies.front();
    return {{"name", step.name}, {"type", field.type->FullName()}, {"typeTag", field.name}};
}

}  // namespace

Injection::Injection(const Type& type, Container& container) : InjectType(type), container(container) {
    for (const Type* level : type.Lineage()) {
        for (const InjectionStep& step : level->Own().injectionSteps) {
            if (step.kind == Kind::Field && !IsRegistered(step.dependencies.front())) {
                throw InjectException(
                    Format("Can't inject field '{0}' in type '{1}', type {2} don't registred", step.name,
                           type.Name(), FormatTypeName(KeyOf(step.dependencies.front()))));
            }
            CheckParameters(step.dependencies);
            steps.push_back(&step);
        }
    }
}

bool Injection::IsRegistered(const Dependency& dependency) const {
    return container.IsRegistered(
        {dependency.type, dependency.form == Dependency::Form::One ? dependency.name : ""});
}

void Injection::CheckParameters(const std::vector<Dependency>& parameters) const {
    for (const Dependency& parameter : parameters) {
        if (IsRegistered(parameter)) continue;
        throw InjectException(Format("Can't inject in type '{0}', type '{1}' don't registred",
                                     InjectType.Name(), FormatTypeName(KeyOf(parameter))));
    }
}

void Injection::InitConstructor() {
    if (constructor.create) return;
    const std::vector<InjectionConstructor>& marked = InjectType.Own().injectionConstructors;
    if (marked.size() > 1)
        throw RegisterTypeException(Format("Too many inject constructors in {0}", InjectType.Name()));
    if (marked.size() == 1) {
        InitFactory({marked[0].dependencies, [create = marked[0].create](const Resolved* values) {
                         return std::shared_ptr<Entity>(create(values));
                     }});
    } else if (InjectType.CanCreate()) {
        InitFactory({{}, [this](const Resolved*) { return InjectType.Create(); }});
    } else {
        throw RegisterTypeException(Format("{0} must have constructor", InjectType.Name()));
    }
}

void Injection::InitFactory(Construction factory) {
    CheckParameters(factory.dependencies);
    constructor = std::move(factory);
}

std::vector<Resolved> Injection::Resolve(const std::vector<Dependency>& dependencies,
                                         BuildContext& context) const {
    std::vector<Resolved> values;
    for (const Dependency& dependency : dependencies) {
        Resolved& value = values.emplace_back();
        if (dependency.form == Dependency::Form::Every) {
            value.every = container.ResolveArray(*dependency.type, {});
        } else if (dependency.form == Dependency::Form::Factory) {
            if (AdvancedLog* log = context.Log()) {
                log->Node("CreateDelegate",
                          {{"type", dependency.type->FullName()}, {"tag", dependency.name}});
            }
            value.one = std::make_shared<ResolveProxy>(container, dependency.name);
        } else if (!(value.one = context.Resolve(KeyOf(dependency)))) {
            throw ResolveException(Format("Can't resolve type {0} while injecting in type {1}",
                                          FormatTypeName(KeyOf(dependency)), InjectType.Name()));
        }
    }
    return values;
}

std::shared_ptr<Entity> Injection::CreateInstance(BuildContext& context) const {
    return constructor.create(Resolve(constructor.dependencies, context).data());
}

void Injection::Run(Kind kind, Entity& object, BuildContext& context) const {
    const Instance instance(object);
    for (const InjectionStep* step : steps) {
        if (step->kind != kind) continue;
        Traced(
            context.Log(), NodeName(kind), [&] { return NodeValues(*step); },
            [&] {
                std::vector<Resolved> values = Resolve(step->dependencies, context);
                if (kind == Kind::Override) values.push_back({Offered(context)});
                step->run(instance.As(*step->owner), values.data());
            });
    }
}

void Injection::Inject(Entity& object, BuildContext& context) const {
    for (const Kind kind : {Kind::Override, Kind::Field, Kind::Method}) Run(kind, object, context);
}

void Injection::CallOnInjectMetods(Entity& object, BuildContext& context) const {
    Run(Kind::After, object, context);
}

void Injection::ClearFields(Entity& object) const {
    for (const InjectionStep* step : steps) {
        if (step->clear) step->clear(Instance(object).As(*step->owner));
    }
}

std::vector<TypeDependency> Injection::CollectDependences() const {
    std::vector<TypeDependency> needs;
    for (const Dependency& parameter : constructor.dependencies) needs.push_back(KeyOf(parameter));
    for (const InjectionStep* step : steps) {
        for (const Dependency& dependency : step->dependencies) needs.push_back(KeyOf(dependency));
    }
    return needs;
}

}  // namespace Halvane
