#pragma once

#include "engine/scene/behaviour.h"
#include "product/prelude.h"

// A node checks what it is given. What is missing is logged as one error, and the node then does nothing.
namespace Zarn {

/// How a message names an object.
enum class NamedBy { Name, Path };

bool HasObject(const Entity& node, const Ref<SceneObject>& object);
void LogMissingService(const Entity& node, const std::type_info& service);
void LogMissingComponent(const SceneObject& object, std::string_view message, NamedBy naming);

template <class Service>
bool HasService(const Entity& node, const std::shared_ptr<Service>& service) {
    if (!service) LogMissingService(node, typeid(Service));
    return service != nullptr;
}

/// The object's T. When it has none, `message` is logged with the object as its {0}.
template <class T>
T* Require(const Entity& node, const Ref<SceneObject>& object, std::string_view message,
           NamedBy naming = NamedBy::Name) {
    if (!HasObject(node, object)) return nullptr;
    T* component = object->GetComponent<T>();
    if (!component) LogMissingComponent(*object, message, naming);
    return component;
}

}  // namespace Zarn
