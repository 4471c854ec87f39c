#pragma once

#include "engine/graph_runtime/graph_node.h"
#include "engine/scene/scene_event.h"

// Comparisons, arithmetic and property setters need no nodes: a graph writes them as plain statements.
namespace Tovra {

/// Marks the one object of a scene whose GlobalEvents all graphs may share.
class GraphMaster final : public Component {
public:
    static void Describe(Class<GraphMaster>& c);

    /// That of the master created last; empty when there is none.
    static Ref<SceneObject> MasterObject() { return instance ? &instance->Object() : nullptr; }

private:
    void OnCreate() override { instance = this; }

    static inline Ref<GraphMaster> instance;
};

/// Each is raised once, so a handler that is added later never hears it.
class GlobalEvents final : public GraphEventComponent {
public:
    /// At the first update, when every behaviour that woke with it has started.
    Event<> Started;
    Event<> LateStarted;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;

    bool startRaised = false;
    bool lateStartRaised = false;
};

/// Hears the named signals that are sent to its own object.
class SignalReceiver final : public GraphEventComponent {
public:
    static void Describe(Class<SignalReceiver>& c);

    /// Delivers at once. An object without a receiver drops the signal.
    static void Send(SceneObject& target, const std::string& signalName);

    SceneEvent<std::string> OnReceiveSignal;
};

class Delay final : public GraphNode {
public:
    /// Starts afresh. `singleFrame` fires on the second poll from now, whatever the duration.
    void In(float seconds, bool singleFrame);
    /// The next poll raises Stopped in place of AfterDelay.
    void Stop() { stage = Stage::Stopping; }

    void Poll() override;

    Event<> AfterDelay;
    Event<> Stopped;

private:
    enum class Stage { Idle, SkippingFrame, Due, Counting, Stopping };

    Stage stage = Stage::Idle;
    float timeToTrigger = 0;
};

}  // namespace Tovra
