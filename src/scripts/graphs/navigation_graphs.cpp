/*
 * Ties a toggle to a navigation mode. When the scene starts, the graph finds the mode's camera
 * and, if asked to, enters the mode; switching the toggle on enters it too. The way back runs
 * through the state machine, whose reports of entry and exit set the toggle, so it also follows
 * changes made elsewhere. The fly and walk graphs share this code and differ in their state node,
 * camera name and default.
 */
#include "scripts/graphs/navigation_graphs.h"

#include "scripts/nodes/control_events.h"

namespace Zarn {

template <class ModeNode>
NavigationGraph<ModeNode>::NavigationGraph(const char* cameraName, bool activateCamera)
    : ActivateCamera(activateCamera), ModeCamera(*this, cameraName) {
    Nodes({&findCamera, &navigation, &mode, &toggle, &mirrorDelay});

    owner.On(&GlobalEvents::Started, [this, cameraName] {
        // The lookup comes before Activate, which hands ModeCamera to the mode's node.
        findCamera.In(ModeCamera.value, cameraName);
        if (ActivateCamera) Activate();
    });
    owner.On(&Nodra_QuilToggleButtonEvents::ToggleOnCallback, [this] { Activate(); });

    mode.OnActivate.Subscribe(this, [this] { toggle.True(Host()); });
    mode.OnDeactivate.Subscribe(this, [this] { toggle.False(Host()); });
    // After the delay the mode is judged by whether its camera is active in the scene, not by
    // asking the state machine. An empty camera counts as off.
    mirrorDelay.AfterDelay.Subscribe(
        this, [this] { toggle.Set(Host(), ModeCamera.Read() && ModeCamera.value->ActiveInHierarchy()); });
}

template <class ModeNode>
void NavigationGraph<ModeNode>::Activate() {
    // Navigation has to be entered first, because the fly and walk states can't be reached from
    // outside it.
    navigation.Activate();
    mode.Activate(ModeCamera.Read());
}

NodraGraph_NavigationFly::NodraGraph_NavigationFly() : NavigationGraph("FlyCamera", true) {}

NodraGraph_NavigationWalk::NodraGraph_NavigationWalk() : NavigationGraph("WalkCamera", false) {}

void NodraGraph_NavigationFly_Component::Describe(Class<NodraGraph_NavigationFly_Component>& c) {
    Expose<&NodraGraph_NavigationFly::ActivateCamera>(c, "ActivateCamera");
    Expose<&NodraGraph_NavigationFly::ModeCamera>(c, "FlyCamera");
}

void NodraGraph_NavigationWalk_Component::Describe(Class<NodraGraph_NavigationWalk_Component>& c) {
    Expose<&NodraGraph_NavigationWalk::ActivateCamera>(c, "ActivateCamera");
    Expose<&NodraGraph_NavigationWalk::ModeCamera>(c, "WalkCamera");
}

}  // namespace Zarn
