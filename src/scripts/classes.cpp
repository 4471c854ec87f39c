/*
 * Registers the script layer's classes, the graphs first and then the nodes.
 */
#include "scripts/classes.h"

namespace Zarn {

void RegisterScriptClasses() {
    RegisterGraphClasses();
    RegisterNodeClasses();
}

}  // namespace Zarn
