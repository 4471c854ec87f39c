#pragma once

#include <span>

#include "engine/core/ref.h"

namespace Tovra {

class SceneObject;
class Type;
template <class T>
class Class;

/// A class attribute. Of the components that wake together, those of a lower order are created first, and
/// enabled first; the default is 0, and equals keep the order of the scene.
struct CreationOrder {
    int value;
};

/// A class attribute: an object that is given such a component gets one of this class first, if it has none.
struct RequiredComponent {
    const Type* type;
};

/// A part of a scene object, which owns it.
///
/// Life cycle: OnCreate once, when its object is first active (enabled or not), with the scene's fields set;
/// OnEnable and OnDisable whenever it starts or stops being live; OnDestroy, if it was created. Components
/// that wake together are all created before any is enabled. An exception from a callback is logged.
class Component : public virtual Entity {
public:
    static void Describe(Class<Component>& c);

    Component() = default;
    Component(const Component&) = delete;

    /// Not yet available in a constructor.
    SceneObject& Object() const { return *object; }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);

    /// Enabled, on an object that is active in the hierarchy.
    bool IsLive() const { return live; }

    /// Takes effect at the end of the frame.
    void Destroy();

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // These two reach a component from its creation on, enabled or not.

    /// Its object, or an ancestor, got another parent.
    virtual void OnParentChanged() {}
    /// A direct child of its object was added, removed or moved among its siblings.
    virtual void OnChildrenChanged() {}

private:
    friend class Behaviour;
    friend class Graveyard;
    friend class SceneObject;

    enum class Stage : uint8_t { Dormant, Creating, Created, Retired, Destroyed };

    /// Runs the callbacks that are due, now that the objects of these components became active or inactive.
    static void Settle(std::span<Component*> components);
    void CreateIfDue();
    void EnableIfDue();
    /// The two halves of destruction: stops being live for good, and says goodbye.
    void Retire();
    void Finish();

    virtual void LivenessChanged() {}
    virtual void ObjectStopped() {}

    SceneObject* object = nullptr;
    Stage stage = Stage::Dormant;
    bool enabled = true;
    bool live = false;
};

}  // namespace Tovra
