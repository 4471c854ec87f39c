#include "engine/classes.h"

namespace Tovra {

void RegisterEngineClasses() {
    // In alphabetical order.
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
