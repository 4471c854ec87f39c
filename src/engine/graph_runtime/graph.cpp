/*
 * Takes graphs through their life cycle and keeps event wires on the objects that their variables
 * hold. Each variable remembers in previous the object it was last hooked to, and Rehook moves the
 * wires when value has changed.
 */
#include "engine/graph_runtime/graph.h"

#include "engine/graph_runtime/standard_nodes.h"
#include "engine/scene/scenes.h"

namespace Tovra {

ObjectVariable::ObjectVariable(Graph& graph, const char* sceneName) : graph(graph), sceneName(sceneName) {
    // The graph keeps a bare pointer, so the variable must live as long as the graph uses it, as a
    // member does.
    graph.variables.push_back(this);
}

Ref<SceneObject> ObjectVariable::Read() {
    Rehook();
    return value;
}

void ObjectVariable::SetActive(bool active) {
    if (Read()) value->SetActive(active);
}

void ObjectVariable::LookUp() {
    if (sceneName && !value) value = Scenes::Find(sceneName);
}

void ObjectVariable::Rehook() {
    if (value == previous && graph.registeredForEvents) return;
    Unhook();
    previous = value;
    if (!value) return;
    for (Wire& wire : wires) wire.hooked = wire.hook(*value);
}

void ObjectVariable::Unhook() {
    for (Wire& wire : wires) {
        // Emptying the wire makes a second Unhook harmless. The event lies inside the node, so it
        // is touched only while the node reference holds.
        if (const Hooked hooked = std::exchange(wire.hooked, {}); hooked.node)
            hooked.event->Unsubscribe(this);
    }
}

void Graph::SetParent(SceneObject& object) {
    parent = object;
    OnWake();
    for (GraphNode* node : nodes) node->SetParent(object);
}

void Graph::Enable() {
    BindMaster();
    for (ObjectVariable* variable : variables) variable->Rehook();
    // Set after the loop, because Rehook returns early for an unchanged value once this is true,
    // and wires that Disable took off would stay off.
    registeredForEvents = true;
    OnEnable();
}

void Graph::Start() {
    BindMaster();
    owner.value = parent;
    for (ObjectVariable* variable : variables) {
        variable->LookUp();
        variable->Rehook();
    }
}

void Graph::Poll() {
    BindMaster();
    // BindMaster writes value directly, so the wires of a newly found master are hooked here.
    master.Rehook();
    for (GraphNode* node : nodes) node->Poll();
}

void Graph::Disable() {
    OnDisable();
    for (ObjectVariable* variable : variables) variable->Unhook();
    registeredForEvents = false;
}

void Graph::Detach() {
    for (ObjectVariable* variable : variables) variable->Unhook();
    for (GraphNode* node : nodes) node->Detach();
}

void Graph::BindMaster() {
    // The second condition makes Enable look again even when a master is known, since the flag is
    // still false then.
    if (!master.value || !registeredForEvents) master.value = GraphMaster::MasterObject();
}

void Graph::SendSignal(ObjectVariable& target, const std::string& signalName) {
    SignalReceiver::Send(target.Read() ? *target.value : *parent, signalName);
}

}  // namespace Tovra
