/*
 * Carries a state through entry, exit and release, and hands events to its handlers by reflection.
 * StateMachine drives these steps; the two references that Enter sets and Exit clears tell whether
 * the state is active, and the stage tells a step whether a callback has moved the state on
 * meanwhile. What a callback throws is reported to the machine, which feeds it back as an event.
 */
#include "framework/fsm/state.h"

#include "engine/core/log.h"
#include "framework/fsm/state_machine.h"

namespace Halvane {
namespace {

// The first match along the lineage wins. The parameter's class is compared by identity, so a
// handler for a base class of the event is not found.
const MethodInfo* FindHandler(const Type& state, const std::type_info& event) {
    for (const Type* level : state.Lineage()) {
        for (const MethodInfo& method : level->Own().methods) {
            const auto& parameters = method.parameters;
            if (method.name == "OnEvent" && parameters.size() == 1 && *parameters[0].info == event)
                return &method;
        }
    }
    return nullptr;
}

}  // namespace

void State::OnException(const std::string& metod, std::exception_ptr exception) {
    if (outermostContext && !outermostContext->Terminated()) {
        outermostContext->OnException(metod, exception);
    } else {
        // No running machine can take the failure, as when OnRelease throws during termination, so
        // Guarded gets it instead.
        Guarded([&] { std::rethrow_exception(exception); });
    }
}

void State::PostEvent(std::shared_ptr<FSM::Event> ev) {
    if (outermostContext) {
        outermostContext->PostEvent(std::move(ev));
    } else {
        Log::Error("Can't send event {0}, no context, state not inited or already released",
                   FullNameOf(typeid(*ev)));
    }
}

ReactionResult State::Transit(const Type& target, const Argument& startParams) {
    return outermostContext->Transit(target, startParams);
}

ReactionResult State::Terminate() {
    outermostContext->Terminate();
    // Counts as consumed, so no parent is offered the event that ended the machine.
    return DiscardEvent();
}

void State::Enter(StateMachine& machine, IContext& context) {
    outermostContext = machine;
    contextObject = context;
    stage = Stage::Entered;
    if (!std::exchange(inited, true)) Run("Init", &State::OnInit);
    // A failed OnInit may have terminated the machine, which has then released this state already,
    // and a released state must not be entered.
    if (stage == Stage::Entered) Run("Enter", &State::OnEnter);
}

void State::Exit() {
    if (stage != Stage::Entered) return;
    // Set before the callback: if OnExit leads to termination, Release comes back to this state
    // and Exit returns at once, so OnExit doesn't run twice.
    stage = Stage::Exiting;
    Run("Exit", &State::OnExit);
    // Left alone if the state was released during OnExit, or a second Release would run OnRelease
    // again.
    if (stage == Stage::Exiting) stage = Stage::Idle;
    outermostContext = nullptr;
    contextObject = nullptr;
}

void State::Release() {
    Exit();
    if (std::exchange(stage, Stage::Released) != Stage::Released) Run("Release", &State::OnRelease);
}

ReactionResult State::React(FSM::Event& ev) {
    // The context is null when a sub-state's handler has just taken this state out of the tree and
    // still forwarded the event. The state then passes it on unseen.
    const MethodInfo* handler = contextObject ? FindHandler(Type::Of(*this), typeid(ev)) : nullptr;
    if (!handler) return ForwardEvent();

    // The handler may leave this state before it fails, and the machine must still hear of it.
    const Ref<StateMachine> machine = outermostContext;
    std::any result;
    try {
        const Argument arguments[] = {ev};
        result = handler->Invoke(*this, arguments);
    } catch (const std::exception&) {
        const std::string metod = "OnEvent(" + FullNameOf(typeid(ev)) + ")";
        const bool left = !outermostContext && !machine->Terminated();
        // A state that has left can't reach the machine through its own OnException, so the
        // machine is told directly. One still in place goes through the virtual OnException, which
        // a derived state may override.
        left ? machine->OnException(metod, std::current_exception())
             : OnException(metod, std::current_exception());
        // A failed handler consumes nothing, so the parents are still offered the event.
        return ForwardEvent();
    }
    if (const auto* reaction = std::any_cast<ReactionResult>(&result)) return *reaction;
    throw FSMException(Format("{0}.OnEvent( {1} ) must have return type ReactionResult, but has {2}",
                              ShortNameOf(typeid(*this)), ShortNameOf(typeid(ev)),
                              FullNameOf(result.type())));
}

void State::Run(const char* step, void (State::*callback)()) {
    if (LogEvent.HasHandlers()) LogEvent.Raise(Format("{0} {1}", step, FullNameOf(typeid(*this))));
    try {
        (this->*callback)();
    } catch (const std::exception&) {
        OnException(Format("On{0}", step), std::current_exception());
    }
}

}  // namespace Halvane
