#include "scripts/classes.h"

namespace Zarn {

void RegisterScriptClasses() {
    // In alphabetical order.
    RegisterGraphClasses();
    RegisterNodeClasses();
}

}  // namespace Zarn
