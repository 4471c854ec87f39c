/*
 * Marks methods of small classes as actions, subscribes objects to them through the manager and
 * checks which objects an Invoke reaches. Each method appends to one shared string, so a single
 * comparison covers who was called, with what and in which order. Problems such as unfit arguments
 * are checked through the log. The manager comes from the root container, which builds it together
 * with its extensions.
 */
#include "framework/actions/actions_manager.h"
#include "framework/actions/reflection_collector.h"
#include "framework/di/root_context.h"
#include "support/engine_fixture.h"

namespace Halvane {
namespace {

std::string calls;
// Empties the record as it reads it, so each check sees only the calls made since the last one.
std::string TakeCalls() { return std::exchange(calls, {}); }

struct Turnable : virtual Entity {
    static void Describe(Class<Turnable>& c) { c.Method<&Turnable::Turn>("Turn", ActionHandler{}); }

    virtual void Turn(float degrees) = 0;
};

struct Table : Turnable {
    static void Describe(Class<Table>& c) {
        c.Method<&Table::Stop>("Stop", ActionHandler{});
        // The same method under a second name, but without a handler, so a lookup of this name as
        // an action finds nothing.
        c.Method<&Table::Stop>("NoAction");
    }

    explicit Table(std::string name) : name(std::move(name)) {}

    void Turn(float degrees) override {
        calls += Format("{0}{1} ", name, degrees);
        // The callback is replaced by an empty one before it runs. It may therefore invoke Turn
        // again without calling itself forever, and it is gone even if it throws.
        std::exchange(whenTurned, [] {})();
    }
    void Stop() { calls += name + " stops "; }

    std::string name;
    std::function<void()> whenTurned = [] {};
};

struct BrakedTable : Table {
    static void Describe(Class<BrakedTable>& c) {
        // The method Brake is marked under the name Stop, which gives this class a Stop action of
        // its own, apart from the one in Table.
        c.Method<&BrakedTable::Brake>("Brake", ActionHandler{"Stop"});
    }

    using Table::Table;
    void Brake() { calls += name + " brakes "; }
};

struct Binder : ActionsManagerExtension {
    static void Describe(Class<Binder>& c) { c.InjectMethod<&Binder::Bind>("Bind"); }

    void Bind(Ref<ActionsManager> manager) { calls += manager->FindAction(TypeOf<Table>(), "Stop")->Name(); }
};

class Actions : public EngineTest {
protected:
    Actions() {
        RegisterClasses<Table, BrakedTable>();
        TovraContainer::UseModules({&TypeOf<ActionsManagerExtendableModule>()});
        // The record is global and may still hold calls from an earlier test.
        calls.clear();
    }

    static ActionsManager& Manager() { return *RootContext::GetContainer().Resolve<ActionsManager>(); }
    static HalvaneAction& Turn() { return *Manager().FindAction(TypeOf<Turnable>(), "Turn"); }

    Table a{"a"};
    BrakedTable b{"b"};
};

TEST_F(Actions, ReachDerivedClassesUnlessTheyMarkTheNameAgain) {
    // The first table is listed twice but is called once per Invoke.
    Manager().Subscribe(true, {&a, &b, &a});
    Turn().Invoke({1.5f});
    Manager().FindAction(TypeOf<Table>(), "Stop")->Invoke();
    // Turn reaches both tables. Stop of Table leaves out the braked one, whose class marks that
    // name again.
    EXPECT_EQ(TakeCalls(), "a1.5 b1.5 a stops ");

    Manager().FindAction(TypeOf<BrakedTable>(), "Stop")->Invoke();
    Manager().Unsubscribe(a);
    // FindActiveAction also finds an action inherited from a parent, here Turn of Turnable.
    // FindAction looks only at the class itself and returns null for the same name below.
    Manager().FindActiveAction(TypeOf<BrakedTable>(), "Turn")->Invoke({2});
    EXPECT_EQ(TakeCalls(), "b brakes b2 ");

    EXPECT_EQ(Manager().FindAction(TypeOf<BrakedTable>(), "Turn"), nullptr);
    EXPECT_EQ(Manager().FindActiveAction(TypeOf<Table>(), "NoAction"), nullptr);
}

TEST_F(Actions, CanBeSubscribedToOneByOne) {
    Manager().Subscribe(a, "Stop");
    Manager().Subscribe(a, "Turn");
    // Turn belongs to Turnable, so subscribing a Table to it by name fails with a message, and the
    // Invoke below reaches nobody.
    EXPECT_EQ(log.Take("Action with name [Turn] not found in type"), 1);
    HalvaneAction& stop = *Manager().FindAction(TypeOf<Table>(), "Stop");
    stop.Invoke();
    Turn().Invoke({1.f});
    Manager().Unsubscribe(a, "Stop");
    stop.Invoke();
    EXPECT_EQ(TakeCalls(), "a stops ");
}

TEST_F(Actions, ACallKeepsItsSubscribersButSkipsTheDead) {
    auto doomed = std::make_unique<Table>("doomed");
    Table late("late");
    Manager().Subscribe(true, {&a, doomed.get(), &b});
    a.whenTurned = [&] {
        doomed.reset();
        Manager().Unsubscribe(b);
        Manager().Subscribe(late);
        Turn().Invoke({2.f});
    };
    Turn().Invoke({1.f});
    // The outer call starts with a, doomed and b. During a1 the callback destroys doomed, removes
    // b, adds late and starts a second call, which reaches a and late. The outer call then skips
    // the destroyed table and still reaches b, but not late.
    EXPECT_EQ(TakeCalls(), "a1 a2 late2 b1 ");

    a.whenTurned = [] { throw Exception("Stuck"); };
    EXPECT_THROW(Turn().Invoke({3.f}), Exception);
    // The exception goes through to the caller and ends the call, so late, subscribed after a, is
    // not reached.
    EXPECT_EQ(TakeCalls(), "a3 ");
}

TEST_F(Actions, ArgumentsThatDoNotFitAreReportedForEachSubscriber) {
    Manager().Subscribe(true, {&a, &b});
    Turn().Invoke({1.f, 2.f});
    EXPECT_EQ(log.Take("[Turnable:Turn [Halvane.HalvaneActionImpl]]. Expected 1 parameters, but passed 2"),
              2);
    // An empty argument still counts as one, so the number fits and only the type is refused, once
    // for each subscriber.
    Turn().Invoke({Argument()});
    EXPECT_EQ(log.Take("Arguments expected: float"), 2);
    EXPECT_EQ(log.Take("Arguments passed: null"), 2);
    EXPECT_EQ(TakeCalls(), "");
}

TEST_F(Actions, ClassesWithoutActionsOrRefusedByAFilterAreReportedOnce) {
    RootContext::GetContainer().Resolve<ReflectionCollector>()->InstallTypeFilter(
        [](const Type& type) { return &type != &TypeOf<Turnable>(); });
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Manager().FindAction(TypeOf<Binder>(), "Bind"), nullptr);
        // With Turnable refused by the filter, only Stop is left. The second round of the loop
        // must add no further messages.
        EXPECT_EQ(Manager().GetActionsForType(TypeOf<Table>()).size(), 1u);
    }
    EXPECT_EQ(log.Take("no situable handlers found"), 1);
    EXPECT_EQ(log.Take("actions scanning not allowed"), 1);
    EXPECT_EQ(log.Take("Can not find action [Turn] in parent class/interface"), 1);
}

TEST_F(Actions, ExtensionsAreBuiltWithTheManagerAndMayUseItAtOnce) {
    // Registered before the manager is first resolved, since the extensions are built along with
    // it. The second call below shows that this happens once.
    RootContext::GetContainer().RegisterType<ActionsManagerExtension, Binder>("binder");
    Manager();
    Manager();
    EXPECT_EQ(TakeCalls(), "Stop");
}

}  // namespace
}  // namespace Halvane
