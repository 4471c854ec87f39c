/*
 * Connects a behaviour to the current Scheduler, which steps its routines and holds it while it is
 * live. The three default callbacks report themselves to be skipped when first reached.
 */
#include "engine/scene/behaviour.h"

#include "engine/scene/scheduler.h"

namespace Tovra {

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (stage >= Stage::Retired) return {};
    if (!Object().ActiveInHierarchy()) {
        Log::Error("Can't start a routine on the inactive object [{0}]", Object().Path());
        return {};
    }
    std::erase_if(routines, [](const RoutineHandle& each) { return !each.IsRunning(); });
    RunningRoutine& running = Scheduler::Current().Add(std::move(routine));
    // Recorded before the first step, so that a StopAllRoutines call within that step reaches this
    // routine too.
    const RoutineHandle handle = routines.emplace_back(running);
    running.Step();
    return handle;
}

void Behaviour::StopAllRoutines() {
    // The list is emptied first, so a routine started during a stop cannot disturb this loop.
    for (RoutineHandle& routine : std::exchange(routines, {})) routine.Stop();
}

void Behaviour::OnUpdate() { Scheduler::Current().Skip(*this, Scheduler::Updates); }
void Behaviour::OnLateUpdate() { Scheduler::Current().Skip(*this, Scheduler::LateUpdates); }
void Behaviour::OnGui() { Scheduler::Current().Skip(*this, Scheduler::Guis); }

void Behaviour::LivenessChanged() {
    IsLive() ? Scheduler::Current().Add(*this) : Scheduler::Current().Remove(*this);
}

}  // namespace Tovra
