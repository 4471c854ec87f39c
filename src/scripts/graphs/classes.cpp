/*
 * Hands the component classes of the graphs to RegisterClasses in one list, as a step of
 * RegisterScriptClasses.
 */
#include "scripts/classes.h"

#include "scripts/graphs/content_state_graphs.h"
#include "scripts/graphs/navigation_graphs.h"
#include "scripts/graphs/orbit_view_graph.h"
#include "scripts/graphs/panel_graphs.h"
#include "scripts/graphs/teleport_graphs.h"
#include "scripts/graphs/touch_graphs.h"

namespace Zarn {

void RegisterGraphClasses() {
    // The components are listed, and not the graphs behind them: NodraGraph_ContentStates is
    // absent, while its component, which describes its variables, is here. A new graph needs its
    // header above and its component in this list.
    RegisterClasses<NodraGraph_ARKelmetScreenShotMain_Component, NodraGraph_ContentStates_Component,
                    NodraGraph_ContentStatesSwitcher_Component, NodraGraph_ControlPanel_Component,
                    NodraGraph_NavigationFly_Component, NodraGraph_NavigationWalk_Component,
                    NodraGraph_OrbitView_Component, NodraGraph_Teleport_Component,
                    NodraGraph_TeleportToObject_Component, Nodra_OrbitViewTouch_Component,
                    Nodra_VirtualJoystick_Component>();
}

}  // namespace Zarn
