#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeinfo>

namespace Tovra {

class Entity;

namespace Detail {
struct EntitySlot {
    Entity* entity;
    uint32_t generation;
    uint32_t nextFree;
};
extern EntitySlot* entitySlots;  ///< Slot 0 stays empty, for the id of nothing.
}  // namespace Detail

/// Names one entity for ever: its slot is used again, but never with the same generation.
struct EntityId {
    uint32_t slot = 0;
    uint32_t generation = 0;

    /// Null once the entity is gone.
    Entity* Find() const {
        const Detail::EntitySlot& found = Detail::entitySlots[slot];
        return found.generation == generation ? found.entity : nullptr;
    }
    bool operator==(const EntityId&) const = default;
};

/// The root of everything with an identity: scene objects, components, services and their interfaces.
/// Inherit it virtually. Ids, and so references and subscriptions, belong to the main thread.
class Entity {
public:
    Entity() = default;
    /// A copy is another entity.
    Entity(const Entity&) {}
    Entity& operator=(const Entity&) { return *this; }
    virtual ~Entity();

    EntityId Id() const;

private:
    mutable EntityId id;  ///< Taken on first use.
};

[[noreturn]] void ThrowEmptyReference(const std::type_info& pointerType);

/// A reference that does not own its target, and reads as empty once the target is destroyed.
/// Using an empty one throws NullReferenceException.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* target) : pointer(target), id(target ? target->Id() : EntityId()) {}
    template <std::derived_from<T> U>
    Ref(U& target) : Ref(&target) {}
    template <std::derived_from<T> U>
    Ref(const std::shared_ptr<U>& target) : Ref(target.get()) {}
    template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// Null when empty. A pointer to a scene object or component is good until the end of the frame.
    T* Get() const { return id.Find() ? pointer : nullptr; }
    explicit operator bool() const { return id.Find() != nullptr; }

    T& operator*() const {
        if (!id.Find()) ThrowEmptyReference(typeid(T*));
        return *pointer;
    }
    T* operator->() const { return &**this; }

    /// The target as another class or interface; null when it is not one.
    template <class U>
    U* As() const {
        return dynamic_cast<U*>(id.Find());
    }

    /// All empty references are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* pointer = nullptr;
    EntityId id;
};

}  // namespace Tovra
