/*
 * Runs the container inside a live engine: modules register services, scene behaviours are
 * injected, and the update manager runs callbacks and routines on each tick. Ledger is one shared
 * object, so its entries show in what order things happened. Host starts from ClerkModule, which
 * brings in LedgerModule through its dependence.
 */
#include "engine/scene/scene_event.h"
#include "framework/di/pimo_behaviour_inject.h"
#include "support/framework_fixture.h"

namespace Halvane {
namespace {

using testing::ElementsAre;

struct Ledger : virtual Entity {
    void Write(const char* entry) { entries.push_back(entry); }
    std::vector<std::string> entries;
};
// No module registers this type, so injecting it fails.
struct Missing : virtual Entity {};

struct Clerk : virtual Entity {
    static void Describe(Class<Clerk>& c) { c.Inject<&Clerk::ledger>("ledger"); }
    std::shared_ptr<Ledger> ledger;
};

struct LedgerModule : Module {
    void RegisterTypes(Container& container) override { container.RegisterType<Ledger>(Singleton()); }
};

struct ClerkModule : Module {
    // Clerk can't be registered before the Ledger it needs, so LedgerModule has to run first,
    // wherever it stands in the list of modules.
    static void Describe(Class<ClerkModule>& c) { DependsOn<LedgerModule>(c); }
    void RegisterTypes(Container& container) override { container.RegisterType<Clerk>(); }
};

// This module needs the Ledger too but names no dependence, so it fails when it comes first.
struct BrokenModule : Module {
    void RegisterTypes(Container& container) override { container.RegisterType<Clerk>("too soon"); }
};

/// Each time it is struck it leaves a copy of itself, and dies inside its own event and routine.
class Phoenix final : public PimoBehaviourInject {
public:
    static void Describe(Class<Phoenix>& c) {
        c.Inject<&Phoenix::ledger>("ledger");
        c.Inject<&Phoenix::nest>("nest", "#rootGO");
        c.Field<&Phoenix::lives>("lives");
        c.Field<&Phoenix::struck>("struck");
        c.Method<&Phoenix::Burn>("Burn");
    }

private:
    void OnStart() override { StartRoutine(Live()); }

    // The event calls Burn, which destroys the object while this routine is inside Raise. The
    // routine must then not be resumed: the entry after NextFrame would break the test.
    Routine Live() {
        co_await Seconds{0.1};
        struck.Raise();
        co_await NextFrame{};
        ledger->Write("outlived its object");
    }

    void Burn() {
        ledger->Write("burnt");
        // The count drops before the copy is made, so the copy carries the lower one. With 3 lives
        // the birds hold 3, 2 and 1, the last leaves no copy, and "burnt" is written three times.
        if (--lives > 0) nest->Clone();
        nest->Destroy();
    }

    std::shared_ptr<Ledger> ledger;
    Ref<SceneObject> nest;
    int lives = 1;
    SceneEvent<> struck;
};

struct Needy : InactiveInitializer {
    static void Describe(Class<Needy>& c) { c.Inject<&Needy::missing>("missing"); }
    std::shared_ptr<Missing> missing;
};

// The pointer is passed by value, so the suspended routine keeps the ledger alive. The texts are
// not copied and must outlive it, as literals do.
Routine Write(std::shared_ptr<Ledger> ledger, const char* first, const char* later) {
    ledger->Write(first);
    co_await Seconds{1};
    ledger->Write(later);
}

using Host = FrameworkTest<ClerkModule>;

TEST_F(Host, SceneBehavioursAreInjectedTickedClonedAndDestroyedFromInside) {
    RegisterClasses<Phoenix>();
    LoadObjects(
        R"([{"name": "bird", "components": {"Phoenix": {"lives": 3, "struck": {"target": ".", "method": "Burn"}}}}])");
    StepSeconds(1);
    EXPECT_THAT(Resolve<Ledger>()->entries, ElementsAre("burnt", "burnt", "burnt"));
    EXPECT_EQ(Scenes::Find("bird"), nullptr);

    const Ref<Ledger> old = Resolve<Ledger>();
    Restart();
    // The singleton went with the old container, and the new container starts an empty ledger.
    EXPECT_FALSE(old);
    EXPECT_TRUE(Resolve<Ledger>()->entries.empty());
}

TEST_F(Host, AFailedInjectionIsLoggedOnce) {
    SceneObject::Create("a").AddComponent<Needy>().OnInit();
    EXPECT_EQ(log.Take("Inject in pimobehavior 'Needy' exception: InjectException"), 1);
    EXPECT_FALSE(ComponentAt<Needy>("a").IsLive());
}

TEST_F(Host, AFailingModuleIsSkippedAndReportedOffPhones) {
    // ClerkModule is listed before LedgerModule and still works because of its dependence.
    // BrokenModule stays in the count of three after failing, but only the desktop logs an error.
    TovraContainer::UseModules({&TypeOf<BrokenModule>(), &TypeOf<ClerkModule>(), &TypeOf<LedgerModule>()});
    for (const auto& [platform, errors] : {std::pair(PlatformKind::Desktop, 1), {PlatformKind::Android, 0}}) {
        device.platform = platform;
        Restart();
        EXPECT_EQ(log.Take("Module BrokenModule registration fail"), errors);
        EXPECT_EQ(RootContext::GetContainer().Modules().size(), 3u);
        EXPECT_NE(Resolve<Clerk>(), nullptr);
    }
}

TEST_F(Host, ATickStartsRoutinesThenRunsCallbacksWhateverTheyDo) {
    const auto updates = Resolve<UpdateManager>();
    const auto ledger = Resolve<Ledger>();
    const Delegate<void()> moved(ledger.get(), [&] { ledger->Write("moved"); });
    const Delegate<void()> removed(ledger.get(), [&] { ledger->Write("removed"); });
    updates->UpdateAdd(moved);
    // The callback removes a later one during the same tick, so "removed" is not written even
    // once. It throws on both ticks, and the rest of the tick goes on.
    updates->UpdateAdd({ledger.get(), [&] {
                            updates->UpdateRemove(removed);
                            throw Exception("from a callback");
                        }});
    updates->UpdateAdd(removed);
    // The owner is destroyed at the end of this statement. The callback is never run, and it is
    // reported on the first tick only, so it is dropped then.
    updates->UpdateAdd({std::make_unique<Clerk>().get(), [] { FAIL(); }});
    // Adding it again doesn't make it run twice: two ticks give two entries.
    updates->UpdateAdd(moved);
    updates->CoroutineStart(Write(ledger, "routine", ""));
    Step(2);
    EXPECT_THAT(ledger->entries, ElementsAre("routine", "moved", "moved"));
    EXPECT_EQ(log.Take("from a callback"), 2);
    EXPECT_EQ(log.Take("Object of type Halvane.Clerk(method 'Update') don't removed from delegate"), 1);
}

TEST_F(Host, OnlyImmediateRoutinesOutliveTheScene) {
    ObjectAt("RootContext").Destroy();
    LoadObjects(R"([{"name": "root", "components": {"RootContext": {}}}])");
    const auto ledger = Resolve<Ledger>();
    Resolve<UpdateManager>()->CoroutineStart(Write(ledger, "buffered", "buffered went on"));
    // This routine runs up to its first wait at once, so "now" comes before "buffered", which was
    // started earlier but waits for its turn. After the scene changes only this one goes on.
    Resolve<UpdateManager>()->StartCoroutineImmediate(Write(ledger, "now", "now went on"));
    LoadObjects("[]");
    StepSeconds(2);
    EXPECT_THAT(ledger->entries, ElementsAre("now", "buffered", "now went on"));
}

TEST_F(Host, ApplicationEventsReachServicesWhileTheContainerIsWhole) {
    std::vector<std::string> heard;
    const auto events = Resolve<ApplicationEvents>();
    events->ApplicationPauseHandlerRegister(
        {events.get(), [&](bool paused) { heard.push_back(Format("pause {0}", paused)); }});
    // The handler resolves a Clerk while the engine is being destroyed. An empty entry instead of
    // "quit" would mean that the container went first.
    events->ApplicationQuitHandlerRegister(
        {events.get(), [&] { heard.push_back(Resolve<Clerk>() ? "quit" : ""); }});
    engine->SetPaused(true);
    engine.reset();
    EXPECT_THAT(heard, ElementsAre("pause True", "quit"));
}

}  // namespace
}  // namespace Halvane
