#include "engine/scene/scheduler.h"

#include "engine/core/run_local.h"
#include "engine/scene/behaviour.h"

// Callbacks add to every list here while it is being walked, so all walks go by index.
namespace Tovra {
namespace {

RunLocal<Scheduler> scheduler;

}  // namespace

Scheduler& Scheduler::Current() { return *scheduler; }

void Scheduler::Add(Behaviour& behaviour) {
    behaviour.place = live.size();
    live.push_back(&behaviour);
    if (!behaviour.started) unstarted.push_back(behaviour);
}

void Scheduler::Remove(Behaviour& behaviour) {
    live[behaviour.place] = nullptr;
    hasGaps = true;
}

RunningRoutine& Scheduler::Add(Routine routine) {
    return *routines.emplace_back(std::make_unique<RunningRoutine>(std::move(routine)));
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
    std::erase(live, nullptr);
    for (size_t i = 0; i < live.size(); ++i) live[i]->place = i;
}

void Scheduler::ForEachLive(auto action) {
    for (size_t i = 0, count = live.size(); i < count; ++i) {
        if (live[i]) Guarded([&] { action(*live[i]); });
    }
}

void Scheduler::Tick(void (Behaviour::*callback)()) {
    ForEachLive([&](Behaviour& behaviour) {
        if (behaviour.started) (behaviour.*callback)();
    });
}

void Scheduler::Update() { Tick(&Behaviour::OnUpdate); }
void Scheduler::LateUpdate() { Tick(&Behaviour::OnLateUpdate); }
void Scheduler::Gui() { Tick(&Behaviour::OnGui); }

void Scheduler::StepRoutines(RunningRoutine::Moment moment) {
    for (size_t i = 0, count = routines.size(); i < count; ++i) {
        if (routines[i]->IsDue(moment)) routines[i]->Step();
    }
    std::erase_if(routines, [](const auto& routine) { return routine->IsOver(); });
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
