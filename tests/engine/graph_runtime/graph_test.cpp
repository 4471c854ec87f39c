/*
 * Checks how a graph's handlers are attached to scene objects and taken off again as its host
 * starts, is disabled, changes a variable or is destroyed. Handlers write to one global list:
 * plain names come through the Source variable, names with "own" through the host's own object.
 * Raising the global event drives the listening node, which makes the graph send a signal to
 * Source and thereby read that variable. The last test polls a delay node by itself, without a
 * graph.
 */
#include "engine/graph_runtime/graph_host.h"
#include "engine/graph_runtime/standard_nodes.h"
#include "support/engine_fixture.h"

namespace Tovra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Global, because the graph's handlers capture nothing. The fixture clears it, or one test would
// see what another heard.
std::vector<std::string> heard;
Event<> outside;

struct ListeningNode final : GraphNode {
    // The node subscribes only once it is given its parent, and with itself as owner, so the
    // subscription can end with the node.
    void SetParent(SceneObject&) override {
        outside.Subscribe(this, [this] { reported.Raise(); });
    }

    Event<> reported;
};

struct ProbeGraph : Graph {
    ProbeGraph() {
        Nodes({&listener, &delay});
        Source.On(&SignalReceiver::OnReceiveSignal, [](const std::string& name) { heard.push_back(name); });
        owner.On(&SignalReceiver::OnReceiveSignal,
                 [](const std::string& name) { heard.push_back("own " + name); });
        master.On(&GlobalEvents::Started, [] { heard.push_back("start"); });
        master.On(&GlobalEvents::LateStarted, [] { heard.push_back("late start"); });
        // The send is also what reads Source, so raising the outside event makes the graph notice
        // a changed variable.
        listener.reported.Subscribe(this, [this] { SendSignal(Source, "relayed"); });
    }

    // If the scene sets no object, the one with this name is looked up when the host starts.
    ObjectVariable Source{*this, "Named"};
    ListeningNode listener;
    Delay delay;
};

struct ProbeHost final : HostOf<ProbeGraph> {
    static void Describe(Class<ProbeHost>& c) { Expose<&ProbeGraph::Source>(c, "Source"); }
};

struct OutdatedGraph final : ProbeGraph {
    std::string_view RequiredVersion() const override { return "0.9"; }
};

struct OutdatedHost final : HostOf<OutdatedGraph> {};

class GraphTest : public EngineTest {
protected:
    GraphTest() {
        RegisterClasses<ProbeHost, OutdatedHost>();
        heard.clear();
    }

    /// Signals each object with its own name, and gives all that was heard since the last call.
    static std::vector<std::string> SignalAll() {
        // Goes through the top objects in scene order, so Host comes before Named and Given in the
        // results.
        for (SceneObject* object : Scenes::TopObjects()) SignalReceiver::Send(*object, object->Name());
        return std::exchange(heard, {});
    }

    void LoadHost(const std::string& fields) {
        LoadObjects(R"([{"name": "Host", "components": {"ProbeHost": )" + fields +
                    R"(}}, {"name": "Named"}, {"name": "Given"}])");
    }
};

TEST_F(GraphTest, HooksWhatTheSceneGaveAtOnceAndTheRestWhenItStarts) {
    LoadHost(R"({"Source": "Given"})");
    // Not a step has run yet: only the object given in the scene is hooked, and the host's own
    // handler still waits for the start.
    EXPECT_THAT(SignalAll(), ElementsAre("Given"));
    Step();
    EXPECT_THAT(SignalAll(), ElementsAre("own Host", "Given"));

    LoadHost("{}");
    EXPECT_THAT(SignalAll(), IsEmpty());
    Step();
    EXPECT_THAT(SignalAll(), ElementsAre("own Host", "Named"));
}

TEST_F(GraphTest, AChangedVariableMovesItsWiresWhenItIsNextRead) {
    LoadHost("{}");
    Step();
    ComponentAt<ProbeHost>("Host").Set<&ProbeGraph::Source>(ObjectAt("Given"));
    // Nothing has read the variable since it was set, so the wires are still on Named.
    EXPECT_THAT(SignalAll(), ElementsAre("own Host", "Named"));

    outside.Raise();
    EXPECT_THAT(SignalAll(), ElementsAre("relayed", "own Host", "Given"));

    ObjectAt("Given").Destroy();
    Step();
    outside.Raise();
    // With its object gone, the variable falls back to the host's own object.
    EXPECT_THAT(heard, ElementsAre("own relayed"));
}

TEST_F(GraphTest, NoHandlerIsPresentTwiceOrOutlivesItsHost) {
    LoadHost("{}");
    Step();
    ProbeHost& host = ComponentAt<ProbeHost>("Host");
    host.SetEnabled(false);
    EXPECT_THAT(SignalAll(), IsEmpty());

    // The node still hears this while the host is disabled, and its send reads Source again.
    // Enabling must then not attach the same handlers a second time, so each name is expected
    // once.
    outside.Raise();
    host.SetEnabled(true);
    EXPECT_THAT(SignalAll(), ElementsAre("relayed", "own Host", "Named"));

    host.SetEnabled(false);
    // Again stirs the graph while it is disabled, so destroying the host has to remove whatever
    // that attached.
    outside.Raise();
    heard.clear();
    host.Destroy();
    Step();
    EXPECT_THAT(SignalAll(), IsEmpty());
    EXPECT_FALSE(outside.HasHandlers());
}

TEST_F(GraphTest, OnlyAHostThatIsInTimeHearsTheMastersStart) {
    LoadObjects(R"([{"name": "Host", "components": {"ProbeHost": {}}},
                    {"name": "Late", "active": false, "components": {"ProbeHost": {}}},
                    {"name": "Master", "components": {"GraphMaster": {}}}])");
    Step();
    // By now the master has started. Late hears neither signal, so each appears once, from Host.
    ObjectAt("Late").SetActive(true);
    Step(2);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("start", "late start"));

    // Off again before the next master starts, so once more only Host is there to hear it.
    ObjectAt("Late").SetActive(false);
    ObjectAt("Master").Destroy();
    Step();
    SceneObject::Create("NextMaster").AddComponent<GraphMaster>();
    Step(2);
    EXPECT_THAT(heard, ElementsAre("start", "late start"));
}

TEST_F(GraphTest, AGraphForAnotherVersionIsDropped) {
    LoadObjects(R"([{"name": "Host", "components": {"OutdatedHost": {}}}, {"name": "Named"}])");
    Step(2);
    EXPECT_EQ(log.Take("not compatible with your current Nodra Runtime 1.CMR"), 1);
    EXPECT_THAT(SignalAll(), IsEmpty());
    EXPECT_FALSE(outside.HasHandlers());

    OutdatedHost& host = ComponentAt<OutdatedHost>("Host");
    // The graph has been dropped, so the value has nowhere to go and reads back empty.
    host.Set<&ProbeGraph::Source>(ObjectAt("Named"));
    EXPECT_FALSE(host.Get<&ProbeGraph::Source>());
}

TEST_F(GraphTest, ADelayEndsOnceOnTheRightPoll) {
    // Each character of the expected text is one poll: 'A' where the delay ends, 'S' where it
    // reports a stop. A negative time never ends by itself unless it is a single-frame delay,
    // which ignores the time and ends on the second poll.
    const struct {
        float seconds;
        bool singleFrame, stop;
        const char* polls;
    } cases[] = {{0, true, false, ".A..."},   {0, false, false, "A...."}, {0.04f, false, false, "..A.."},
                 {-1, false, false, "....."}, {-1, true, false, ".A..."}, {0.04f, false, true, "S...."}};
    for (const auto& each : cases) {
        std::string polls;
        Delay delay;
        // Marks the newest character, so an end has to come from within Poll, after the dot was
        // added.
        delay.AfterDelay.Subscribe(&delay, [&] { polls.back() = 'A'; });
        delay.Stopped.Subscribe(&delay, [&] { polls.back() = 'S'; });
        delay.In(each.seconds, each.singleFrame);
        if (each.stop) delay.Stop();
        while (polls.size() < 5) {
            Step();
            polls += '.';
            delay.Poll();
        }
        EXPECT_EQ(polls, each.polls);
        EXPECT_EQ(log.Take("Negative value supplied for delay"), each.seconds < 0);
    }
}

}  // namespace
}  // namespace Tovra
