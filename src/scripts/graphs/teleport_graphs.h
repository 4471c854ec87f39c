#pragma once

#include "engine/graph_runtime/graph_host.h"
#include "scripts/nodes/app_state_nodes.h"
#include "scripts/nodes/camera_nodes.h"

namespace Zarn {

/// Sits on a button, whose click enters the fly mode and puts the fly camera somewhere.
class TeleportGraph : public Graph {
public:
    ObjectVariable FlyCamera{*this, "FlyCamera"};

protected:
    TeleportGraph();

    /// In the fly mode, after each click.
    virtual void Jump() = 0;
    void TeleportCamera(Vec3 position, Quat rotation);

private:
    NodraAct_HalvaneCameraInitializer findCamera;
    NodraAct_NavigationState navigation;
    NodraAct_NavigationFlyState fly;
};

class NodraGraph_Teleport final : public TeleportGraph {
public:
    Vec3 Position{0};
    Vec3 Rotation{0};  ///< Degrees.

private:
    void Jump() override { TeleportCamera(Position, FromEuler(Rotation)); }
};

/// Jumps to a marker, and swaps the map for the main panel.
class NodraGraph_TeleportToObject final : public TeleportGraph {
public:
    ObjectVariable ViewPoint{*this};
    ObjectVariable MapPanel{*this, "MapPanel"};
    ObjectVariable MainPanel{*this, "MainPanel"};

private:
    void Jump() override;
};

struct NodraGraph_Teleport_Component final : HostOf<NodraGraph_Teleport> {
    static void Describe(Class<NodraGraph_Teleport_Component>& c);
};

struct NodraGraph_TeleportToObject_Component final : HostOf<NodraGraph_TeleportToObject> {
    static void Describe(Class<NodraGraph_TeleportToObject_Component>& c);
};

}  // namespace Zarn
