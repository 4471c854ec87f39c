#include "product/classes.h"

namespace Zarn {

void RegisterProductClasses() {
    // In alphabetical order.
    RegisterContentClasses();
    RegisterInfoModeClasses();
}

}  // namespace Zarn
