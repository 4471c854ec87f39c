/*
 * Builds objects on request and finally takes them apart. Resolve returns what a lifetime keeps or
 * calls Build, which opens a context, constructs the object, hands it to its lifetime, fills its
 * fields, resolves its links and runs its after-inject methods. What an object needs is asked of
 * its context, which tries its own overrides, then those of the enclosing builds, then the
 * container, which may start a nested build. `innermostBuild` and `constructing` follow that
 * nesting, so both must be restored on every way out, exceptions included.
 */
#include "engine/core/log.h"
#include "framework/di/advanced_log.h"
#include "framework/di/container_impl.h"

namespace Halvane {
namespace {

using Values = AdvancedLog::Values;

/// No real wiring comes near this; a circle of services that nothing keeps would go on for ever.
constexpr int DeepestBuild = 64;

Values ValuesOf(const TypeDependency& dependency) {
    return {{"type", dependency.type->FullName()}, {"tag", dependency.name}};
}

}  // namespace

/// Is the container's innermost build for as long as it lives.
class ContainerImpl::BuildContextImpl final : public BuildContext {
public:
    // Puts itself at the end of the chain of running builds, so contexts must end in the reverse
    // order of their creation.
    explicit BuildContextImpl(ContainerImpl& container)
        : container(container), parent(std::exchange(container.innermostBuild, this)) {}

    ~BuildContextImpl() override {
        // Unlinked before the handlers run, so a build that one of them starts doesn't get this
        // dying context as its parent.
        container.innermostBuild = parent;
        Guarded([&] { OnRelease.Raise(); });
    }

    int Depth() const { return parent ? parent->Depth() + 1 : 1; }
    BuildContext* Parent() const override { return parent; }
    AdvancedLog* Log() const override { return container.Log(); }

    void AddOverrides(const Overrides& added) override {
        for (const auto& rule : added) {
            if (Log()) rule->Log(*Log());
            overrides.push_back(rule);
        }
    }

    std::shared_ptr<Entity> Resolve(const TypeDependency& request) override {
        // By index, because a rule may build something that adds rules.
        for (size_t i = 0; i < overrides.size(); ++i) {
            // The first rule with a non-null answer wins, so rules added earlier take precedence.
            std::shared_ptr<Entity> answer = overrides[i]->Resolve(*this, request);
            if (!answer) continue;
            if (Log()) {
                Values values = ValuesOf(request);
                values.push_back({"obj", FullNameOf(typeid(*answer))});
                Log()->Node("GetFromContext", values);
            }
            return answer;
        }
        // The outermost context passes no overrides on and needn't: a build started from here has
        // the innermost context as its parent, and so still asks these rules.
        return parent ? parent->Resolve(request) : container.Resolve(request, {});
    }

private:
    ContainerImpl& container;
    BuildContextImpl* parent;
    Overrides overrides;
};

std::shared_ptr<Entity> ContainerImpl::Resolve(const TypeDependency& dependency, const Overrides& overrides) {
    // Shared ownership keeps the registration alive through the build, even if another one
    // replaces it meanwhile.
    const std::shared_ptr<Registration> registration = Find(dependency);
    const auto valuesWith = [&](const char* key, std::string value) {
        Values values = ValuesOf(dependency);
        values.push_back({key, std::move(value)});
        return values;
    };
    if (!registration || !registration->lifetime) {
        if (log) log->Node("NoRegistrationFounded", valuesWith("info", "Return null"));
        return nullptr;
    }
    if (const std::shared_ptr<Entity>& kept = registration->lifetime->Value()) {
        if (log) log->Node("GetFromLifetimeManager", ValuesOf(dependency));
        return kept;
    }
    return Traced(
        Log(), "Resolve",
        [&] { return valuesWith("overrides", overrides.empty() ? "" : std::to_string(overrides.size())); },
        [&] { return Build(*registration, overrides); });
}

std::shared_ptr<Entity> ContainerImpl::Build(Registration& registration, const Overrides& overrides) {
    BuildContextImpl context(*this);
    // Two kinds of circle end here. A constructor that needs its own registration again is found
    // in `constructing` at once. A circle through fields is not, since that list is emptied for
    // them; if no lifetime keeps the objects, it goes on until the 65th nested context exceeds the
    // limit of 64.
    if (std::ranges::count(constructing, &registration) != 0 || context.Depth() > DeepestBuild) {
        throw ResolveException(
            Format("Can't resolve type {0}, it depends on itself", FormatTypeName(registration.Key())));
    }
    // The caller's rules go first and so beat the registration's own.
    context.AddOverrides(overrides);
    context.AddOverrides(registration.ContextOverrides);

    std::shared_ptr<Entity> object = Construct(registration, context);
    if (!object) return nullptr;
    // Kept before it is injected, so that services may hold each other through their fields.
    registration.lifetime->SetValue(&context, object);
    // Looking for expired entries only when the list is full saves a scan on each build: with 8 of
    // 8 places used and 3 expired, 5 remain and the push needs no new memory.
    if (built.size() == built.capacity())
        std::erase_if(built, [](const auto& each) { return each.expired(); });
    built.push_back(object);

    const auto restore = [this](std::vector<const Registration*>* outer) {
        constructing = std::move(*outer);
    };
    std::vector<const Registration*> outer = std::exchange(constructing, {});
    const std::unique_ptr<std::vector<const Registration*>, decltype(restore)> restoring(&outer, restore);
    const Injection& injection = GetInjection(Type::Of(*object));
    // This order gives the links an object whose fields are filled, and leaves its after-inject
    // methods for last.
    injection.Inject(*object, context);
    CreateLinks(object, registration.Key());
    injection.CallOnInjectMetods(*object, context);
    return object;
}

std::shared_ptr<Entity> ContainerImpl::Construct(Registration& registration, BuildContext& context) {
    constructing.push_back(&registration);
    // Takes the entry off even when the constructor throws; otherwise the next request would look
    // like a circle.
    const auto finish = [](std::vector<const Registration*>* chain) { chain->pop_back(); };
    const std::unique_ptr<std::vector<const Registration*>, decltype(finish)> finishing(&constructing,
                                                                                        finish);
    return Traced(
        Log(), "Create",
        [&] {
            return Values{{"type", registration.MappedType->FullName()}};
        },
        [&] { return registration.injection->CreateInstance(context); });
}

void ContainerImpl::CreateLinks(const std::shared_ptr<Entity>& object, const TypeDependency& dependency) {
    const std::vector<TypeDependency> links = GetLinks(dependency);
    if (links.empty()) return;
    Traced(Log(), "CreateLinks", [&] {
        for (const TypeDependency& link : links) {
            // A failed link is only logged, so the remaining links get their turn and the build
            // goes on.
            try {
                // The result is dropped, so a new link lasts only if its lifetime or another
                // object keeps it.
                Resolve(link,
                        {std::make_shared<DependecyOverride>(*dependency.type, dependency.name, object)});
            } catch (const std::exception& error) {
                Log::Error("Can't create link {0}({1}) for type {2}({3})\r\n Exception: {4}, {5}",
                           link.type->Name(), link.name, dependency.type->Name(), dependency.name,
                           ShortNameOf(typeid(error)), error.what());
            }
        }
    });
}

std::vector<std::shared_ptr<Entity>> ContainerImpl::ResolveArray(const Type& type,
                                                                 const Overrides& overrides) {
    std::vector<std::shared_ptr<Entity>> objects;
    const auto values = [&] { return ValuesOf({&type}); };
    Traced(Log(), "CreateArray", values, [&] {
        if (!registrations.contains(&type)) return;
        // Iterates over a copy, because a build may register types and change the list.
        // Declarations resolve to null and are left out.
        for (const auto& registration : Record(registrations.at(&type))) {
            if (auto object = Resolve(registration->Key(), overrides)) objects.push_back(std::move(object));
        }
    });
    return objects;
}

void ContainerImpl::Inject(Entity& object, const Overrides& overrides) {
    const Type& type = Type::Of(object);
    const auto values = [&] { return Values{{"obj", type.FullName()}}; };
    Traced(Log(), "Inject", values, [&] {
        // The object is not entered in `built`, gets no links and is handed to no lifetime, so
        // Shutdown leaves its fields alone.
        BuildContextImpl context(*this);
        context.AddOverrides(overrides);
        if (const auto registration = Find({&type})) context.AddOverrides(registration->ContextOverrides);
        const Injection& injection = GetInjection(type);
        injection.Inject(object, context);
        injection.CallOnInjectMetods(object, context);
    });
}

void ContainerImpl::Shutdown() {
    // Holds the living services until the end, so that emptying the fields of one can't free
    // another before its turn. The last loop then lets go of them from the back, latest built
    // first, an order that the vector's own destructor doesn't promise.
    std::vector<std::shared_ptr<Entity>> services;
    for (const auto& each : std::exchange(built, {})) {
        if (auto service = each.lock()) services.push_back(std::move(service));
    }
    for (const auto& service : services) {
        const auto plan = injectionsData.find(&Type::Of(*service));
        if (plan != injectionsData.end()) plan->second.ClearFields(*service);
    }
    explicitLinks.clear();
    registrationOrder.clear();
    registrations.clear();
    injectionsData.clear();
    while (!services.empty()) services.pop_back();
}

}  // namespace Halvane
