/*
 * Calls the registration functions of the engine's folders one after another, and keeps no state
 * itself.
 */
#include "engine/classes.h"

namespace Tovra {

void RegisterEngineClasses() {
    RegisterAnimationClasses();
    RegisterAudioClasses();
    RegisterGraphRuntimeClasses();
    RegisterModelClasses();
    RegisterPhysicsClasses();
    RegisterRenderClasses();
    RegisterSceneClasses();
    RegisterUiClasses();
}

}  // namespace Tovra
