/*
 * Runs routines in two ways: buffered ones go to the scene's behaviour at the next tick, ahead of
 * the callbacks, while immediate ones go at once to a component on an object that is kept across
 * scene loads.
 */
#include "framework/di/update_manager.h"

#include "engine/scene/scenes.h"

namespace Halvane {
namespace {

constexpr const char* UpdateManagerRootName = "UpdateManagerRoot";

// Looks for the object by name first, so a second manager shares the root that the first one made.
SceneObject& UpdateManagerRoot() {
    if (SceneObject* existing = Scenes::Find(UpdateManagerRootName)) return *existing;
    SceneObject& root = SceneObject::Create(UpdateManagerRootName);
    root.KeepAcrossLoads();
    return root;
}

}  // namespace

RoutineHandle UpdateManagerImplementation::StartCoroutineImmediate(Routine routine) {
    if (!host) host = UpdateManagerRoot().AddComponent<UpdateManagerPimoBehaviour>();
    return host->StartRoutine(std::move(routine));
}

void UpdateManagerImplementation::Update(Behaviour& sceneHost) {
    // By index, because a routine's first step may buffer another.
    for (size_t i = 0; i < routineBuffer.size(); ++i) sceneHost.StartRoutine(std::move(routineBuffer[i]));
    // Cleared after the loop, so a routine that a first step buffered has been started in this
    // same tick.
    routineBuffer.clear();
    weakDelegate.Invoke();
}

}  // namespace Halvane
