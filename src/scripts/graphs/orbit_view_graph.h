#pragma once

#include "engine/core/run_local.h"
#include "engine/graph_runtime/graph_host.h"
#include "scripts/nodes/app_state_nodes.h"
#include "scripts/nodes/camera_nodes.h"

namespace Zarn {

/// Starts a scene in the orbit view, aimed at TargetPosition.
class NodraGraph_OrbitView final : public Graph {
public:
    /// That of the host that woke last. It outlives its scene.
    static inline RunLocal<std::shared_ptr<NodraGraph_OrbitView>> Instance;

    NodraGraph_OrbitView();

    Vec3 TargetPosition{0};
    ObjectVariable OrbitViewCamera{*this};

private:
    void OnWake() override;

    NodraAct_HalvaneCameraInitializer findCamera;
    NodraAct_NavigationState navigation;
    NodraAct_OrbitViewState orbitView;
    NodraAct_OrbitViewCameraSetTarget aim;
};

struct NodraGraph_OrbitView_Component final : HostOf<NodraGraph_OrbitView> {
    static void Describe(Class<NodraGraph_OrbitView_Component>& c);
};

}  // namespace Zarn
