/*
 * Records the callbacks of behaviours as text and compares the order in which they come. Witness
 * writes its notes into the shared list calls, and TakeCalls returns that list and empties it, so
 * each check sees what happened since the one before. On this rest the tests of creation and
 * destruction, cloning, messages, parenting, routines, loading and restarting. Timings count
 * frames of a sixtieth of a second.
 */
#include "engine/core/run_local.h"
#include "engine/scene/scene_event.h"
#include "support/engine_fixture.h"

namespace Tovra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> calls;
std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

// Notes its life cycle under the name its object has at that moment, so renaming an object changes
// its later notes. Describe gives the fields and the method the names by which scenes, events and
// messages refer to them.
class Witness : public Behaviour {
public:
    static void Describe(Class<Witness>& c) {
        c.Field<&Witness::partner>("partner");
        c.Field<&Witness::poked>("poked");
        c.Method<&Witness::Hear>("Hear");
    }

    void Hear(float value) { Note(Format("heard {0}", value)); }
    void Note(const std::string& what) { calls.push_back(Object().Name() + " " + what); }

    Ref<Witness> partner;
    SceneEvent<float> poked;
    // Runs after the note of OnEnable, so the note is there even if this throws.
    std::function<void()> onEnable = [] {};

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override {
        Note("enable");
        onEnable();
    }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

// The order of -1 puts its creation and enabling ahead of a plain Witness, even one that stands
// earlier in the scene.
struct EarlyWitness : Witness {
    static void Describe(Class<EarlyWitness>& c) { c.Attribute(CreationOrder{-1}); }
};

class LifeCycle : public EngineTest {
protected:
    LifeCycle() {
        RegisterClasses<Witness, EarlyWitness>();
        // The list outlives a single test, so notes left by the previous one are dropped here.
        calls.clear();
    }

    static Witness& Make(const char* name) { return SceneObject::Create(name).AddComponent<Witness>(); }
};

TEST_F(LifeCycle, CreatesAllBeforeEnablingAnyAndStartsBeforeTheFirstUpdate) {
    // The disabled behaviour is created but not enabled, and the one on an inactive object is not
    // even created.
    LoadObjects(R"([{"name": "a", "components": {"Witness": {}}},
                    {"name": "off", "components": {"Witness": {"enabled": false}}},
                    {"name": "hidden", "active": false, "components": {"Witness": {}}},
                    {"name": "early", "components": {"EarlyWitness": {}}}])");
    EXPECT_THAT(TakeCalls(),
                ElementsAre("early create", "a create", "off create", "early enable", "a enable"));
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("early start", "a start"));
    // Loading another scene disables everything before it destroys anything, in scene order this
    // time. The behaviour that was never enabled gets no disable.
    LoadObjects("[]");
    EXPECT_THAT(TakeCalls(),
                ElementsAre("a disable", "early disable", "a destroy", "off destroy", "early destroy"));
}

TEST_F(LifeCycle, DestructionWaitsForTheFrameEndAndEmptiesReferences) {
    const Ref<Witness> witness = Make("a");
    const Ref<SceneObject> child = SceneObject::Create("child", &witness->Object());
    // Child and behaviour are already going down with their object, and destroying them once more
    // must do no harm. Until the frame ends the reference stays valid.
    witness->Object().Destroy();
    child->Destroy();
    witness->Destroy();
    EXPECT_TRUE(witness);
    Step();
    // New objects may take over the freed places, and the old references must not lead to them.
    Make("takes the freed slots").Id();
    EXPECT_FALSE(witness);
    EXPECT_FALSE(child);
    EXPECT_THROW(witness->Note("gone"), NullReferenceException);
}

TEST_F(LifeCycle, SurvivesCallbacksThatThrowOrUndoTheActivation) {
    Witness& witness = Make("a");
    witness.Object().SetActive(false);
    TakeCalls();
    // Switches its own object off in the middle of being activated, and then throws. The expected
    // notes show a matching disable and no start, and the exception ends up in the log once
    // instead of reaching the caller.
    witness.onEnable = [&] {
        witness.Object().SetActive(false);
        throw Exception("from a callback");
    };
    witness.Object().SetActive(true);
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("a enable", "a disable"));
    EXPECT_EQ(log.Take("from a callback"), 1);
}

TEST_F(LifeCycle, ClonesLeadInnerReferencesAndBoundCallsIntoTheCopy) {
    LoadObjects(R"([{"name": "outside", "components": {"Witness": {}}},
                    {"name": "model", "active": false, "position": [1, 2, 3],
                     "components": {"Witness": {"partner": "inner", "poked": [
                         {"target": "inner", "method": "Hear"},
                         {"target": "outside", "method": "Hear", "argument": 7},
                         {"target": ".", "method": "SetActive", "argument": false}]}},
                     "children": [{"name": "inner", "components": {"Witness": {"partner": "outside"}}}]}])");
    // The original is inactive, so the copy is too, and can be renamed before its callbacks begin.
    SceneObject& copy = ObjectAt("model").Clone();
    copy.Child(0).SetName("copy");
    copy.SetActive(true);
    Witness& witness = *copy.GetComponent<Witness>();
    EXPECT_EQ(copy.Position(), Vec3(1, 2, 3));
    // References within the copied tree lead to the copy's own child, those to the outside still
    // to the same object.
    EXPECT_EQ(&witness.partner->Object(), &copy.Child(0));
    EXPECT_EQ(&witness.partner->partner->Object(), &ObjectAt("outside"));

    TakeCalls();
    // The first call passes on the raised value and the second its bound argument. The third
    // switches off the copy, whose root is still named "model"; the original was inactive all
    // along and has nothing to disable.
    witness.poked.Raise(0.5f);
    EXPECT_THAT(TakeCalls(),
                ElementsAre("copy heard 0.5", "outside heard 7", "model disable", "copy disable"));
}

TEST_F(LifeCycle, MessagesReachActiveObjectsBelow) {
    LoadObjects(R"([{"name": "a", "components": {"Witness": {}}, "children": [
                        {"name": "b", "components": {"EarlyWitness": {}}},
                        {"name": "c", "active": false, "components": {"Witness": {}}}]}])");
    TakeCalls();
    // The result is the number of receivers: the inactive child is left out. An argument that does
    // not convert to the parameter reaches nobody.
    EXPECT_EQ(ObjectAt("a").BroadcastMessage("Hear", {2}), 2);
    EXPECT_EQ(ObjectAt("a").SendMessage("Hear", {"not a number"}), 0);
    EXPECT_THAT(TakeCalls(), ElementsAre("a heard 2", "b heard 2"));
}

TEST_F(LifeCycle, ReparentingKeepsTheWorldPoseAndRefusesCircles) {
    SceneObject& parent = SceneObject::Create("parent");
    SceneObject& child = SceneObject::Create("child");
    parent.SetLocalRotation(FromEuler({0, 90, 0}));
    parent.SetLocalScale(Vec3(2));
    child.SetPosition({4, 0, 0});
    child.SetParent(&parent);
    // The parent's z axis points along world x and is twice as long, so 4 units along x are 2
    // along its z.
    EXPECT_LT(glm::distance(child.LocalPosition(), {0, 0, 2}), 1e-5);
    EXPECT_LT(glm::distance(child.WorldScale(), Vec3(1)), 1e-5);
    parent.SetPosition({0, 1, 0});
    EXPECT_LT(glm::distance(child.Position(), {4, 1, 0}), 1e-5);
    EXPECT_THROW(parent.SetParent(&child), InvalidOperationException);
}

Routine Count(Witness* witness) {
    witness->Note("1");
    co_await NextFrame{};
    witness->Note("2");
    co_await Seconds{1};
    witness->Note("3");
    co_await RealSeconds{1};
    witness->Note("4");
}

TEST_F(LifeCycle, RoutinesWaitForFramesScaledTimeAndRealTime) {
    Witness& witness = Make("a");
    Step();
    TakeCalls();
    // Runs up to the first wait at once, without a frame.
    witness.StartRoutine(Count(&witness));
    EXPECT_THAT(TakeCalls(), ElementsAre("a 1"));
    Time::SetScale(0.5f);
    // The first frame ends the NextFrame wait. The other 119 at half speed make 119/120 of a
    // second, one frame short of the scaled wait.
    Step(120);
    EXPECT_THAT(TakeCalls(), ElementsAre("a 2"));
    Step();
    // With the scale at 0 only real time goes on: 59 frames are not enough, the sixtieth is.
    Time::SetScale(0);
    Step(59);
    EXPECT_THAT(TakeCalls(), ElementsAre("a 3"));
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("a 4"));
}

// The wait after the action matters: an ending from inside takes effect while this routine still
// has a step to go.
Routine Do(std::function<void()> action) {
    co_await NextFrame{};
    action();
    co_await NextFrame{};
}

Routine Around(Routine inner) {
    // Lives in the routine's frame across the wait, so ending the routine there has to release it.
    const auto held = std::make_unique<int>();
    co_await inner;
    calls.push_back("went on");
}

TEST_F(LifeCycle, ARoutineCanEndItselfFromInsideAnInnerOne) {
    const std::function<void(Witness&)> endings[] = {
        [](Witness& witness) { witness.Object().Destroy(); },
        [](Witness& witness) { witness.Object().SetActive(false); },
        [](Witness& witness) { witness.StopAllRoutines(); },
        [](Witness&) { throw Exception("from a routine"); },
    };
    for (const auto& ending : endings) {
        Witness& witness = Make("a");
        // The ending runs in the inner routine while the outer one waits for it, and the outer
        // must not carry on afterwards.
        const RoutineHandle handle = witness.StartRoutine(Around(Do([&] { ending(witness); })));
        Step(3);
        EXPECT_FALSE(handle.IsRunning());
        EXPECT_THAT(TakeCalls(), testing::Not(testing::Contains("went on")));
    }
    EXPECT_EQ(log.Take("from a routine"), 1);

    // The counterpart: with an action that ends nothing, the outer routine does go on.
    Make("b").StartRoutine(Around(Do([] {})));
    Step(2);
    EXPECT_THAT(TakeCalls(), testing::Contains("went on"));
}

/// Notes each pass of the frame, and starts a routine in the one it is told.
class Clockwork final : public Behaviour {
public:
    std::string startIn;

private:
    void OnUpdate() override { Pass("update"); }
    void OnLateUpdate() override { Pass("late update"); }
    void OnGui() override { Pass("gui"); }

    void Pass(const std::string& name) {
        calls.push_back(name);
        if (name != startIn) return;
        // Cleared before starting, so later frames do not start another routine.
        startIn.clear();
        StartRoutine(Steps());
    }

    Routine Steps() {
        co_await EndOfFrame{};
        calls.push_back("end of frame");
        co_await NextFrame{};
        calls.push_back("next frame");
    }
};

TEST_F(LifeCycle, RoutinesKeepTheirMomentsAndBehavioursTheirPassesWhereverTheyStart) {
    RegisterClasses<Clockwork>();
    Make("quiet");
    Clockwork& clockwork = SceneObject::Create("clockwork").AddComponent<Clockwork>();
    Step();
    // Whichever pass starts the routine, it goes on after the gui of the same frame, and then
    // between the update and late update of the next.
    for (const char* pass : {"update", "late update", "gui"}) {
        TakeCalls();
        clockwork.startIn = pass;
        Step(2);
        EXPECT_THAT(TakeCalls(), ElementsAre("update", "late update", "gui", "end of frame", "update",
                                             "next frame", "late update", "gui"))
            << pass;
    }

    // After being switched off and on again, each pass must come exactly once, neither lost nor
    // doubled.
    clockwork.SetEnabled(false);
    Step();
    clockwork.SetEnabled(true);
    TakeCalls();
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("update", "late update", "gui"));
}

TEST_F(LifeCycle, OnlyKeptObjectsSurviveALoadAndNothingSurvivesARestart) {
    static RunLocal<int> counter{5};
    const Ref<Witness> kept = Make("kept"), dropped = Make("dropped");
    kept->Object().KeepAcrossLoads();
    // The mark protects against loading a scene, but not against Restart further down.
    LoadObjects("[]");
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);

    // Leaves the counter at 6 and time standing still, so the checks below prove that Restart puts
    // back the initial 5 and a scale of 1.
    ++*counter;
    Time::SetScale(0);
    Restart();
    EXPECT_FALSE(kept);
    EXPECT_EQ(*counter, 5);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(Scenes::TopObjects(), IsEmpty());
}

}  // namespace
}  // namespace Tovra
