#pragma once

#include "engine/core/log.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/find_live.h"

namespace Tovra {

/// The nearest object, from `start` upward, that has a live listener of that kind; null when none has.
template <class Listener>
SceneObject* FindListening(SceneObject* start) {
    while (start && !FindLive<Listener>(*start)) start = start->Parent();
    return start;
}

/// Calls every live listener of that kind on the object, each inside its own error boundary.
template <class Listener>
void Notify(Ref<SceneObject> target, const auto& call) {
    // By index, because a listener may add components or destroy the object.
    for (size_t i = 0; target && i < target->Components().size(); ++i) {
        Component* component = target->Components()[i].get();
        auto* listener = component->IsLive() ? dynamic_cast<Listener*>(component) : nullptr;
        if (listener) Guarded([&] { call(*listener); });
    }
}

}  // namespace Tovra
