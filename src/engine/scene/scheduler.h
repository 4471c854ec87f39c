#pragma once

#include <memory>
#include <vector>

#include "engine/scene/running_routine.h"

namespace Tovra {

class Behaviour;

/// The live behaviours and running routines, and the passes over them that the engine makes.
class Scheduler {
public:
    static Scheduler& Current();

    void Add(Behaviour& behaviour);
    void Remove(Behaviour& behaviour);
    RunningRoutine& Add(Routine routine);

    void Start();
    void Update();
    void LateUpdate();
    void Gui();
    void StepRoutines(RunningRoutine::Moment moment);

    void Pause(bool paused);
    void Focus(bool focused);
    void Quit();

private:
    void ForEachLive(auto action);
    void Tick(void (Behaviour::*callback)());

    std::vector<Behaviour*> live;  ///< Null where one has left since the last Start.
    bool hasGaps = false;
    std::vector<Ref<Behaviour>> unstarted;
    std::vector<std::unique_ptr<RunningRoutine>> routines;
};

}  // namespace Tovra
