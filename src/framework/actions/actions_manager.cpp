/*
 * Builds the actions of a class on first request and routes subscriptions to them. `InfoOf` asks
 * the collector for the marked methods of a type, `Make` turns them into actions, and the result
 * is cached for the manager's lifetime. An inherited method becomes a forwarder to the action of
 * its declaring class, so objects of derived classes land in that action's list. The extendable
 * manager passes calls on to a plain one and holds the extensions.
 */
#include "framework/actions/actions_manager.h"

#include "engine/core/log.h"
#include "framework/actions/reflection_collector.h"

namespace Halvane {
namespace {

using Actions = std::span<HalvaneAction* const>;

HalvaneAction* Named(Actions actions, std::string_view name) {
    const auto found = std::ranges::find(actions, name, &HalvaneAction::Name);
    return found == actions.end() ? nullptr : *found;
}

// An unchecked cast, valid because the actions in the lists come from `Make`, which creates
// nothing but kinds of `HalvaneActionBase`. Null stays null.
HalvaneActionBase* AsBase(HalvaneAction* action) { return static_cast<HalvaneActionBase*>(action); }

}  // namespace

void ActionsManager::Subscribe(bool subscribeUnsubscribe, Entity& instance) {
    subscribeUnsubscribe ? Subscribe(instance) : Unsubscribe(instance);
}

void ActionsManager::Subscribe(bool subscribeUnsubscribe, std::initializer_list<Entity*> instances) {
    for (Entity* instance : instances) {
        // A null entry is logged, and the rest still get their turn.
        instance ? Subscribe(subscribeUnsubscribe, *instance) : Log::Error("Null instance not allowed");
    }
}

HalvaneAction* ActionsManager::FindAction(const Type& type, std::string_view name) {
    return Named(GetAllActionsForType(type), name);
}

HalvaneAction* ActionsManager::FindActiveAction(const Type& type, std::string_view name) {
    return Named(GetActionsForType(type), name);
}

class ActionsManagerImpl final : public ActionsManager {
public:
    static void Describe(Class<ActionsManagerImpl>& c) {
        c.InjectConstructor<std::shared_ptr<ReflectionCollector>>();
    }

    explicit ActionsManagerImpl(std::shared_ptr<ReflectionCollector> collector)
        : reflectionCollector(std::move(collector)) {}

    Actions GetActionsForType(const Type& type) override { return InfoOf(type).ActualActions; }
    Actions GetAllActionsForType(const Type& type) override { return InfoOf(type).AllActions; }

    void Subscribe(Entity& instance) override {
        for (auto* action : GetActionsForType(Type::Of(instance)))
            AsBase(action)->SubscribeInstance(instance);
    }
    void Unsubscribe(Entity& instance) override {
        // This too builds the type's actions if nothing has asked for them yet.
        for (auto* action : GetActionsForType(Type::Of(instance)))
            AsBase(action)->UnsubscribeInstance(instance);
    }

    void Subscribe(Entity& instance, std::string_view actionName) override {
        if (auto* action = FindOrWarn(Type::Of(instance), actionName)) action->SubscribeInstance(instance);
    }
    void Unsubscribe(Entity& instance, std::string_view actionName) override {
        if (auto* action = FindOrWarn(Type::Of(instance), actionName)) action->UnsubscribeInstance(instance);
    }

private:
    // Raw pointers to what `owned` holds. The vectors don't change once `InfoOf` has filled them,
    // so the spans handed out stay valid as long as the manager lives.
    struct TypeActionsInfo {
        std::vector<HalvaneAction*> ActualActions;
        std::vector<HalvaneAction*> AllActions;
    };

    HalvaneActionBase* FindOrWarn(const Type& type, std::string_view name) {
        HalvaneAction* action = FindAction(type, name);
        if (!action) Log::Warning("Action with name [{0}] not found in type [{1}]", name, type.FullName());
        return AsBase(action);
    }

    const TypeActionsInfo& InfoOf(const Type& type) {
        // The entry goes in before the collector is asked, so a type without actions is looked up
        // just once and stays empty. Filling it may re-enter `InfoOf` for a parent class;
        // `std::map` keeps `actions` valid while entries are added.
        const auto [entry, isNew] = typeActions.try_emplace(&type);
        TypeActionsInfo& actions = entry->second;
        const TypeInfo* info = isNew ? reflectionCollector->GetInfoForType(type) : nullptr;
        if (!info) return actions;

        for (const ActionInfo& marked : info->AllActionsInfo) {
            HalvaneAction* action = Make(type, *marked.Method, marked.GetName());
            if (!action) continue;
            // No base action means that the type itself declares the method. If B derives from A
            // and both mark Zoom, B's pass makes two actions: B's own enters both lists, and the
            // forwarder to A's enters neither. If only A marks it, the forwarder is B's actual
            // action.
            if (!action->BaseAction()) actions.AllActions.push_back(action);
            if (std::ranges::count(info->ActualActionsInfo, marked) != 0)
                actions.ActualActions.push_back(action);
        }
        return actions;
    }

    HalvaneAction* Make(const Type& type, const MethodInfo& method, const std::string& name) {
        if (method.owner == &type) {
            return owned.emplace_back(std::make_unique<HalvaneActionImpl>(type, method, name)).get();
        }
        // `method.owner` declares the method, so its list holds the real action, and forwarders
        // never chain. The lookup comes up empty when, for instance, the collector's filters
        // reject the owner; the method is then skipped with an error.
        if (HalvaneActionBase* base = AsBase(FindAction(*method.owner, name))) {
            return owned.emplace_back(std::make_unique<HalvaneOverriddenActionImpl>(type, method, *base))
                .get();
        }
        Log::Error("Can not find action [{0}] in parent class/interface [{1}] parent type [{2}]", name,
                   method.owner->FullName(), type.FullName());
        return nullptr;
    }

    std::shared_ptr<ReflectionCollector> reflectionCollector;
    std::map<const Type*, TypeActionsInfo> typeActions;
    // Held by pointer, so the addresses given out in the lists survive the growth of the vector.
    std::vector<std::unique_ptr<HalvaneActionBase>> owned;
};

/// The manager that everyone gets: the plain one, with the extensions brought to life beside it.
class ActionsManagerExtendableImpl final : public ActionsManager {
public:
    static void Describe(Class<ActionsManagerExtendableImpl>& c) {
        // In this order, because an extension uses the manager while it is being built.
        c.Inject<&ActionsManagerExtendableImpl::inner>(
            "actionsManagerImplementation", ActionsManagerExtendableModule::BaseImplementationName);
        c.Inject<&ActionsManagerExtendableImpl::extensions>("extensions");
    }

    Actions GetActionsForType(const Type& type) override { return inner->GetActionsForType(type); }
    Actions GetAllActionsForType(const Type& type) override { return inner->GetAllActionsForType(type); }
    void Subscribe(Entity& instance) override { inner->Subscribe(instance); }
    void Subscribe(Entity& instance, std::string_view name) override { inner->Subscribe(instance, name); }

    // Destructors unsubscribe, and at shutdown they may run after the container has taken `inner` away.
    void Unsubscribe(Entity& instance) override {
        if (inner) inner->Unsubscribe(instance);
    }
    void Unsubscribe(Entity& instance, std::string_view name) override {
        if (inner) inner->Unsubscribe(instance, name);
    }

private:
    std::shared_ptr<ActionsManager> inner;
    std::vector<std::shared_ptr<ActionsManagerExtension>> extensions;
};

void ActionsSystemModule::RegisterTypes(Container& container) {
    container.RegisterType<ReflectionCollector, ReflectionCollectorImpl>(Singleton());
    container.RegisterType<ActionsManager, ActionsManagerImpl>(Singleton());
}

void ActionsManagerExtendableModule::RegisterTypes(Container& container) {
    // Registered under a name for the injection of `inner`. The unnamed registration below is the
    // extendable manager, which would otherwise be asking for itself.
    container.RegisterType<ActionsManager, ActionsManagerImpl>(BaseImplementationName);
    container.DeclareType<ActionsManagerExtension>();
    container.RegisterType<ActionsManager, ActionsManagerExtendableImpl>(Singleton());
}

}  // namespace Halvane
