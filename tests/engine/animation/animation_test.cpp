/*
 * Plays short clips on a loaded model one frame at a time, then compares the events heard and the
 * pose reached with exact expectations. Event methods and state callbacks append letters to one
 * shared string, so a single comparison checks which callbacks ran, how often and in what order.
 * The fixture builds the model afresh for its tests, while the last two tests feed bad keys to a
 * clip and sample a curve without any scene.
 */
#include "engine/animation/animation.h"

#include "engine/animation/animator.h"
#include "engine/animation/curve.h"
#include "engine/core/exception.h"
#include "support/engine_fixture.h"

namespace Tovra {
namespace {

using testing::ElementsAre;

// Shared by the listeners and the tests, and outlives each fixture, so it has to be cleared before
// a new sequence is expected.
std::string heard;

struct ClipListener : Behaviour {
    static void Describe(Class<ClipListener>& c) {
        c.Method<&ClipListener::Note>("Note");
        c.Method<&ClipListener::Chain>("Chain");
    }
    void Note(const std::string& text) { heard += text; }
    // Runs from inside an event, so the player has to cope with its current clip being replaced
    // while it is still firing events.
    void Chain(const std::string& clip) { Object().GetComponent<Animation>()->Play(clip); }
};

struct StateListener : AnimatorStateBehaviour {
    void OnStateEnter() override { heard += "<"; }
    void OnStateExit() override { heard += ">"; }
};

class AnimationTest : public EngineTest {
protected:
    AnimationTest() {
        RegisterClasses<ClipListener, StateListener>();
        heard.clear();
        // Both clips last one second. The events are listed out of order, one lies at 9, far past
        // the end of its clip, and one track names an object that does not exist; the tests expect
        // playback to work regardless.
        LoadObjects(R"([{"name": "Model", "children": [{"name": "Bolt"}], "components": {
            "ClipListener": {},
            "Animator": {"states": [{"clip": "Turn", "behaviours": ["StateListener"]}]},
            "Animation": {
                "clips": [
                    {"name": "Slide", "tracks": [
                        {"path": "Bolt", "times": [0, 1], "values": [[0, 0, 0, 0], [6, 0, 0, 0]]},
                        {"path": "Missing", "times": [0], "values": [[1, 1, 1, 0]]}]},
                    {"name": "Turn", "tracks": [{"path": "Bolt", "property": "Rotation", "times": [0, 1],
                                                 "values": [[0, 0, 0, 1], [0, -0.707107, 0, -0.707107]]}]}],
                "events": [{"clip": "Slide", "time": 9, "method": "Note", "parameter": "d"},
                           {"clip": "Slide", "time": 0, "method": "Note", "parameter": "a"},
                           {"clip": "Slide", "frame": 15, "method": "Note", "parameter": "b"},
                           {"clip": "Slide", "time": 0.51, "method": "Note", "parameter": "c"}]}}}])");
    }

    Animation& Player() { return ComponentAt<Animation>("Model"); }
    float BoltX() { return ObjectAt("Bolt").LocalPosition().x; }
};

TEST_F(AnimationTest, EachEventFiresOnceAndTheEndIsExactAtAnySpeed) {
    // The slowest speed needs 60 / 0.02 = 3000 frames, which fits under the cap of 4000. The
    // fastest crosses the whole clip in one step and must still fire all four events, in reverse
    // order when the speed is negative.
    for (const float speed : {0.02f, 1.0f, 7.3f, 30.0f, 5000.0f, -0.5f, -30.0f, -5000.0f}) {
        SCOPED_TRACE(speed);
        heard.clear();
        Player().Current()->SetSpeed(speed);
        Player().Play();
        int frames = 0;
        for (; Player().IsPlaying() && frames < 4000; ++frames) Step();
        EXPECT_NEAR(frames, 60 / std::abs(speed), 1.01);
        EXPECT_EQ(heard, speed > 0 ? "abcd" : "dcba");
        EXPECT_EQ(BoltX(), speed > 0 ? 6 : 0);
    }
}

TEST_F(AnimationTest, LoopsFireTheirEventsInEveryLap) {
    Player().loop = true;
    // One step of 1/60 s at this speed covers 2.25 laps: two full sets of events, then only the
    // one at 0, with the bolt a quarter of the way to 6.
    Player().Current()->SetSpeed(60 * 2.25f);
    Player().Play();
    Step();
    EXPECT_EQ(heard, "abcdabcda");
    EXPECT_NEAR(BoltX(), 1.5, 1e-3);
}

TEST_F(AnimationTest, PlaysOnFromASetTimeAndHoldsWhilePaused) {
    Player().Find("Slide")->SetNormalizedTime(0.75f);
    Player().Play("Slide");
    Time::SetScale(0);
    Step(30);
    EXPECT_EQ(BoltX(), 4.5f);
    Time::SetScale(1);
    // Half a second is more than the quarter left to play, so the end is reached. Only "d" sounds,
    // because starting at 0.75 must not fire the events already behind.
    Step(30);
    EXPECT_EQ(heard, "d");
    EXPECT_FALSE(Player().Play("Unknown"));
}

TEST_F(AnimationTest, AnEventMayStartAnotherClipWhoseStateIsEnteredAndLeft) {
    Player().Find("Slide")->AddEvent({0.25f, "Chain", "Turn"});
    Player().Play();
    // Sixteen frames take Slide just past 0.25, where Turn starts, and thirty more bring Turn to
    // its middle. Its last key is a quarter turn with all signs flipped, so blending without
    // choosing the nearer sign would give 135 degrees instead of 45.
    Step(16 + 30);
    EXPECT_EQ(heard, "a<");
    EXPECT_NEAR(Angle(ObjectAt("Bolt").Forward(), Axes::Forward), 45, 2) << "by the shorter arc";
    Step(40);
    EXPECT_EQ(heard, "a<>");
    EXPECT_EQ(Player().Find("Slide")->Time(), 0);
}

TEST_F(AnimationTest, ACloneMovesItsOwnObjectsAndKeepsLaterEventsToItself) {
    SceneObject& clone = ObjectAt("Model").Clone();
    // Added to the original after cloning, so an "x" in the result would mean that the two share
    // their event list.
    Player().Find("Slide")->AddEvent({0, "Note", "x"});
    clone.GetComponent<Animation>()->Play();
    Step(70);
    EXPECT_EQ(heard, "abcd");
    EXPECT_EQ(clone.Find("Bolt")->LocalPosition().x, 6);
    EXPECT_EQ(BoltX(), 0);
}

TEST_F(AnimationTest, AnEventWithoutReceiverIsReported) {
    Player().Find("Slide")->AddEvent({0, "Misspelt"});
    Player().Play();
    Step();
    EXPECT_EQ(log.Take("[Misspelt] has no receiver"), 1);
}

TEST(AnimationClip, RefusesDamagedKeys) {
    const Vec4 key{0};
    // In order: no keys at all, fewer values than times, times that run backwards, an endless
    // time, and a value that is not a number.
    for (const AnimationTrack& track : {AnimationTrack{},
                                        {.times = {0, 1}, .values = {key}},
                                        {.times = {1, 0}, .values = {key, key}},
                                        {.times = {0, INFINITY}, .values = {key, key}},
                                        {.times = {0}, .values = {Vec4(NAN)}}}) {
        EXPECT_THROW(AnimationClip("Bad", {track}), FormatException);
    }
}

TEST(Curve, IsSmoothBetweenItsKeysAndLevelBeyondThem) {
    // The keys are given unsorted on purpose.
    const Curve curve({{90, 0}, {-90, 1}, {0, 1}});
    EXPECT_THAT(
        (std::array{curve.Evaluate(-200), curve.Evaluate(-45), curve.Evaluate(45), curve.Evaluate(200)}),
        ElementsAre(1, 1, 0.5f, 0));
    // A straight line would give 0.9 here, so this bound tells a smooth curve from a linear one.
    EXPECT_GT(curve.Evaluate(9), 0.95f);
}

}  // namespace
}  // namespace Tovra
