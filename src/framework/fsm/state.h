#pragma once

#include <exception>

#include "engine/core/event.h"
#include "engine/reflect/class.h"
#include "framework/prelude.h"

namespace Halvane {

class StateMachine;

namespace FSM {
/// The base of what is sent to a state machine.
class Event : public virtual Entity {};
}  // namespace FSM

enum class ReactionResult {
    ForwardEvent,  ///< Not consumed: the next state is asked.
    DiscardEvent,
    DeferEvent  ///< Offered again after the next transition.
};

struct FSMException : Exception {
    using Exception::Exception;
};

struct SetStartParamsException : FSMException {
    using FSMException::FSMException;
};

struct TransitException : FSMException {
    using FSMException::FSMException;
};

/// A machine, or a state as the parent of others.
class IContext : public virtual Entity {
public:
    /// The enclosing one; null for the outermost.
    virtual IContext* GetContext() const = 0;
};

/// A state of a StateMachine. Its description says the rest:
///
///     c.Attribute(SimpleHistory{});
///     c.Attribute(InitState::Of<Empty>());
///     c.Method<&Open::OnKnock>("OnEvent");             // ReactionResult OnKnock(const Knock&)
///     c.Method<&Open::SetStartParams>("StartParams");  // Takes the argument of Transit.
///
/// A handler gets the events of exactly its class. Whatever a handler or callback throws becomes a
/// HandlerException event, which terminates the machine unless a state consumes it.
class State : public IContext {
public:
    struct HandlerException final : FSM::Event {
        HandlerException(std::string metod, std::exception_ptr exception)
            : Metod(std::move(metod)), Exception(std::move(exception)) {}

        std::string Metod;  ///< Which callback failed.
        std::exception_ptr Exception;
    };

    // Null unless the state is entered.
    IContext* GetContext() const override { return contextObject.Get(); }
    StateMachine* GetOutermostContext() const { return outermostContext.Get(); }

    /// The state itself or the nearest context of that class; null when there is none.
    template <class T>
    T* GetContext() {
        IContext* context = this;
        while (context && !dynamic_cast<T*>(context)) context = context->GetContext();
        return dynamic_cast<T*>(context);
    }

    Event<const std::string&> LogEvent;

protected:
    /// Before the first entry.
    virtual void OnInit() {}
    virtual void OnEnter() {}
    virtual void OnExit() {}
    /// After an exit that does not lead into the history, or when the machine terminates.
    virtual void OnRelease() {}
    virtual void OnException(const std::string& metod, std::exception_ptr exception);

    void PostEvent(std::shared_ptr<FSM::Event> ev);

    // What a handler ends with.
    template <std::derived_from<State> Target>
    ReactionResult Transit(const Argument& startParams = {}) {
        return Transit(TypeOf<Target>(), startParams);
    }
    ReactionResult Terminate();
    static ReactionResult ForwardEvent() { return ReactionResult::ForwardEvent; }
    static ReactionResult DiscardEvent() { return ReactionResult::DiscardEvent; }
    static ReactionResult DeferEvent() { return ReactionResult::DeferEvent; }

private:
    friend class StateMachine;

    /// A failure in a callback can terminate the machine in the middle of any step, so each step checks this.
    enum class Stage { Idle, Entered, Exiting, Released };

    void Enter(StateMachine& machine, IContext& context);
    void Exit();
    void Release();
    ReactionResult React(FSM::Event& ev);
    ReactionResult Transit(const Type& target, const Argument& startParams);
    void Run(const char* step, void (State::*callback)());

    Ref<StateMachine> outermostContext;
    Ref<IContext> contextObject;
    Stage stage = Stage::Idle;
    bool inited = false;
};

// Class attributes of states. None of them is inherited.

/// A sub-state that is entered with its parent, or with the machine; one for each position.
struct InitState {
    template <std::derived_from<State> T>
    static InitState Of() {
        return {&TypeOf<T>()};
    }

    const Type* StateType;
};

/// The state is kept when it is left, and comes back as the same object, with the sub-states that were kept.
struct SimpleHistory {};

/// Sub-states of one parent that have different positions are active together. The default is 0.
struct Parallel {
    size_t Position;
};

/// What StateOf marks a sub-state with.
struct ParentStateType {
    const Type* type;
};

/// A state that knows the class of its machine and, as a sub-state, of its parent.
template <class Machine, class ParentState = void>
class StateOf : public State {
public:
    static void Describe(Class<StateOf>& c) {
        if constexpr (!std::is_void_v<ParentState>) c.Attribute(ParentStateType{&TypeOf<ParentState>()});
    }

    // Null unless the state is entered.
    Machine* OutermostContext() const { return dynamic_cast<Machine*>(GetOutermostContext()); }
    ParentState* Context() const { return dynamic_cast<ParentState*>(GetContext()); }
};

}  // namespace Halvane
