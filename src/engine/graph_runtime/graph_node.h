#pragma once

#include "engine/scene/behaviour.h"

namespace Tovra {

/// An action node: a member of a graph. Its public methods are its input sockets, and their results and its
/// events are its outputs.
class GraphNode : public virtual Entity {
public:
    GraphNode() = default;
    GraphNode(const GraphNode&) = delete;

    /// Its graph's host has woken on `owner`.
    virtual void SetParent(SceneObject& /*owner*/) {}
    /// Once in each frame while the host is enabled, for work that a socket has begun.
    virtual void Poll() {}
    /// The host is gone for good: from now on nothing may call the node.
    virtual void Detach() {}

    /// Whether a chain goes on after the last socket call. It always does unless the node says otherwise.
    bool Out() const { return out; }

protected:
    bool out = true;
};

/// An event node: a component that turns what happens on its object into events that graphs are wired to.
/// A graph adds it to an object that lacks it.
class GraphEventComponent : public Behaviour {};

}  // namespace Tovra
