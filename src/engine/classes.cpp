#include "engine/classes.h"

namespace Tovra {

void RegisterEngineClasses() {
    // In alphabetical order.
    RegisterAnimationClasses();
    RegisterAudioClasses();
    RegisterModelClasses();
    RegisterPhysicsClasses();
    RegisterRenderClasses();
    RegisterSceneClasses();
    RegisterUiClasses();
}

}  // namespace Tovra
