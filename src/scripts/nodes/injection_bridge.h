#pragma once

#include "engine/graph_runtime/graph_node.h"
#include "framework/di/module.h"
#include "product/prelude.h"

// Graphs make their own nodes and know no container, so a node that needs services announces itself. One that
// does so before the container exists stays without them: a scene's RootContext comes before its graphs.
namespace Zarn {

/// The base of action nodes that need services.
class NodraLogicInject : public GraphNode {
public:
    static inline Event<Entity&> InjectEvent;

    void SetParent(SceneObject& /*owner*/) override { InjectEvent.Raise(*this); }
};

/// The base of event nodes that need services.
class NodraEventInject : public GraphEventComponent {
public:
    static inline Event<Entity&> InjectEvent;

protected:
    void OnCreate() override { InjectEvent.Raise(*this); }
};

class NodraDependencyInjectionIntegrationModule final : public Module {
public:
    void RegisterTypes(Container& value) override {
        container = value;
        NodraLogicInject::InjectEvent.Subscribe(this,
                                                &NodraDependencyInjectionIntegrationModule::NodraInjecting);
        NodraEventInject::InjectEvent.Subscribe(this,
                                                &NodraDependencyInjectionIntegrationModule::NodraInjecting);
    }

    void NodraInjecting(Entity& node) { container->Inject(node); }

private:
    Ref<Container> container;
};

}  // namespace Zarn
