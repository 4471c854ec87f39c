/*
 * Checks that the cost of loading, ticking and clearing a scene grows about in line with its
 * number of objects. It compares the processor time for 10,000 objects with that for 1,000, all of
 * them spinners with one arm each.
 */
#include "engine/core/clock.h"
#include "support/engine_fixture.h"
#include "support/figure.h"

namespace Tovra::Bench {
namespace {

/// Does in small what the product's behaviours do: refers, subscribes, waits and moves.
class Spinner final : public Behaviour {
public:
    static void Describe(Class<Spinner>& c) {
        c.Field<&Spinner::arm>("arm");
        c.Field<&Spinner::leader>("leader");
    }

    Event<> turned;

private:
    void OnEnable() override {
        // In spinner.tovra each leader is Spinner0, so one turn of that object calls Follow on
        // every enabled spinner.
        leader->turned.Subscribe(this, &Spinner::Follow);
        StartRoutine(Announce());
    }
    void OnDisable() override { leader->turned.Unsubscribe(this); }
    void OnUpdate() override { Object().SetLocalRotation(AngleAxis(float(Time::Now()), Axes::Up)); }

    Routine Announce() {
        for (;;) {
            co_await Seconds{0.05f};
            turned.Raise();
        }
    }
    void Follow() { arm->SetPosition(leader->Object().Position()); }

    Ref<SceneObject> arm;
    Ref<Spinner> leader;
};

class SceneScaling : public EngineTest {
protected:
    SceneScaling() {
        RegisterClasses<Spinner>();
        content->Add("spinner.tovra", R"({"components": {"Spinner": {"arm": "Arm", "leader": "/Spinner0"}},
                                          "children": [{"name": "Arm", "position": [1, 0, 0]}]})");
    }

    double LoadAndTick(int objects) {
        Value::Array spinners;
        // A spinner brings its arm as a child, so 10,000 objects need 5,000 entries.
        for (int i = 0; i < objects / 2; ++i)
            spinners.push_back(
                Value::Object{{"name", Format("Spinner{0}", i)}, {"template", "spinner.tovra"}});
        content->Add("spinners.tovra", Value(Value::Object{{"children", std::move(spinners)}}).ToJson());
        return CpuSeconds([&] {
            Scenes::Load({content, "spinners.tovra"});
            Step(30);
            // Clearing the scene is timed as well, and forgetting the assets makes the next try
            // load them again.
            LoadObjects("[]");
            content->ForgetAssets();
        });
    }
};

TEST_F(SceneScaling, GrowsWithTheObjects) {
    // Linear growth gives about 10 and quadratic growth about 100, so 12 leaves room for noise
    // alone.
    Compare(
        "loading and ticking a scene of 10 times the objects", 12, 15, [&] { return LoadAndTick(10'000); },
        [&] { return LoadAndTick(1'000); });
}

}  // namespace
}  // namespace Tovra::Bench
