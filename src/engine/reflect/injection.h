#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"

// What a class says that it needs. The engine only records it; the container acts on it.
namespace Tovra {

class Type;

template <class T>
const Type& TypeOf();

struct Dependency {
    enum class Form { One, Every, Factory };

    Form form;
    const Type* type;
    std::string name;  ///< Of the registration; empty for the unnamed one.
};

/// The answer to a dependency. An object that belongs to a scene comes as a pointer that owns nothing.
struct Resolved {
    std::shared_ptr<Entity> one;
    std::vector<std::shared_ptr<Entity>> every;
};

/// One injected field, or one method that injection calls.
struct InjectionStep {
    enum class Kind { Override, Field, Method, After };

    Kind kind;
    std::string name;
    const Type* owner;
    std::vector<Dependency> dependencies;
    void (*run)(void* self, const Resolved* values);
    void (*clear)(void* self) = nullptr;  ///< Fields only.
};

struct InjectionConstructor {
    std::vector<Dependency> dependencies;
    Entity* (*create)(const Resolved* values);
};

/// Throws InvalidCastException: `object` is no `wanted`, or it is one that may not be owned.
[[noreturn]] void ThrowBadInjection(const Entity& object, const std::type_info& wanted);

/// `object` as a T that shares its ownership; null stays null.
template <class T>
std::shared_ptr<T> Share(const std::shared_ptr<Entity>& object) {
    if (!object) return nullptr;
    T* typed = dynamic_cast<T*>(object.get());
    if (!typed || object.use_count() == 0) ThrowBadInjection(*object, typeid(T));
    return {object, typed};
}

/// The types that injected fields and parameters may have.
template <class Field>
struct Injectable;

/// A service.
template <class T>
struct Injectable<std::shared_ptr<T>> {
    using Target = T;
    static constexpr auto Form = Dependency::Form::One;
    static std::shared_ptr<T> From(const Resolved& value) { return Share<T>(value.one); }
};

/// Something that a scene owns, or an owner that must not be kept alive.
template <class T>
struct Injectable<Ref<T>> {
    using Target = T;
    static constexpr auto Form = Dependency::Form::One;
    static Ref<T> From(const Resolved& value) {
        T* typed = dynamic_cast<T*>(value.one.get());
        if (!typed) ThrowBadInjection(*value.one, typeid(T));
        return typed;
    }
};

/// Every registration of a service.
template <class T>
struct Injectable<std::vector<std::shared_ptr<T>>> {
    using Target = T;
    static constexpr auto Form = Dependency::Form::Every;
    static std::vector<std::shared_ptr<T>> From(const Resolved& value) {
        std::vector<std::shared_ptr<T>> services;
        for (const auto& each : value.every) services.push_back(Share<T>(each));
        return services;
    }
};

/// The dependencies of a parameter list. `names` go with the parameters in order, and may be fewer.
template <class... Fields>
std::vector<Dependency> DependenciesOf(std::initializer_list<const char*> names) {
    std::vector<Dependency> dependencies{
        {Injectable<Fields>::Form, &TypeOf<typename Injectable<Fields>::Target>()}...};
    size_t index = 0;
    for (const char* name : names) dependencies.at(index++).name = name;
    return dependencies;
}

}  // namespace Tovra
