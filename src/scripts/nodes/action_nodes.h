#pragma once

#include "framework/actions/actions_manager.h"
#include "scripts/nodes/injection_bridge.h"

namespace Zarn {

/// The base of nodes that invoke an action, given by its name and the full name of the class that declares
/// it.
class ActionCallNode : public NodraLogicInject {
public:
    static void Describe(Class<ActionCallNode>& c);

protected:
    /// Null, after an error, when there is none.
    HalvaneAction* FindAction(std::string_view typeName, std::string_view actionName) const;

private:
    std::shared_ptr<ActionsManager> actionsManager;
};

class NodraAct_CallAction final : public ActionCallNode {
public:
    /// What the action throws is logged. Out tells whether it was found and ran to its end.
    void Call(std::string_view typeName, std::string_view actionName, std::span<const Argument> paramList);
};

class NodraAct_CallActionWithFloatParam final : public ActionCallNode {
public:
    /// What the action throws reaches the graph. Out tells whether it was found.
    void Call(std::string_view typeName, std::string_view actionName, float value);
};

}  // namespace Zarn
