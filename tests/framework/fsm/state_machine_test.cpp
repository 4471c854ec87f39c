/*
 * Runs a state machine whose states report each callback and then do what the test has scripted
 * for it. A step with no script forwards the event. Stored is the initial state, and Ready holds
 * two regions: Safe or Armed in one, Sighted in the other. The steps and the script are shared by
 * all machines, so a test compares one text that shows the order across states.
 */
#include "framework/fsm/state_machine.h"

#include "engine/core/strings.h"
#include "framework/di/root_context.h"
#include "support/engine_fixture.h"

namespace Halvane {
namespace {

struct Knock : FSM::Event {};
// Derived from Knock to show that a handler for the base class is not called for it.
struct LoudKnock : Knock {};

struct Gun;

/// What the states did, and what they are to do: "Ready.Enter" stands for Ready's OnEnter.
std::vector<std::string> steps;
std::map<std::string, std::function<ReactionResult()>> script;

template <class Parent = void>
struct Scripted : StateOf<Gun, Parent> {
    static void Describe(Class<Scripted>& c) {
        // Both handlers share the name "OnEvent" and are told apart by the type of their
        // parameter. The word template is required because the type of c depends on Parent.
        c.template Method<&Scripted::OnKnock>("OnEvent");
        c.template Method<&Scripted::OnFailure>("OnEvent");
    }

    void OnInit() override { Play("Init"); }
    void OnEnter() override { Play("Enter"); }
    void OnExit() override { Play("Exit"); }
    void OnRelease() override { Play("Release"); }
    ReactionResult OnKnock(const Knock&) { return Play("Knock"); }
    ReactionResult OnFailure(const State::HandlerException& failure) {
        return Play("Failed" + failure.Metod);
    }

    ReactionResult Play(const std::string& callback) {
        const std::string step = name() + "." + callback;
        steps.push_back(step);
        const ReactionResult result = script.contains(step) ? script[step]() : ReactionResult::ForwardEvent;
        // The script may have left this very state. The name is read again through the object, to
        // show that it is still alive.
        EXPECT_EQ(step, name() + "." + callback) << "The state was freed while it ran";
        return result;
    }

    // typeid gives the most derived class, so the steps say "Safe" and not "Scripted". The lambda
    // holds this, so a state must not be copied or moved.
    std::function<std::string()> name = [this] { return ShortNameOf(typeid(*this)); };
};

struct Stored : Scripted<> {};
struct Ready;
struct Safe : Scripted<Ready> {};

struct Armed : Scripted<Ready> {
    static void Describe(Class<Armed>& c) {
        c.Attribute(SimpleHistory{});
        // Receives the value given to Transit, as 30 in Transit<Armed>(30).
        c.Method<&Armed::SetRounds>("StartParams");
    }

    void SetRounds(int value) { rounds = value; }

    int rounds = 0;
};

struct Sighted : Scripted<Ready> {
    // Being parallel to Safe and Armed, it is active together with either of them.
    static void Describe(Class<Sighted>& c) { c.Attribute(Parallel{2}); }
};

// Sighted is named first but Safe is entered first, so the order of these attributes doesn't set
// the order of entry.
struct Ready : Scripted<> {
    static void Describe(Class<Ready>& c) {
        c.Attribute(SimpleHistory{});
        c.Attribute(InitState::Of<Sighted>());
        c.Attribute(InitState::Of<Safe>());
    }
};

struct Gun : StateMachine {
    static void Describe(Class<Gun>& c) { c.Attribute(InitState::Of<Stored>()); }
};

ReactionResult Jam() { throw Exception("Jammed"); }
ReactionResult Consume() { return ReactionResult::DiscardEvent; }

class Machine : public EngineTest {
protected:
    Machine() {
        RegisterClasses<Gun>();
        // The script of the last test must be gone before Initialize enters Stored. The steps of
        // that entry are dropped afterwards.
        script.clear();
        gun.Initialize();
        steps.clear();
    }

    // Empties the list, so the next call shows only what happened since.
    static std::string TakeSteps() { return Join(std::exchange(steps, {}), " "); }

    std::string Active() const {
        std::vector<std::string> names;
        for (const State* state : gun.ActiveStates()) names.push_back(ShortNameOf(typeid(*state)));
        return Join(names, " ");
    }

    void GetReady() {
        gun.Transit<Ready>();
        steps.clear();
    }

    Gun gun;
};

TEST_F(Machine, EntersOutsideInAndLeavesInsideOut) {
    gun.Transit<Ready>();
    EXPECT_EQ(
        TakeSteps(),
        "Stored.Exit Stored.Release Ready.Init Ready.Enter Safe.Init Safe.Enter Sighted.Init Sighted.Enter");
    EXPECT_EQ(gun.GetActiveState<Safe>()->Context(), gun.GetActiveState<Ready>());
    EXPECT_EQ(gun.GetActiveState<Safe>()->GetContext<Gun>(), &gun);

    gun.Transit<Stored>();
    // Ready keeps history, so it is exited but not released, and neither created nor freed until
    // the machine ends. Safe and Sighted have none and are released at once.
    EXPECT_EQ(TakeSteps(),
              "Safe.Exit Safe.Release Sighted.Exit Sighted.Release Ready.Exit Stored.Init Stored.Enter");

    // Termination also releases the Ready that was kept. The event and the transition after it
    // leave no steps.
    gun.Terminate();
    gun.ProcessEvent(std::make_shared<Knock>());
    gun.Transit<Ready>();
    EXPECT_EQ(TakeSteps(), "Ready.Release Stored.Exit Stored.Release");
}

TEST_F(Machine, HistoryBringsBackTheSameObjectsWithTheirParameters) {
    GetReady();
    gun.Transit<Armed>(30);
    // Armed is active already, so this changes nothing and the rounds stay 30. Later Ready and
    // Armed are entered without Init, as the kept objects, while Sighted is made anew.
    gun.Transit<Armed>(5);
    gun.Transit<Stored>();
    steps.clear();

    gun.Transit<Ready>();
    EXPECT_EQ(TakeSteps(), "Stored.Exit Stored.Release Ready.Enter Armed.Enter Sighted.Init Sighted.Enter");
    EXPECT_EQ(gun.GetActiveState<Armed>()->rounds, 30);
}

TEST_F(Machine, EventsGoInsideOutToHandlersOfExactlyTheirClass) {
    GetReady();
    gun.ProcessEvent(std::make_shared<LoudKnock>());
    gun.ProcessEvent(std::make_shared<Knock>());
    EXPECT_EQ(TakeSteps(), "Safe.Knock Sighted.Knock Ready.Knock");

    // The deferred knock stops at Safe and waits. The second knock moves the machine to Armed, and
    // then the first is delivered again and Armed consumes it.
    script["Safe.Knock"] = [] { return ReactionResult::DeferEvent; };
    script["Armed.Knock"] = Consume;
    gun.ProcessEvent(std::make_shared<Knock>());
    script["Safe.Knock"] = [&] { return gun.Transit<Armed>(); };
    gun.ProcessEvent(std::make_shared<Knock>());
    EXPECT_EQ(TakeSteps(), "Safe.Knock Safe.Knock Safe.Exit Safe.Release Armed.Init Armed.Enter Armed.Knock");
}

TEST_F(Machine, StatesThatAHandlerLeavesHearNoMoreOfTheEvent) {
    GetReady();
    script["Safe.Knock"] = [&] {
        gun.Transit<Stored>();
        // Clears the steps of the transition as well, so any step left would be a state that heard
        // the knock after it.
        steps.clear();
        return ReactionResult::ForwardEvent;
    };
    gun.ProcessEvent(std::make_shared<Knock>());
    EXPECT_EQ(TakeSteps(), "");
    EXPECT_EQ(Active(), "Stored");
}

TEST_F(Machine, AStateMayConsumeAFailure) {
    GetReady();
    const std::string failed = ".FailedOnEvent(" + FullNameOf(typeid(Knock)) + ")";
    script["Safe.Knock"] = Jam;
    script["Safe" + failed] = Consume;
    gun.ProcessEvent(std::make_shared<Knock>());
    // The failure doesn't stop the event: Sighted and Ready hear it first, and then Safe is told.
    // As Safe consumes the failure, the machine keeps running.
    EXPECT_EQ(TakeSteps(), "Safe.Knock Sighted.Knock Ready.Knock Safe" + failed);
    EXPECT_EQ(Active(), "Ready Safe Sighted");
}

// Nobody consumes these failures. They pass from the failing state outwards, from Safe to Ready in
// the third case, and then what was entered is left. Ready is exited even when its Init failed,
// and Sighted is never created.
TEST_F(Machine, AFailureInATransitionTerminatesAndEntersNothingMore) {
    const std::pair<const char*, const char*> cases[] = {
        {"Stored.Exit", "Stored.Exit Stored.FailedOnExit Stored.Release"},
        {"Ready.Init", "Stored.Exit Stored.Release Ready.Init Ready.FailedOnInit Ready.Exit Ready.Release"},
        {"Safe.Enter",
         "Stored.Exit Stored.Release Ready.Init Ready.Enter Safe.Init Safe.Enter Safe.FailedOnEnter "
         "Ready.FailedOnEnter Safe.Exit Safe.Release Ready.Exit Ready.Release"},
    };
    for (const auto& [failing, expected] : cases) {
        // Each case needs its own machine, as a terminated one takes no more transitions. The
        // script is set after Initialize, so it can't disturb the first entry.
        Gun other;
        other.Initialize();
        steps.clear();
        script = {{failing, Jam}};
        other.Transit<Ready>();
        EXPECT_EQ(TakeSteps(), expected);
        EXPECT_TRUE(other.Terminated());
        EXPECT_EQ(log.Take("Tovra.Exception: Jammed"), 1);
    }
}

TEST_F(Machine, ImpossibleTransitionsAreReported) {
    script["Stored.FailedTransitTo"] = script["Ready.FailedTransitTo"] = Consume;
    // Safe lies inside Ready, which is not active, so it can't be reached from Stored.
    gun.Transit<Safe>();
    EXPECT_EQ(TakeSteps(), "Stored.FailedTransitTo");

    // A transition from inside another is refused and logged, and the outer one still runs to its
    // end.
    script["Ready.Enter"] = [&] { return gun.Transit<Stored>(); };
    gun.Transit<Ready>();
    EXPECT_EQ(log.Take("Recursive transit to "), 1);
    EXPECT_EQ(Active(), "Ready Safe Sighted");

    // Stored has no StartParams to take the value, and this failure ends the machine even with the
    // scripts above in place.
    gun.Transit<Stored>(1);
    EXPECT_EQ(log.Take("Must has pablic property StartParams"), 1);
    EXPECT_TRUE(gun.Terminated());
}

struct Serviced : StateOf<Gun> {
    static void Describe(Class<Serviced>& c) { c.Inject<&Serviced::updates>("updates"); }

    std::shared_ptr<UpdateManager> updates;
};

TEST_F(Machine, TheContainerResolvesOrInjectsStates) {
    // The modules are chosen before the container is fetched, so that it knows the strategies.
    TovraContainer::UseModules({&TypeOf<StateMachineModule>()});
    Container& container = RootContext::GetContainer();
    container.RegisterType<Stored>(Singleton());
    gun.SetCreateStateStrategy(container.Resolve<CreateStateStrategy>());

    // Serviced is not registered. The default strategy creates it and fills its field, while the
    // "resolve" strategy below can't supply it. Stored is registered, so the machine uses the
    // container's own object.
    gun.Transit<Serviced>();
    EXPECT_TRUE(gun.GetActiveState<Serviced>()->updates);
    gun.Transit<Stored>();
    EXPECT_EQ(gun.GetActiveState<Stored>(), container.Resolve<Stored>().get());

    gun.SetCreateStateStrategy(container.Resolve<CreateStateStrategy>("resolve"));
    gun.Transit<Serviced>();
    EXPECT_EQ(log.Take("Can't create state"), 1);
}

}  // namespace
}  // namespace Halvane
