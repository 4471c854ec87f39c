#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace Tovra {

class Component;
class SceneObject;

/// Holds what was destroyed during the frame until nothing is running inside it.
class Graveyard {
public:
    static void Add(SceneObject& object);
    static void Add(Component& component);

    /// Disables all that is waiting, then tells it, then frees it; and again for what that destroys.
    static void Bury();

private:
    void BuryOnce();

    std::vector<Ref<SceneObject>> objects;
    std::vector<Ref<Component>> components;
};

}  // namespace Tovra
