#pragma once

#include <any>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/reflect/argument.h"
#include "engine/reflect/injection.h"

namespace Tovra {

class CloneMap;
class ReadContext;
class Type;
class Value;

/// What a class's `static void Describe(Class<T>& c)` fills in; see engine/reflect/class.h.
template <class T>
class Class;

/// An object together with the description of its class.
struct Instance {
    Instance(const Type& type, void* address) : type(&type), address(address) {}
    /// As its run-time class, which must be registered or have been named in a TypeOf.
    Instance(Entity& entity);

    /// The address of that base class's part; null when it is no base.
    void* As(const Type& base) const;

    const Type* type;
    void* address;
};

/// Marks of any type on a class or method, for the layers above to look for.
class Attributes {
public:
    void Add(std::any attribute) { items.push_back(std::move(attribute)); }

    template <class Attribute>
    std::vector<const Attribute*> All() const {
        std::vector<const Attribute*> found;
        for (const std::any& item : items) {
            if (const auto* attribute = std::any_cast<Attribute>(&item)) found.push_back(attribute);
        }
        return found;
    }

    template <class Attribute>
    const Attribute* Find() const {
        for (const std::any& item : items) {
            if (const auto* attribute = std::any_cast<Attribute>(&item)) return attribute;
        }
        return nullptr;
    }

private:
    std::vector<std::any> items;
};

/// How values of one C++ type are read, written and cloned.
struct Codec {
    void (*read)(void* target, const Value& value, ReadContext& context);
    Value (*write)(const void* source);  ///< Null for a value that is only set.
    void (*copy)(void* target, const void* source, const CloneMap& map);  ///< Likewise.
};

/// A value that files set, JSON holds and clones copy.
struct FieldInfo {
    void Read(Instance object, const Value& value, ReadContext& context) const;

    std::string name;
    const Type* owner;
    void* (*locate)(void* self);
    const Codec* codec;
};

/// A method that can be called by name.
struct MethodInfo {
    bool Accepts(std::span<const Argument> arguments) const;
    /// The arguments must be accepted. Gives the method's result, if it has one that can be copied.
    std::any Invoke(Instance object, std::span<const Argument> arguments) const;

    std::string name;
    const Type* owner;
    std::vector<Parameter> parameters;
    std::any (*call)(void* self, const Argument* arguments);
    Attributes attributes;
};

/// The description of one class. Get it with TypeOf<T>(); two types are the same when their addresses are.
class Type {
public:
    struct Base {
        const Type* type;
        void* (*upcast)(void* self);
    };

    /// What one class declares, without what it inherits.
    struct Members {
        std::string fullName;
        std::vector<Base> bases;
        std::vector<FieldInfo> fields;
        std::vector<MethodInfo> methods;
        std::vector<InjectionStep> injectionSteps;
        std::vector<InjectionConstructor> injectionConstructors;
        Attributes attributes;
        Entity* (*create)() = nullptr;
    };

    /// `describe` runs on first use, so descriptions may name each other in circles.
    Type(const std::type_info& info, void (*describe)(const Type&, Members&));
    Type(const Type&) = delete;

    /// Throws InvalidOperationException for a class that is not registered.
    static const Type& Of(const Entity& entity);
    /// By full name, or by short name where only one class has it; null otherwise.
    static const Type* Find(std::string_view name);
    /// Every known class below this one, in the order they became known.
    std::vector<const Type*> Descendants() const;

    const std::type_info& Info() const { return info; }
    /// Dotted: "Halvane.Input.Mouse".
    const std::string& FullName() const { return Own().fullName; }
    std::string_view Name() const;

    const Members& Own() const;
    /// This class, then its bases, each once and before its own bases.
    std::span<const Type* const> Lineage() const;
    /// True for the class itself too.
    bool DerivesFrom(const Type& base) const;

    const FieldInfo* FindField(std::string_view name) const;
    /// The nearest method of that name that takes these arguments, or else one that takes none.
    const MethodInfo* FindMethod(std::string_view name, std::span<const Argument> arguments) const;
    bool HasMethod(std::string_view name) const;

    /// On this class or the nearest base that has one.
    template <class Attribute>
    const Attribute* FindInherited() const {
        for (const Type* level : Lineage()) {
            if (const Attribute* attribute = level->Own().attributes.Find<Attribute>()) return attribute;
        }
        return nullptr;
    }

    /// Whether it is an entity with a public constructor without parameters.
    bool CanCreate() const { return Own().create != nullptr; }
    std::unique_ptr<Entity> Create() const;

private:
    const std::type_info& info;
    mutable void (*describe)(const Type&, Members&);  ///< Null once it has run.
    mutable Members members;
    mutable std::vector<const Type*> lineage;
};

}  // namespace Tovra
