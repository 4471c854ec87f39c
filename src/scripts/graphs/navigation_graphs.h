#pragma once

#include "engine/graph_runtime/graph_host.h"
#include "engine/graph_runtime/standard_nodes.h"
#include "scripts/nodes/app_state_nodes.h"
#include "scripts/nodes/camera_nodes.h"
#include "scripts/nodes/control_nodes.h"

namespace Zarn {

/// Sits on a toggle, which enters a mode when it is switched on and shows whether the application is in it.
/// Switching it off changes nothing.
template <class ModeNode>
class NavigationGraph : public Graph {
public:
    /// Whether the scene starts in this mode.
    bool ActivateCamera;
    ObjectVariable ModeCamera;

protected:
    NavigationGraph(const char* cameraName, bool activateCamera);

private:
    void OnEnable() override { mirrorDelay.In(0, true); }
    void Activate();

    NodraAct_HalvaneCameraInitializer findCamera;
    NodraAct_NavigationState navigation;
    ModeNode mode;
    NodraAct_QuilSetToggleState toggle;
    Delay mirrorDelay;
};

struct NodraGraph_NavigationFly final : NavigationGraph<NodraAct_NavigationFlyState> {
    NodraGraph_NavigationFly();
};

struct NodraGraph_NavigationWalk final : NavigationGraph<NodraAct_NavigationWalkState> {
    NodraGraph_NavigationWalk();
};

struct NodraGraph_NavigationFly_Component final : HostOf<NodraGraph_NavigationFly> {
    static void Describe(Class<NodraGraph_NavigationFly_Component>& c);
};

struct NodraGraph_NavigationWalk_Component final : HostOf<NodraGraph_NavigationWalk> {
    static void Describe(Class<NodraGraph_NavigationWalk_Component>& c);
};

}  // namespace Zarn
