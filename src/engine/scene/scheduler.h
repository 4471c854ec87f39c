#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/running_routine.h"

namespace Tovra {

class Behaviour;

/// The live behaviours and running routines, and the passes over them that the engine makes.
///
/// A pass walks short records rather than the behaviours and routines themselves, and passes over those that
/// it knows have nothing to do, so that a frame of a large scene does not read each of its objects.
class Scheduler {
public:
    /// The passes whose callback a behaviour may leave as the base class has it.
    enum Pass : uint8_t { Updates = 1, LateUpdates = 2, Guis = 4 };

    static Scheduler& Current();

    void Add(Behaviour& behaviour);
    void Remove(Behaviour& behaviour);
    /// The behaviour's callback of that pass is the base class's, which does nothing: the pass skips it
    /// until it is added again.
    void Skip(const Behaviour& behaviour, Pass pass);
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
    struct Live {
        Behaviour* behaviour;  ///< Null where one has left since the last Start.
        uint8_t skipped;       ///< Passes, as in Pass.
    };

    /// A routine and a copy of what it waited for when a pass last looked at it.
    struct Waiting {
        std::unique_ptr<RunningRoutine> routine;
        RunningRoutine::Wait wait;
        bool seen = false;
    };

    /// Passes over those that skip any of the passes in `skipping`.
    void ForEachLive(auto action, uint8_t skipping = 0);
    void Tick(void (Behaviour::*callback)(), Pass pass);

    std::vector<Live> live;
    bool hasGaps = false;
    std::vector<Ref<Behaviour>> unstarted;
    std::vector<Waiting> routines;
};

}  // namespace Tovra
