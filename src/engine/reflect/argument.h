#pragma once

#include <any>
#include <string>
#include <type_traits>

#include "engine/core/ref.h"

namespace Tovra {

/// An argument for a method that is called by name: any value, an entity (which it does not own), or a Value
/// from a file, which converts to the parameter's type.
class Argument {
public:
    /// Nothing: fits a parameter that is a Ref or a pointer.
    Argument() = default;
    Argument(const char* text) : value(std::string(text)) {}
    template <class T>
    Argument(const Ref<T>& target) : entity(target.template As<Entity>()) {}
    template <std::derived_from<Entity> T>
    Argument(T* target) : entity(target) {}
    template <std::derived_from<Entity> T>
    Argument(T& target) : entity(target) {}
    template <class T>
    requires(!std::derived_from<T, Entity> && !std::is_array_v<T> && !std::is_pointer_v<T>)
        Argument(const T& plain)
        : value(plain) {}

    /// Null unless it holds exactly a T.
    template <class T>
    T* Exactly() const {
        return std::any_cast<T>(&value);
    }
    Entity* Target() const { return entity.Get(); }
    bool IsNull() const { return !value.has_value() && !entity; }
    const std::type_info& Info() const { return entity ? typeid(*entity.Get()) : value.type(); }

private:
    mutable std::any value;
    Ref<Entity> entity;
};

struct Parameter {
    const std::type_info* info;
    bool (*accepts)(const Argument& argument);
};

}  // namespace Tovra
