/*
 * Turns member function pointers known at compile time into plain functions over untyped objects
 * and arguments, which a described class can keep in tables. MemberTraits takes the signature
 * apart, and Binding expands its parameters, leaving each one to Accepts and Extract. Accepts must
 * have passed for an argument before Extract runs on it, because Extract dereferences without
 * looking.
 */
#pragma once

#include <utility>

#include "engine/core/exception.h"
#include "engine/reflect/codec.h"

// The thunks through which described methods are called.
namespace Tovra::Detail {

template <class... Types>
struct TypeList {};

template <class Member>
struct MemberTraits;
template <class Owner, class Field>
struct MemberTraits<Field Owner::*> {
    using Type = Field;
};
// Parameters lose const and references: a `const std::string&` is matched as a std::string.
template <class Owner, class R, class... Ps>
struct MemberTraits<R (Owner::*)(Ps...)> {
    using Result = R;
    using Parameters = TypeList<std::remove_cvref_t<Ps>...>;
    using Indices = std::index_sequence_for<Ps...>;
};
template <class Owner, class R, class... Ps>
struct MemberTraits<R (Owner::*)(Ps...) const> : MemberTraits<R (Owner::*)(Ps...)> {};

/// A parameter that is a Ref or pointer to an entity.
template <class P>
concept Pointing = Is<P, Ref> ||(std::is_pointer_v<P>&& std::derived_from<std::remove_pointer_t<P>, Entity>);
template <Pointing P>
using Pointee = std::remove_reference_t<decltype(*std::declval<P>())>;

// An exact match wins. An int also fits a floating-point or enum parameter, so 2 becomes 2.0f, but
// a double does not fit a float.
template <Simple P>
std::optional<P> Convert(const Argument& argument) {
    if (const P* exact = argument.Exactly<P>()) return *exact;
    if (const int* number = argument.Exactly<int>()) {
        if constexpr (std::is_floating_point_v<P> || std::is_enum_v<P>) return static_cast<P>(*number);
    }
    if (const Value* value = argument.Exactly<Value>()) {
        try {
            P converted{};
            // No Simple type looks at the context, so the plain one will do.
            ReadContext plain;
            ReadValue(converted, *value, plain);
            return converted;
        } catch (const FormatException&) {
            // It does not fit, which is the answer.
        }
    }
    return std::nullopt;
}

template <class P>
bool Accepts(const Argument& argument) {
    if constexpr (Simple<P>) {
        return Convert<P>(argument).has_value();
    } else if constexpr (Pointing<P>) {
        return argument.IsNull() || dynamic_cast<Pointee<P>*>(argument.Target());
    } else if constexpr (std::derived_from<P, Entity>) {
        return dynamic_cast<P*>(argument.Target());
    } else {
        return argument.Exactly<P>();
    }
}

// Simple values come back as copies, pointers and Refs as a raw pointer that may be null, and the
// rest as references to what the argument holds.
template <class P>
decltype(auto) Extract(const Argument& argument) {
    if constexpr (Simple<P>) {
        return P(*Convert<P>(argument));
    } else if constexpr (Pointing<P>) {
        return dynamic_cast<Pointee<P>*>(argument.Target());
    } else if constexpr (std::derived_from<P, Entity>) {
        return dynamic_cast<P&>(*argument.Target());
    } else {
        return *argument.Exactly<P>();
    }
}

template <class T, auto Member, class Parameters = typename MemberTraits<decltype(Member)>::Parameters,
          class Indices = typename MemberTraits<decltype(Member)>::Indices>
struct Binding;

template <class T, auto Member, class... Ps, size_t... Index>
struct Binding<T, Member, TypeList<Ps...>, std::index_sequence<Index...>> {
    using Result = typename MemberTraits<decltype(Member)>::Result;

    static std::vector<Parameter> Parameters() { return {Parameter{&typeid(Ps), &Accepts<Ps>}...}; }

    // Parameter n takes arguments[n], so the caller passes as many as Parameters() lists.
    static std::any Call(void* self, [[maybe_unused]] const Argument* arguments) {
        // std::any holds only copyable objects, so for void, references and move-only results the
        // caller gets an empty one.
        if constexpr (std::is_object_v<Result> && std::is_copy_constructible_v<Result>) {
            return (static_cast<T*>(self)->*Member)(Extract<Ps>(arguments[Index])...);
        } else {
            static_cast<void>((static_cast<T*>(self)->*Member)(Extract<Ps>(arguments[Index])...));
            return {};
        }
    }

    static std::vector<Dependency> Dependencies(std::initializer_list<const char*> names) {
        return DependenciesOf<Ps...>(names);
    }

    static void Inject(void* self, [[maybe_unused]] const Resolved* values) {
        (static_cast<T*>(self)->*Member)(Injectable<Ps>::From(values[Index])...);
    }

    static void Override(void* self, const Resolved* context) {
        (static_cast<T*>(self)->*Member)(dynamic_cast<Ps&>(*context->one)...);
    }

    // For setters with one parameter, whose type common_type_t draws out of the pack. The value is
    // read in full first, so one that throws never reaches the setter.
    static void Set(void* self, const Value& value, ReadContext& context) {
        std::common_type_t<Ps...> read{};
        ReadValue(read, value, context);
        (static_cast<T*>(self)->*Member)(std::move(read));
    }
};

}  // namespace Tovra::Detail
