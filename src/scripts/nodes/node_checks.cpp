/*
 * Writes the errors for what a node lacks: two of them name the node by its dynamic type, the
 * third fills {0} of the caller's message with the object's name or path.
 */
#include "scripts/nodes/node_checks.h"

namespace Zarn {

bool HasObject(const Entity& node, const Ref<SceneObject>& object) {
    if (!object) Log::Error("Node {0} was given no object", ShortNameOf(typeid(node)));
    return static_cast<bool>(object);
}

void LogMissingService(const Entity& node, const std::type_info& service) {
    Log::Error("Node {0} was not injected with its {1}", ShortNameOf(typeid(node)), ShortNameOf(service));
}

void LogMissingComponent(const SceneObject& object, std::string_view message, NamedBy naming) {
    Log::Error(message, naming == NamedBy::Path ? object.Path() : object.Name());
}

}  // namespace Zarn
