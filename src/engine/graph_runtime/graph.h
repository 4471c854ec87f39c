#pragma once

#include <functional>

#include "engine/graph_runtime/graph_node.h"

namespace Tovra {

class Graph;

/// A graph's variable that holds a scene object, and the wires from that object's event nodes. The wires are
/// hooked while the host is enabled, and follow the variable to another object when it is next read.
class ObjectVariable final : public virtual Entity {
public:
    /// With a `sceneName`, a variable that is empty when the host starts takes the active object of that
    /// name.
    explicit ObjectVariable(Graph& graph, const char* sceneName = nullptr);
    ObjectVariable(const ObjectVariable&) = delete;

    /// `button.On(&ClickEvent::Clicked, [this] { ... })`, in the graph's constructor. The class that declares
    /// the event is the node that is looked for, or added.
    template <class EventNode, std::derived_from<HandlerList> AnyEvent>
    void On(AnyEvent EventNode::*event, auto handler) {
        wires.push_back({[this, event, handler](SceneObject& object) {
            EventNode& node = object.GetOrAddComponent<EventNode>();
            (node.*event).Subscribe(this, handler);
            return Hooked{node, &(node.*event)};
        }});
    }

    /// The value, for a node's input.
    Ref<SceneObject> Read();
    /// Null when the variable is empty or its object has no T.
    template <class T>
    T* Find() {
        return Read() ? value->GetComponent<T>() : nullptr;
    }
    /// Does nothing while the variable is empty.
    void SetActive(bool active);

    /// Writing it hooks nothing yet.
    Ref<SceneObject> value;

private:
    friend class Graph;

    struct Hooked {
        Ref<Component> node;
        HandlerList* event = nullptr;
    };
    struct Wire {
        std::function<Hooked(SceneObject&)> hook;
        Hooked hooked;
    };

    void LookUp();
    void Rehook();
    void Unhook();

    const Graph& graph;
    const char* sceneName;
    Ref<SceneObject> previous;
    std::vector<Wire> wires;
};

/// A piece of scene logic, which a GraphHost runs. Its members are its variables and nodes; its constructor
/// lists the nodes and lays the wires. Nothing here catches a node's exception.
class Graph : public GraphNode, public std::enable_shared_from_this<Graph> {
    // First, because the variables below enlist themselves.
    std::vector<ObjectVariable*> variables;

public:
    static constexpr std::string_view RuntimeVersion = "1.CMR";

    /// The version of the run time that the graph was written for.
    virtual std::string_view RequiredVersion() const { return "1.CMR"; }

    void SetParent(SceneObject& object) final;
    void Poll() final;
    void Detach() final;

protected:
    /// They are attached, polled and detached in this order.
    void Nodes(std::initializer_list<GraphNode*> members) { nodes = members; }

    /// The host's object, for a node's input.
    Ref<SceneObject> Host() const { return parent; }
    /// An empty target stands for the host's own object.
    void SendSignal(ObjectVariable& target, const std::string& signalName);

    /// Before the nodes are attached.
    virtual void OnWake() {}
    /// After the wires are hooked.
    virtual void OnEnable() {}
    /// Before they are unhooked. A host that is destroyed is disabled first.
    virtual void OnDisable() {}

    /// For wires from the host's own object, which are first hooked when it starts.
    ObjectVariable owner{*this};
    /// The object of the GraphMaster, looked for in each frame while there is none.
    ObjectVariable master{*this};

private:
    friend class GraphHost;
    friend class ObjectVariable;

    void Enable();
    void Start();
    void Disable();
    void BindMaster();

    std::vector<GraphNode*> nodes;
    Ref<SceneObject> parent;
    bool registeredForEvents = false;
};

}  // namespace Tovra
