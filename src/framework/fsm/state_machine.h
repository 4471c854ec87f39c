#pragma once

#include <deque>

#include "framework/fsm/create_state_strategy.h"

namespace Halvane {

/// A node of the tree of active states.
struct StateHolder {
    /// Makes room for that position.
    std::shared_ptr<StateHolder>& At(size_t position) {
        if (position >= Substates.size()) Substates.resize(position + 1);
        return Substates[position];
    }

    std::shared_ptr<State> state;                         ///< Null at the root.
    std::vector<std::shared_ptr<StateHolder>> Substates;  ///< By position; null where none is active.
};

/// A tree of active states. Events go to the innermost states first, and to parallel ones in order of
/// position. A derived class names its first states with InitState attributes.
class StateMachine : public IContext {
public:
    /// Enters the initial states.
    void Initialize();
    /// Releases every state, kept ones too. Events and transitions are dropped from then on.
    void Terminate();
    /// True before Initialize too.
    bool Terminated() const { return terminated; }

    /// Only queues it.
    void PostEvent(std::shared_ptr<FSM::Event> ev) { eventQueue.push_back(std::move(ev)); }
    /// Queues it, and delivers the queue unless that is under way.
    void ProcessEvent(std::shared_ptr<FSM::Event> ev);

    /// Replaces whatever is active at the target's position under its parent, which must be active. Does
    /// nothing when the target is active already. A failure becomes a HandlerException event, not an
    /// exception.
    ReactionResult Transit(const Type& stateType, const Argument& startParams = {});
    template <std::derived_from<State> Target>
    ReactionResult Transit(const Argument& startParams = {}) {
        return Transit(TypeOf<Target>(), startParams);
    }

    /// Parents before their sub-states.
    std::vector<State*> ActiveStates() const;
    /// Null when none of that class is active.
    template <std::derived_from<State> T>
    T* GetActiveState() const {
        const Holder found = FindActive(root, TypeOf<T>());
        return found ? dynamic_cast<T*>(found->state.get()) : nullptr;
    }

    void SetCreateStateStrategy(std::shared_ptr<CreateStateStrategy> strategy) {
        createStateStrategy = std::move(strategy);
    }

    IContext* GetContext() const override { return nullptr; }
    StateMachine* GetOutermostContext() { return this; }

    /// A trace of what the machine and its states do.
    Event<const std::string&> LogEvent;

protected:
    virtual void OnInitialize() {}
    virtual void OnTerminate() {}
    virtual void OnException(const std::string& metod, std::exception_ptr exception);
    /// Logs a HandlerException and terminates; any other event is only traced.
    virtual void HandleUnconsumedEvent(FSM::Event& ev);

private:
    friend class State;

    /// Shared, and passed by value, because a handler may take its own state out of the tree.
    using Holder = std::shared_ptr<StateHolder>;
    /// The states that one transition kept, the last to exit first.
    using HistoryItem = std::vector<std::shared_ptr<State>>;

    void TransitTo(const Type& type, const Argument& startParams);
    HistoryItem TakeHistory(const Type& type);
    void CreateState(Holder parent, HistoryItem& kept, const Type& type, const Argument& startParams);
    void CreateInitialStates(Holder node, HistoryItem& kept, const Type& type);
    /// With no `kept`, every state is released.
    static void Exit(Holder node, HistoryItem* kept);

    void ProcessQueue();
    static ReactionResult Offer(Holder node, FSM::Event& ev);

    static Holder FindActive(Holder node, const Type& type);
    void Trace(const char* format, const Entity& subject) const;
    void Relay(const std::string& trace) const { LogEvent.Raise(trace); }

    Holder root = std::make_shared<StateHolder>();
    std::vector<HistoryItem> history;
    std::deque<std::shared_ptr<FSM::Event>> eventQueue;
    std::deque<std::shared_ptr<FSM::Event>> deferedEventQueue;
    std::shared_ptr<CreateStateStrategy> createStateStrategy = std::make_shared<CreateStateStrategyDefault>();
    bool terminated = true;
    bool recurciveTransitCheck = false;
    bool processEvents = false;
};

}  // namespace Halvane
