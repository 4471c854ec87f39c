#include "scripts/classes.h"

namespace Zarn {

void RegisterScriptClasses() {
    // In alphabetical order.
    RegisterNodeClasses();
}

}  // namespace Zarn
