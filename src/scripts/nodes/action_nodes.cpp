/*
 * Finds an action by its class and name and invokes it. Both nodes share the lookup and differ in
 * how they treat exceptions and in what Out means afterwards.
 */
#include "scripts/nodes/action_nodes.h"

#include "scripts/nodes/node_checks.h"

namespace Zarn {

void ActionCallNode::Describe(Class<ActionCallNode>& c) {
    c.Inject<&ActionCallNode::actionsManager>("actionsManager");
}

HalvaneAction* ActionCallNode::FindAction(std::string_view typeName, std::string_view actionName) const {
    // Each way to fail logs its own message, so callers just test for null.
    if (!HasService(*this, actionsManager)) return nullptr;
    const Type* type = Type::Find(typeName);
    if (!type) {
        Log::Error("Type [{0}] not found, while looking for action [{1}]", typeName, actionName);
        return nullptr;
    }
    HalvaneAction* action = actionsManager->FindAction(*type, actionName);
    if (!action) Log::Error("Action [{0}] inside type [{1}] not found", actionName, typeName);
    return action;
}

void NodraAct_CallAction::Call(std::string_view typeName, std::string_view actionName,
                               std::span<const Argument> paramList) {
    HalvaneAction* action = FindAction(typeName, actionName);
    // The action runs only if it was found; Out ends up false both when it is missing and when it
    // throws.
    out = action && Guarded([&] { action->Invoke(paramList); });
}

void NodraAct_CallActionWithFloatParam::Call(std::string_view typeName, std::string_view actionName,
                                             float value) {
    HalvaneAction* action = FindAction(typeName, actionName);
    // Out is set before the call, so it already reads true if the action throws and the exception
    // leaves this method.
    out = action != nullptr;
    if (action) action->Invoke({value});
}

}  // namespace Zarn
