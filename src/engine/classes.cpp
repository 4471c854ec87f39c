#include "engine/classes.h"

namespace Tovra {

void RegisterEngineClasses() {
    // In alphabetical order.
    RegisterAnimationClasses();
    RegisterAudioClasses();
    RegisterPhysicsClasses();
    RegisterSceneClasses();
}

}  // namespace Tovra
