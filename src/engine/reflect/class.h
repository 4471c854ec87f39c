#pragma once

#include <tr2/type_traits>

#include "engine/reflect/binding.h"

namespace Tovra {

/// The one description of a class, which the scene loader, cloning, JSON, the container and calls by name
/// all read. A class that has anything to say declares a public `static void Describe(Class<T>& c)` and
/// lists its own members there; its public bases, and what they describe, are found by themselves.
template <class T>
class Class {
public:
    /// The dotted full name, where it is not the C++ one.
    void Name(const char* fullName) { members.fullName = fullName; }

    void Attribute(std::any attribute) { members.attributes.Add(std::move(attribute)); }

    /// Set by scene files, held by JSON, copied by clones. engine/reflect/codec.h lists the types it may
    /// have.
    template <auto Member>
    void Field(const char* name) {
        const auto locate = [](void* self) -> void* { return &(static_cast<T*>(self)->*Member); };
        members.fields.push_back({name, &type, locate, &CodecOf<FieldType<Member>>});
    }

    /// A field that goes through its getter and setter.
    template <auto Get, auto Set>
    void Property(const char* name) {
        static constexpr Codec codec{
            &Detail::Binding<T, Set>::Set,
            [](const void* self) { return WriteValue((static_cast<const T*>(self)->*Get)()); },
            [](void* target, const void* source, const CloneMap& map) {
                auto value = (static_cast<const T*>(source)->*Get)();
                RemapValue(value, map);
                (static_cast<T*>(target)->*Set)(std::move(value));
            }};
        members.fields.push_back({name, &type, &Itself, &codec});
    }

    /// A short form for files: it only sets, so what it changes must be described by other fields.
    template <auto Set>
    void Setter(const char* name) {
        static constexpr Codec codec{&Detail::Binding<T, Set>::Set, nullptr, nullptr};
        members.fields.push_back({name, &type, &Itself, &codec});
    }

    /// Callable by name: from events bound in scenes, clip events, messages and actions.
    template <auto Member>
    void Method(const char* name, auto... attributes) {
        using Bound = Detail::Binding<T, Member>;
        members.methods.push_back({name, &type, Bound::Parameters(), &Bound::Call});
        (members.methods.back().attributes.Add(attributes), ...);
    }

    /// Filled by the container from the registration of that name. See Injectable for its types.
    template <auto Member>
    void Inject(const char* name, const char* registration = "") {
        using Held = FieldType<Member>;
        AddStep(
            InjectionStep::Kind::Field, name, DependenciesOf<Held>({registration}),
            [](void* self, const Resolved* value) {
                static_cast<T*>(self)->*Member = Injectable<Held>::From(*value);
            },
            [](void* self) { static_cast<T*>(self)->*Member = Held(); });
    }

    /// The constructor that the container uses, in place of the one without parameters.
    template <class... Parameters>
    void InjectConstructor(std::initializer_list<const char*> registrations = {}) {
        const auto create = [](const Resolved* values) -> Entity* {
            return [values]<size_t... Index>(std::index_sequence<Index...>) {
                return new T(Injectable<Parameters>::From(values[Index])...);
            }
            (std::index_sequence_for<Parameters...>());
        };
        members.injectionConstructors.push_back({DependenciesOf<Parameters...>(registrations), create});
    }

    /// Called before the fields are injected, with the InjectContext& to add override rules to.
    template <auto Member>
    void OverrideInject(const char* name) {
        AddStep(InjectionStep::Kind::Override, name, {}, &Detail::Binding<T, Member>::Override);
    }

    /// Called after the fields are injected, with its parameters resolved.
    template <auto Member>
    void InjectMethod(const char* name, std::initializer_list<const char*> registrations = {}) {
        using Bound = Detail::Binding<T, Member>;
        AddStep(InjectionStep::Kind::Method, name, Bound::Dependencies(registrations), &Bound::Inject);
    }

    /// Called last, without parameters.
    template <auto Member>
    void AfterInject(const char* name) {
        AddStep(InjectionStep::Kind::After, name, {},
                [](void* self, const Resolved*) { (static_cast<T*>(self)->*Member)(); });
    }

private:
    friend const Type& TypeOf<T>();

    template <auto Member>
    using FieldType = typename Detail::MemberTraits<decltype(Member)>::Type;

    Class(const Type& type, Type::Members& members) : type(type), members(members) {}

    static void Build(const Type& type, Type::Members& members) {
        Class c(type, members);
        c.AddBases(typename std::tr2::direct_bases<T>::type());
        if constexpr (std::derived_from<T, Entity> && std::is_default_constructible_v<T>) {
            members.create = []() -> Entity* { return new T(); };
        }
        if constexpr (Detail::Described<T>) T::Describe(c);
    }

    template <class... Bases>
    void AddBases(std::tr2::__reflection_typelist<Bases...>) {
        (AddBase<Bases>(), ...);
    }

    template <class Base>
    void AddBase() {
        if constexpr (std::derived_from<T, Base> && !std::same_as<Base, Entity>) {
            const auto upcast = [](void* self) -> void* { return static_cast<Base*>(static_cast<T*>(self)); };
            members.bases.push_back({&TypeOf<Base>(), upcast});
        }
    }

    void AddStep(InjectionStep::Kind kind, const char* name, std::vector<Dependency> dependencies,
                 void (*run)(void*, const Resolved*), void (*clear)(void*) = nullptr) {
        members.injectionSteps.push_back({kind, name, &type, std::move(dependencies), run, clear});
    }

    static void* Itself(void* self) { return self; }

    const Type& type;
    Type::Members& members;
};

template <class T>
const Type& TypeOf() {
    static const Type type(typeid(T), &Class<T>::Build);
    return type;
}

/// Makes classes known by name, and by their objects. Each folder's classes.cpp lists its own.
template <class... Classes>
void RegisterClasses() {
    (TypeOf<Classes>(), ...);
}

}  // namespace Tovra
