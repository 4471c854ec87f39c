#pragma once

#include "app/modules.h"
#include "engine/graph_runtime/graph_node.h"
#include "product/prelude.h"
#include "support/framework_fixture.h"
#include "support/ui_fixture.h"

namespace Zarn {

/// A running engine with all of the application's services, for nodes and graphs.
class GraphTest : public WithUi<FrameworkTest<>> {
protected:
    GraphTest() {
        RegisterApplication();
        Restart();
    }

    /// A node as a graph's host would have attached it. It lasts as long as the test.
    template <std::derived_from<GraphNode> Node>
    Node& Attached() {
        auto node = std::make_shared<Node>();
        node->SetParent(SceneObject::Create("Host"));
        nodes.push_back(node);
        return *node;
    }

    /// Has each raise of the event add its name and arguments to `heard`.
    template <class... Args>
    void Record(Multicast<void(Args...)>& event, std::string name) {
        event.Subscribe(&listener, [this, name](Args... args) {
            heard.push_back(name);
            ((heard.back() += Format(" {0}", args)), ...);
        });
    }

    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;

private:
    std::vector<std::shared_ptr<GraphNode>> nodes;
};

}  // namespace Zarn
