#pragma once

#include "engine/scene/behaviour.h"
#include "framework/di/weak_delegate.h"

namespace Halvane {

/// Gives services, which are no behaviours, a call in every frame and a place to run routines.
class UpdateManager : public virtual Entity {
public:
    /// `UpdateAdd({this, &Service::Tick})`. Callbacks run in the order in which they were last added.
    virtual void UpdateAdd(const Delegate<void()>& action) = 0;
    virtual void UpdateRemove(const Delegate<void()>& action) = 0;

    /// Starts at the next tick, and ends with the scene that is open then.
    virtual void CoroutineStart(Routine routine) = 0;
    /// Starts now, and goes on across scene loads.
    virtual RoutineHandle StartCoroutineImmediate(Routine routine) = 0;
};

/// Runs the routines that outlive scenes.
class UpdateManagerPimoBehaviour final : public Behaviour {};

class UpdateManagerImplementation final : public UpdateManager {
public:
    void UpdateAdd(const Delegate<void()>& action) override { weakDelegate.Add(action); }
    void UpdateRemove(const Delegate<void()>& action) override { weakDelegate.Remove(action); }
    void CoroutineStart(Routine routine) override { routineBuffer.push_back(std::move(routine)); }
    RoutineHandle StartCoroutineImmediate(Routine routine) override;

    /// One tick: starts the waiting routines on `sceneHost`, then runs the callbacks.
    void Update(Behaviour& sceneHost);

private:
    WeakDelegate<> weakDelegate{"Update"};
    std::vector<Routine> routineBuffer;
    Ref<UpdateManagerPimoBehaviour> host;
};

}  // namespace Halvane
