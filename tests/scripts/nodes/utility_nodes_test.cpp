/*
 * Checks the small helper nodes, mostly by calling them directly and comparing what they return.
 * The updater is the exception: it needs a graph inside a host component, driven by signals and
 * engine frames. The shadow test draws real frames and judges by the colour of one pixel. Some
 * nodes change state that belongs to the whole engine or process, such as the density and the
 * cursor, so the tests also look at how long that lasts.
 */
#include "scripts/nodes/utility_nodes.h"

#include "engine/device/screen.h"
#include "engine/graph_runtime/graph_host.h"
#include "engine/graph_runtime/standard_nodes.h"
#include "engine/render/cursor.h"
#include "support/drawing_fixture.h"
#include "support/graph_fixture.h"

namespace Zarn {
namespace {

/// Counts the frames between the signal "begin" and the next other one.
struct Stopwatch final : Graph {
    Stopwatch() {
        Nodes({&updater});
        owner.On(&SignalReceiver::OnReceiveSignal,
                 [this](const std::string& name) { name == "begin" ? updater.Begin() : updater.End(); });
        updater.OnUpdate.Subscribe(this, [this] { ++frames; });
    }

    NodraAct_Updater updater;
    int frames = 0;
};

struct StopwatchHost final : HostOf<Stopwatch> {};

using UtilityNodesTest = GraphTest;

TEST_F(UtilityNodesTest, NumbersAreFormattedSwappedAndScaled) {
    const NodraAct_FloatToTime toTime;
    // Minutes, seconds and hundredths: 75.5 is 1 minute, 15 seconds and 50 hundredths. The sign is
    // kept even when the minutes are 0, and minutes run past 59 instead of turning into hours.
    EXPECT_EQ(toTime.In(75.5f), "1:15:50");
    EXPECT_EQ(toTime.In(-5.25f), "-0:05:25");
    EXPECT_EQ(toTime.In(3600, "{0} min {1}"), "60 min 00");
    EXPECT_EQ(toTime.In(NAN), toTime.In(INFINITY));

    float first = 1, second = 2;
    NodraAct_FloatSwap().In(first, second);
    EXPECT_EQ(Vec2(first, second), Vec2(2, 1));

    const float dpi = Screen::ReportedDpi();
    Screen::SetDpi(450);
    EXPECT_FLOAT_EQ(NodraAct_GetDPIMult().Calc(3, false), 2);
    EXPECT_FLOAT_EQ(NodraAct_GetDPIMult().Calc(1, true), 1.5f);
    // A device that tells nothing is taken to be at the reference density, whatever the screen assumes.
    Screen::SetDpi(0);
    EXPECT_FLOAT_EQ(NodraAct_GetDPIMult().Calc(1, false), 1);
    EXPECT_FLOAT_EQ(NodraAct_GetDPIMult().Calc(1, true), 1);
    EXPECT_GT(Screen::Dpi(), 0);
    // Puts back the reported density, which is set through static calls and could otherwise reach
    // later tests. The checks above are EXPECTs, so this line runs even when one of them fails.
    Screen::SetDpi(dpi);
}

TEST_F(UtilityNodesTest, ClonesCanBeAttachedByName) {
    LoadObjects(R"([{"name": "Template", "active": false}, {"name": "Holder"}])");
    auto& clone = Attached<NodraAct_Instantinate>();
    // The operands run from left to right, so `Out()` is asked after the failed attempt.
    EXPECT_FALSE(clone.Instantinate(nullptr, true) || clone.Out());
    EXPECT_EQ(log.Take("no template specified"), 1);
    const Ref<SceneObject> instance = clone.Instantinate(ObjectAt("Template"), true);
    EXPECT_TRUE(clone.Out() && instance->ActiveSelf());

    NodraAct_GetAttachmentFromStagent get;
    EXPECT_FALSE(get.GetStagent(ObjectAt("Holder"), "clone"));
    EXPECT_EQ(log.Take("StagentsAttachements not present in Holder"), 1);
    NodraAct_AddAttachmentToStagent().AddStagent(ObjectAt("Holder"), "clone", instance);
    EXPECT_EQ(get.GetStagent(ObjectAt("Holder"), "clone"), instance);
}

TEST_F(UtilityNodesTest, AnUpdaterRunsOnceAFrameFromBeginToEndWhileItsHostIsEnabled) {
    auto& host = SceneObject::Create("Stopwatch").AddComponent<StopwatchHost>();
    Step();
    const struct {
        const char* signal;
        bool enabled;
        int frames;
    } steps[] = {{"begin", true, 3}, {"begin", false, 3}, {"begin", true, 6}, {"end", true, 6}};
    for (const auto& step : steps) {
        SignalReceiver::Send(host.Object(), step.signal);
        host.SetEnabled(step.enabled);
        Step(3);
        EXPECT_EQ(host.Get<&Stopwatch::frames>(), step.frames);
    }
}

TEST_F(UtilityNodesTest, ACursorImageLastsUntilTheRunEnds) {
    const auto image = LoadAsset<Texture>("art/icons/share.png");
    NodraAct_SetCursor().In(image, {3, 4});
    // Replacing the scenes must leave the cursor alone; a new engine starts without the image.
    LoadObjects("[]");
    EXPECT_EQ(Cursor::Current().image, image);
    EXPECT_EQ(Cursor::Current().hotSpot, Vec2(3, 4));
    Restart();
    EXPECT_FALSE(Cursor::Current().image);
}

using ShadowNodeTest = DrawingTest;

TEST_F(ShadowNodeTest, AShadowBeyondTheDistanceIsNotDrawn) {
    LoadObjects(R"([{"name": "Eye", "position": [0, 5, 0], "rotation": [90, 0, 0], "components": {
            "Camera": {"orthographic": true, "orthographicSize": 1, "backgroundColor": "#FFFFFF"}}},
        {"name": "Cube", "scale": [0.8, 0.8, 0.8], "components": {"MeshRenderer": {"mesh": "cube", "materials": [null]}}},
        {"components": {"GroundShadow": {"casters": "Cube"}}}])");
    // The camera hangs 5 above the origin, between the distances 4 and 7; a distance of 0 turns
    // the shadow off. The background is white, so a red value below 0.9 at this pixel means that
    // something dark was drawn.
    for (const auto& [distance, drawn] : {std::pair{4.0f, false}, {7.0f, true}, {0.0f, false}}) {
        NodraAct_QualitySettingsSetShadowDistance().In(distance);
        EXPECT_EQ(Draw().Pixel(22, 32).r < 0.9f, drawn) << distance;
    }
}

}  // namespace
}  // namespace Zarn
