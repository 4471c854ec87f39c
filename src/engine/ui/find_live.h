#pragma once

#include "engine/scene/scene_object.h"

namespace Tovra {

/// The first component of that class or interface on the object that is live.
template <class T>
T* FindLive(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (!component->IsLive()) continue;
        if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

}  // namespace Tovra
