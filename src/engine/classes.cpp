#include "engine/classes.h"

namespace Tovra {

void RegisterEngineClasses() {
    // In alphabetical order.
    RegisterSceneClasses();
}

}  // namespace Tovra
