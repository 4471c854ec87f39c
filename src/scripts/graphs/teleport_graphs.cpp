/*
 * A click on the button enters the fly mode and then calls Jump, where the derived graphs differ:
 * one uses a fixed pose, the other that of a marker object. Both move the camera through
 * TeleportCamera. The camera is looked up once, when the scene starts.
 */
#include "scripts/graphs/teleport_graphs.h"

#include "engine/graph_runtime/standard_nodes.h"
#include "framework/cameras/interactive_cameras.h"
#include "scripts/nodes/control_events.h"

namespace Zarn {

TeleportGraph::TeleportGraph() {
    Nodes({&findCamera, &navigation, &fly});
    owner.On(&GlobalEvents::Started, [this] { findCamera.In(FlyCamera.value, "FlyCamera"); });
    owner.On(&Nodra_QuilButtonClickEvent::Clicked, [this] {
        // Navigation must precede fly, which is entered from inside it. Jump comes last, so its
        // pose is applied after the mode change.
        navigation.Activate();
        fly.Activate(FlyCamera.Read());
        Jump();
    });
}

void TeleportGraph::TeleportCamera(Vec3 position, Quat rotation) {
    // If the object is missing or has no FlyCamera component, the jump is silently skipped.
    if (auto* camera = FlyCamera.Find<Halvane::FlyCamera>()) camera->Teleport(position, rotation);
}

void NodraGraph_TeleportToObject::Jump() {
    if (const Ref<SceneObject> marker = ViewPoint.Read()) {
        TeleportCamera(marker->Position(), marker->Rotation());
    } else {
        // A missing marker costs just the jump: the panels below are swapped all the same, so the
        // user still gets back from the map.
        Log::Warning("Can't teleport: [{0}] has no ViewPoint", Host()->Path());
    }
    MapPanel.SetActive(false);
    MainPanel.SetActive(true);
}

void NodraGraph_Teleport_Component::Describe(Class<NodraGraph_Teleport_Component>& c) {
    Expose<&NodraGraph_Teleport::Position>(c, "Position");
    Expose<&NodraGraph_Teleport::Rotation>(c, "Rotation");
}

void NodraGraph_TeleportToObject_Component::Describe(Class<NodraGraph_TeleportToObject_Component>& c) {
    Expose<&NodraGraph_TeleportToObject::ViewPoint>(c, "ViewPoint");
    Expose<&NodraGraph_TeleportToObject::MapPanel>(c, "MapPanel");
    Expose<&NodraGraph_TeleportToObject::MainPanel>(c, "MainPanel");
}

}  // namespace Zarn
