#include "scripts/classes.h"

#include "scripts/nodes/content_state_nodes.h"

namespace Zarn {

void RegisterNodeClasses() {
    RegisterClasses<NodraAct_ActivateContentState, NodraAct_IsActivateContentSubState,
                    NodraAction_ContentStateActiveChanged>();
}

}  // namespace Zarn
