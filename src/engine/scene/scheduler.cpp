#include "engine/scene/scheduler.h"

#include "engine/core/clock.h"
#include "engine/core/run_local.h"
#include "engine/scene/behaviour.h"

// Callbacks add to every list here while it is being walked, so all walks go by index.
namespace Tovra {
namespace {

RunLocal<Scheduler> scheduler;

/// Whether the routine may be due, by its wait as a pass last saw it. The wait changes only while the routine
/// steps, and a routine that has ended or waits for another is looked at whenever the time may have come.
bool MayBeDue(const RunningRoutine::Wait& wait, RunningRoutine::Moment moment) {
    return moment == wait.moment && Time::FrameCount() >= wait.frame && !(Time::Now() < wait.time) &&
           !(Time::RealNow() < wait.realTime);
}

}  // namespace

Scheduler& Scheduler::Current() { return *scheduler; }

void Scheduler::Add(Behaviour& behaviour) {
    behaviour.place = live.size();
    live.push_back({&behaviour, 0});
    if (!behaviour.started) unstarted.push_back(behaviour);
}

void Scheduler::Remove(Behaviour& behaviour) {
    live[behaviour.place].behaviour = nullptr;
    hasGaps = true;
}

void Scheduler::Skip(const Behaviour& behaviour, Pass pass) {
    if (behaviour.place < live.size() && live[behaviour.place].behaviour == &behaviour)
        live[behaviour.place].skipped |= pass;
}

RunningRoutine& Scheduler::Add(Routine routine) {
    // Its first step follows at once, so the next pass looks at the routine itself.
    return *routines.emplace_back(std::make_unique<RunningRoutine>(std::move(routine))).routine;
}

void Scheduler::Start() {
    for (size_t i = 0; i < unstarted.size(); ++i) {
        Behaviour* behaviour = unstarted[i].Get();
        if (behaviour && behaviour->IsLive() && !std::exchange(behaviour->started, true)) {
            Guarded([&] { behaviour->OnStart(); });
        }
    }
    unstarted.clear();

    if (!std::exchange(hasGaps, false)) return;
    std::erase_if(live, [](const Live& each) { return !each.behaviour; });
    for (size_t i = 0; i < live.size(); ++i) live[i].behaviour->place = i;
}

void Scheduler::ForEachLive(auto action, uint8_t skipping) {
    for (size_t i = 0, count = live.size(); i < count; ++i) {
        if (Behaviour* behaviour = live[i].behaviour; behaviour && !(live[i].skipped & skipping))
            Guarded([&] { action(*behaviour); });
    }
}

void Scheduler::Tick(void (Behaviour::*callback)(), Pass pass) {
    ForEachLive(
        [&](Behaviour& behaviour) {
            if (behaviour.started) (behaviour.*callback)();
        },
        pass);
}

void Scheduler::Update() { Tick(&Behaviour::OnUpdate, Updates); }
void Scheduler::LateUpdate() { Tick(&Behaviour::OnLateUpdate, LateUpdates); }
void Scheduler::Gui() { Tick(&Behaviour::OnGui, Guis); }

void Scheduler::StepRoutines(RunningRoutine::Moment moment) {
    for (size_t i = 0, count = routines.size(); i < count; ++i) {
        if (routines[i].seen && !MayBeDue(routines[i].wait, moment)) continue;
        RunningRoutine& routine = *routines[i].routine;
        if (routine.IsDue(moment)) routine.Step();
        // Steps of other routines may have moved the list.
        routines[i].wait = routine.Waits();
        routines[i].seen = true;
    }
    if (RunningRoutine::TakeEnded())
        std::erase_if(routines, [](const Waiting& each) { return each.routine->IsOver(); });
}

void Scheduler::Pause(bool paused) {
    ForEachLive([&](Behaviour& behaviour) { behaviour.OnApplicationPause(paused); });
}

void Scheduler::Focus(bool focused) {
    ForEachLive([&](Behaviour& behaviour) { behaviour.OnApplicationFocus(focused); });
}

void Scheduler::Quit() {
    ForEachLive([](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
}

}  // namespace Tovra
