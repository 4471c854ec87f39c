/*
 * Raises the once-only start events, hands named signals to an object's receiver and counts down
 * delays. For a delay, In only sets a stage, and Poll alone moves it on and raises the events.
 */
#include "engine/graph_runtime/standard_nodes.h"

namespace Tovra {

void GraphMaster::Describe(Class<GraphMaster>& c) { c.Attribute(CreationOrder{-1}); }

void GlobalEvents::OnUpdate() {
    if (!std::exchange(startRaised, true)) Started.Raise();
}

void GlobalEvents::OnLateUpdate() {
    // A late update that comes before the first update raises nothing, so Started is always heard
    // first.
    if (startRaised && !std::exchange(lateStartRaised, true)) LateStarted.Raise();
}

void SignalReceiver::Describe(Class<SignalReceiver>& c) {
    c.Field<&SignalReceiver::OnReceiveSignal>("OnReceiveSignal");
}

void SignalReceiver::Send(SceneObject& target, const std::string& signalName) {
    if (const auto* receiver = target.GetComponent<SignalReceiver>())
        receiver->OnReceiveSignal.Raise(signalName);
}

void Delay::In(float seconds, bool singleFrame) {
    if (seconds < 0) Log::Warning("Negative value supplied for delay. After Delay socket will not fire.");
    timeToTrigger = seconds;
    stage = singleFrame ? Stage::SkippingFrame : seconds < 0 ? Stage::Idle : Stage::Counting;
}

void Delay::Poll() {
    // A countdown that runs out here fires in this same poll, since Due is tested again below. A
    // skipped frame only becomes Due and fires one poll later.
    if (stage == Stage::Counting && (timeToTrigger -= Time::Delta()) < 0) stage = Stage::Due;
    if (stage == Stage::SkippingFrame) {
        stage = Stage::Due;
    } else if (stage == Stage::Due || stage == Stage::Stopping) {
        (std::exchange(stage, Stage::Idle) == Stage::Due ? AfterDelay : Stopped).Raise();
    }
}

}  // namespace Tovra
