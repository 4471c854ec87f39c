/*
 * When the scene starts, the graph fills in its camera, enters the orbit view with it and aims it.
 * On waking it has already published itself and its target for code outside the scene graph.
 */
#include "scripts/graphs/orbit_view_graph.h"

#include "engine/graph_runtime/standard_nodes.h"
#include "product/camera_control/camera_buttons.h"

namespace Zarn {

NodraGraph_OrbitView::NodraGraph_OrbitView() {
    Nodes({&findCamera, &navigation, &orbitView, &aim});
    owner.On(&GlobalEvents::Started, [this] {
        // The lookup runs first, since both later steps read the variable it fills.
        findCamera.In(OrbitViewCamera.value, "OrbitViewCamera");
        navigation.Activate();
        orbitView.Activate(OrbitViewCamera.Read());
        aim.SetTarget(OrbitViewCamera.Read(), TargetPosition);
    });
}

void NodraGraph_OrbitView::OnWake() {
    *Instance = std::static_pointer_cast<NodraGraph_OrbitView>(shared_from_this());
    // The lambda reads the field at the time of the call, so a target that was changed later is
    // the one returned.
    BackToWeaponMove::OrbitViewTarget = {this, [this] { return TargetPosition; }};
}

void NodraGraph_OrbitView_Component::Describe(Class<NodraGraph_OrbitView_Component>& c) {
    Expose<&NodraGraph_OrbitView::TargetPosition>(c, "TargetPosition");
    Expose<&NodraGraph_OrbitView::OrbitViewCamera>(c, "OrbitViewCamera");
}

}  // namespace Zarn
