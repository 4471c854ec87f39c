#pragma once

#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace Tovra {

/// A component that takes part in the frame and runs routines. While it is live it gets the callbacks below,
/// in the order in which behaviours were enabled.
class Behaviour : public Component {
public:
    /// Runs the first step at once. The routine ends when the behaviour is destroyed or its object is
    /// deactivated, but not when it is only disabled. On an inactive object it is an error, which is logged.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// Once, before its first update.
    virtual void OnStart() {}
    // A behaviour that leaves one of these three as it is here costs its pass nothing; an override does not
    // call them, or its pass would skip it.
    virtual void OnUpdate();
    /// After routines, animation and physics.
    virtual void OnLateUpdate();
    /// In the GUI pass, over everything else that the frame draws.
    virtual void OnGui();

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    /// Before anything is destroyed.
    virtual void OnApplicationQuit() {}

private:
    friend class Scheduler;

    void LivenessChanged() final;
    void ObjectStopped() final { StopAllRoutines(); }

    std::vector<RoutineHandle> routines;
    size_t place = 0;  ///< In the scheduler's list, while live.
    bool started = false;
};

}  // namespace Tovra
