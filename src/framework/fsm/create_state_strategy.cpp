/*
 * Creates states with the help of the container. One base offers two ways, asking the container
 * for the state or constructing it by reflection and injecting it afterwards, and the variants
 * below use the one, the other, or both in turn. The name given when resolving CreateStateStrategy
 * picks the variant.
 */
#include "framework/fsm/create_state_strategy.h"

namespace Halvane {

class CreateStateStrategyDI : public CreateStateStrategy {
public:
    static void Describe(Class<CreateStateStrategyDI>& c) {
        c.Inject<&CreateStateStrategyDI::container>("container");
    }

protected:
    std::shared_ptr<State> Resolve(const Type& type) { return Share<State>(container->Resolve({&type}, {})); }

    // Injection follows construction, so the injected members are not there yet in the state's
    // constructor. They are by OnInit, because the machine enters a state only after this has
    // returned.
    std::shared_ptr<State> CreateAndInject(const Type& type) {
        const std::shared_ptr<State> state = Share<State>(type.Create());
        container->Inject(*state);
        return state;
    }

private:
    Ref<Container> container;
};

// Makes a new object on each call, whether or not the container has a registration for the class.
struct CreateStateStrategyDIInject final : CreateStateStrategyDI {
    std::shared_ptr<State> CreateState(const Type& type) override { return CreateAndInject(type); }
};

// A null from the container goes on to the caller, and StateMachine::CreateState turns it into an
// FSMException.
struct CreateStateStrategyDIResolve final : CreateStateStrategyDI {
    std::shared_ptr<State> CreateState(const Type& type) override { return Resolve(type); }
};

struct CreateStateStrategyDICreateIfPossible final : CreateStateStrategyDI {
    std::shared_ptr<State> CreateState(const Type& type) override {
        // Only a null result leads to the fallback. An exception from the container passes through
        // to the caller.
        const std::shared_ptr<State> state = Resolve(type);
        return state ? state : CreateAndInject(type);
    }
};

void StateMachineModule::RegisterTypes(Container& container) {
    container.RegisterType<CreateStateStrategy, CreateStateStrategyDICreateIfPossible>();
    container.RegisterType<CreateStateStrategy, CreateStateStrategyDIInject>("inject");
    container.RegisterType<CreateStateStrategy, CreateStateStrategyDIResolve>("resolve");
    container.RegisterType<CreateStateStrategy, CreateStateStrategyDICreateIfPossible>("possible_resolve");
}

}  // namespace Halvane
