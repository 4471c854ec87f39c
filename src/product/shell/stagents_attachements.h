#pragma once

#include "engine/scene/behaviour.h"
#include "product/prelude.h"

namespace Zarn {

/// Things that scene logic hangs on an object, by name. It keeps none of them alive.
class StagentsAttachements final : public Behaviour {
public:
    /// Throws ArgumentException for a name that is taken.
    void AddAttachement(const std::string& name, Ref<Entity> attachement) {
        if (!attachements.emplace(name, attachement).second) {
            throw ArgumentException(Format("{0} has an attachment [{1}] already", Object().Path(), name));
        }
    }

    /// Null when there is none. Throws InvalidCastException for one of another class.
    template <class T = Entity>
    T* GetAttachement(const std::string& name) const {
        const auto found = attachements.find(name);
        if (found == attachements.end() || !found->second) return nullptr;
        if (T* typed = found->second.As<T>()) return typed;
        throw InvalidCastException(Format("The attachment [{0}] is no {1}", name, ShortNameOf(typeid(T))));
    }

private:
    std::map<std::string, Ref<Entity>> attachements;
};

}  // namespace Zarn
