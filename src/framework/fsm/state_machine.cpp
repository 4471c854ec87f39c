/*
 * Runs a hierarchical state machine: a tree of holders mirrors the active states, a transition
 * replaces one branch of it, and a queue carries events into it. Handlers are called from the
 * queue's loop and may post, transit or terminate, so flags guard against re-entry: a nested
 * delivery is left to the running loop, and a transition inside another is refused. Failures
 * return as HandlerException events on the same queue, and by default one that no state consumes
 * terminates the machine. States with SimpleHistory move from the tree to `history` and back.
 */
#include "framework/fsm/state_machine.h"

#include <ranges>

#include "engine/core/log.h"
#include "engine/core/scoped_value.h"

namespace Halvane {
namespace {

size_t PositionOf(const Type& type) {
    const auto* parallel = type.Own().attributes.Find<Parallel>();
    return parallel ? parallel->Position : 0;
}

/// Null for a top-level state.
const Type* ParentOf(const Type& type) {
    const auto* parent = type.FindInherited<ParentStateType>();
    return parent ? parent->type : nullptr;
}

// A derived class matches too, so a search for a base class finds a state of a class below it.
bool IsA(const State& state, const Type& type) { return Type::Of(state).DerivesFrom(type); }

void SetStartParams(State& state, const Argument& startParams) {
    // A missing method, an unsuitable argument and an exception from the setter itself all end as
    // one exception type that names the state.
    try {
        const std::span arguments(&startParams, 1);
        const Type& type = Type::Of(state);
        if (!type.HasMethod("StartParams")) throw ArgumentException("Must has pablic property StartParams");
        const MethodInfo* setter = type.FindMethod("StartParams", arguments);
        if (!setter) throw ArgumentException("It takes no " + FullNameOf(startParams.Info()));
        setter->Invoke(state, arguments);
    } catch (const std::exception& error) {
        throw SetStartParamsException(
            Format("Can't set start params to state {0} : {1}", FullNameOf(typeid(state)), error.what()));
    }
}

std::string TextOf(std::exception_ptr exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return Format("{0}: {1}", FullNameOf(typeid(error)), error.what());
    }
}

void Collect(const StateHolder& node, std::vector<State*>& states) {
    if (node.state) states.push_back(node.state.get());
    for (const auto& substate : node.Substates) {
        if (substate) Collect(*substate, states);
    }
}

}  // namespace

void StateMachine::Initialize() {
    Trace("Initialize {0}", *this);
    // Must come before the first entry: while it is set, CreateInitialStates returns at once and
    // ProcessQueue drops events.
    terminated = false;
    OnInitialize();
    HistoryItem nothing;
    // Nothing is caught here, so a state that can't be created throws out of Initialize, whereas
    // Transit turns the same failure into an event.
    CreateInitialStates(root, nothing, Type::Of(*this));
}

void StateMachine::Terminate() {
    // Set before any state is released, so a callback that calls Terminate again returns here.
    if (std::exchange(terminated, true)) return;
    Trace("Terminate {0}", *this);
    OnTerminate();
    for (const HistoryItem& item : std::exchange(history, {})) {
        // An item lists parents before their sub-states, so walking it backwards releases the
        // sub-states first.
        for (const auto& state : item | std::views::reverse) state->Release();
    }
    // The tree is swapped for an empty root before the callbacks run, so they find no active
    // states.
    Exit(std::exchange(root, std::make_shared<StateHolder>()), nullptr);
    // Emptied last, so that events posted by the callbacks above are dropped as well.
    eventQueue.clear();
    deferedEventQueue.clear();
}

void StateMachine::ProcessEvent(std::shared_ptr<FSM::Event> ev) {
    PostEvent(std::move(ev));
    ProcessQueue();
}

ReactionResult StateMachine::Transit(const Type& stateType, const Argument& startParams) {
    if (recurciveTransitCheck) {
        Log::Error("Recursive transit to {0}", stateType.FullName());
        return ReactionResult::DiscardEvent;
    }
    const ScopedValue transiting(recurciveTransitCheck, true);
    try {
        if (!terminated) TransitTo(stateType, startParams);
    } catch (const std::exception&) {
        OnException("TransitTo", std::current_exception());
    }
    // Requeued after a failed transition too. They are only posted here, so the running loop or a
    // later delivery offers them.
    for (auto& ev : std::exchange(deferedEventQueue, {})) PostEvent(std::move(ev));
    return ReactionResult::DiscardEvent;
}

std::vector<State*> StateMachine::ActiveStates() const {
    std::vector<State*> states;
    Collect(*root, states);
    return states;
}

void StateMachine::OnException(const std::string& metod, std::exception_ptr exception) {
    ProcessEvent(std::make_shared<State::HandlerException>(metod, exception));
}

void StateMachine::HandleUnconsumedEvent(FSM::Event& ev) {
    const auto* failure = dynamic_cast<State::HandlerException*>(&ev);
    if (!failure) return Trace("UnconsumedEvent {0}", ev);
    Log::Error("Exception in {0}:{1} {2}", FullNameOf(typeid(*this)), failure->Metod,
               TextOf(failure->Exception));
    // ProcessQueue is still looping around this call. Terminate empties its queue, and that ends
    // the loop.
    Terminate();
}

void StateMachine::TransitTo(const Type& type, const Argument& startParams) {
    if (!type.DerivesFrom(TypeOf<State>())) {
        throw TransitException(Format("Type '{0}' not a State type", type.Name()));
    }
    // An active state of a derived class counts as the target as well, and the start parameters
    // are then ignored.
    if (FindActive(root, type)) return;

    const Type* parentType = ParentOf(type);
    const Holder parent = parentType ? FindActive(root, *parentType) : root;
    if (!parent) {
        throw TransitException(
            Format("Cannot find context {0} for state {1}", parentType->Name(), type.Name()));
    }

    // Only one position is replaced. If A with its sub-state A1 is at position 0 and a parallel P
    // at position 1, a transition to B at position 0 exits A1, then A, and leaves P alone.
    if (const Holder leaving = parent->At(PositionOf(type))) {
        HistoryItem kept;
        Exit(leaving, &kept);
        // CreateState throws on a busy position, so this one has to be emptied first.
        parent->At(PositionOf(type)) = nullptr;
        // A failing exit callback may have terminated the machine. Its history has been released
        // by then, and an item added now would miss that.
        if (terminated) return;
        // No empty item may get in, because TakeHistory reads the front of each.
        if (!kept.empty()) history.push_back(std::move(kept));
    }
    HistoryItem kept = TakeHistory(type);
    CreateState(parent, kept, type, startParams);
    ProcessQueue();
}

// Compares only the front of each item, the state that exited last, and hands over the whole item,
// so that the sub-states kept with it can return too.
StateMachine::HistoryItem StateMachine::TakeHistory(const Type& type) {
    const auto found =
        std::ranges::find_if(history, [&](const auto& item) { return IsA(*item.front(), type); });
    if (found == history.end()) return {};
    HistoryItem item = std::move(*found);
    history.erase(found);
    return item;
}

void StateMachine::CreateState(Holder parent, HistoryItem& kept, const Type& type,
                               const Argument& startParams) {
    const auto node = std::make_shared<StateHolder>();
    const auto remembered = std::ranges::find_if(kept, [&](const auto& state) { return IsA(*state, type); });
    if (remembered != kept.end()) {
        node->state = *remembered;
        kept.erase(remembered);
    } else {
        node->state = createStateStrategy->CreateState(type);
        if (!node->state) throw FSMException("Can't create state " + type.FullName());
        // Subscribed once, when the object is new; a kept state comes back with the subscription
        // it has. It depends on the trace having a listener at this moment.
        if (LogEvent.HasHandlers()) node->state->LogEvent.Subscribe(this, &StateMachine::Relay);
    }
    // Before the entry, so that OnInit and OnEnter can use the parameters. A null argument skips
    // the call, and a kept state then holds on to what it was given earlier.
    if (!startParams.IsNull()) SetStartParams(*node->state, startParams);

    Holder& place = parent->At(PositionOf(type));
    if (place) {
        throw FSMException(Format("Can't add {0}, Position {1} is busy by {2}", type.FullName(),
                                  PositionOf(type), Type::Of(*place->state).FullName()));
    }
    // In the tree before it is entered, so that a termination caused by OnInit or OnEnter finds
    // this state and releases it.
    place = node;
    // The root holds no state, so a top-level state gets the machine itself as its context.
    node->state->Enter(*this, parent->state ? static_cast<IContext&>(*parent->state) : *this);
    // Goes by the object's own class, which may be derived from `type`, because InitState
    // attributes are not inherited.
    CreateInitialStates(node, kept, Type::Of(*node->state));
}

void StateMachine::CreateInitialStates(Holder node, HistoryItem& kept, const Type& type) {
    std::map<size_t, const Type*> initial;
    for (const auto* init : type.Own().attributes.All<InitState>()) {
        // A later attribute for the same position replaces an earlier one, and the map makes the
        // entries run in order of position.
        initial[PositionOf(*init->StateType)] = init->StateType;
    }
    for (auto [position, substate] : initial) {
        // Entering the last state may have failed, or may have led elsewhere at once.
        if (terminated || (node->state && !node->state->GetContext())) return;
        // A kept sub-state takes precedence over the declared one: with X as InitState and Y kept,
        // both at position 0 of this parent, Y is entered. Of several matches the one nearest the
        // front wins, as it is assigned last.
        for (const auto& state : kept | std::views::reverse) {
            const Type& keptType = Type::Of(*state);
            if (ParentOf(keptType) == &type && PositionOf(keptType) == position) substate = &keptType;
        }
        CreateState(node, kept, *substate, {});
    }
}

void StateMachine::Exit(Holder node, HistoryItem* kept) {
    for (size_t i = 0; i < node->Substates.size(); ++i) {
        if (node->Substates[i]) Exit(node->Substates[i], kept);
    }
    if (!node->state) return;
    // Decided for each state by itself, so a kept parent may have sub-states that are released
    // here and created anew when it returns.
    if (kept && Type::Of(*node->state).Own().attributes.Find<SimpleHistory>()) {
        // Inserting at the front puts parents first: A1 exits before A, so `kept` grows from {A1}
        // to {A, A1}.
        kept->insert(kept->begin(), node->state);
        node->state->Exit();
    } else {
        node->state->Release();
    }
}

void StateMachine::ProcessQueue() {
    // A call from within a handler leaves its events to the outer loop, so one event is finished
    // before the next begins.
    if (processEvents) return;
    const ScopedValue processing(processEvents, true);
    while (!eventQueue.empty()) {
        const std::shared_ptr<FSM::Event> ev = std::move(eventQueue.front());
        // Taken off before the handlers run, because one of them may terminate the machine and so
        // clear the queue.
        eventQueue.pop_front();
        // Holds before Initialize too, so an event processed that early is lost, not saved for
        // later.
        if (terminated) {
            Trace("SendEvent {0} failed, sm is terminated now", *ev);
            continue;
        }
        Trace("SendEvent {0}", *ev);
        const ReactionResult result = Offer(root, *ev);
        if (result == ReactionResult::ForwardEvent) HandleUnconsumedEvent(*ev);
        if (result == ReactionResult::DeferEvent) deferedEventQueue.push_back(ev);
    }
}

ReactionResult StateMachine::Offer(Holder node, FSM::Event& ev) {
    // By index, because a handler may start a transition that makes `Substates` grow during this
    // loop.
    for (size_t i = 0; i < node->Substates.size(); ++i) {
        if (!node->Substates[i]) continue;
        const ReactionResult result = Offer(node->Substates[i], ev);
        if (result != ReactionResult::ForwardEvent) return result;
    }
    return node->state ? node->state->React(ev) : ReactionResult::ForwardEvent;
}

StateMachine::Holder StateMachine::FindActive(Holder node, const Type& type) {
    // A null node comes back as null, which lets the loop below pass over empty positions without
    // a check.
    if (!node || (node->state && IsA(*node->state, type))) return node;
    for (const Holder& substate : node->Substates) {
        if (Holder found = FindActive(substate, type)) return found;
    }
    return nullptr;
}

void StateMachine::Trace(const char* format, const Entity& subject) const {
    if (LogEvent.HasHandlers()) LogEvent.Raise(Format(format, FullNameOf(typeid(subject))));
}

}  // namespace Halvane
