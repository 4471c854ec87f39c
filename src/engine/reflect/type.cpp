/*
 * Registers class descriptions and answers lookups by type, name, base and member. A Type enters
 * the registry when it is constructed, but its names and members wait until Own first runs its
 * description. Lineage then sets the order in which field and method lookups go through a class
 * and its bases, and Instance::As finds the part of an object that the chosen member's owner
 * declares.
 */
#include "engine/reflect/type.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "engine/core/exception.h"

namespace Tovra {
namespace {

struct Registry {
    std::vector<const Type*> all;
    std::unordered_map<std::type_index, const Type*> byInfo;
    std::unordered_map<std::string_view, const Type*> byFullName;
    std::unordered_map<std::string_view, const Type*> byShortName;  ///< Null where two classes share one.
    size_t named = 0;

    // `named` keeps its place between calls, so later ones take up only newer classes. The keys
    // are views into each Type's own fullName. A second class with the same short name turns that
    // entry null, and a third leaves it null.
    void IndexNames() {
        // Describing a class can make more classes known.
        for (; named < all.size(); ++named) {
            const Type* type = all[named];
            byFullName.emplace(type->FullName(), type);
            if (auto [entry, isNew] = byShortName.emplace(type->Name(), type); !isNew)
                entry->second = nullptr;
        }
    }
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

// The cast to void* gives the start of the whole object, which is what the upcasts of its run-time
// class expect; the Entity part may lie elsewhere in it.
Instance::Instance(Entity& entity) : type(&Type::Of(entity)), address(dynamic_cast<void*>(&entity)) {}

void* Instance::As(const Type& base) const {
    if (type == &base) return address;
    for (const Type::Base& direct : type->Own().bases) {
        if (void* part = Instance(*direct.type, direct.upcast(address)).As(base)) return part;
    }
    return nullptr;
}

void FieldInfo::Read(Instance object, const Value& value, ReadContext& context) const {
    codec->read(locate(object.As(*owner)), value, context);
}

bool MethodInfo::Accepts(std::span<const Argument> arguments) const {
    return std::ranges::equal(
        parameters, arguments,
        [](const Parameter& parameter, const Argument& argument) { return parameter.accepts(argument); });
}

std::any MethodInfo::Invoke(Instance object, std::span<const Argument> arguments) const {
    return call(object.As(*owner), arguments.data());
}

Type::Type(const std::type_info& info, void (*describe)(const Type&, Members&))
    : info(info), describe(describe) {
    TheRegistry().all.push_back(this);
    TheRegistry().byInfo.emplace(info, this);
}

const Type& Type::Of(const Entity& entity) {
    const auto found = TheRegistry().byInfo.find(typeid(entity));
    if (found != TheRegistry().byInfo.end()) return *found->second;
    throw InvalidOperationException("The class " + FullNameOf(typeid(entity)) + " is not registered");
}

const Type* Type::Find(std::string_view name) {
    Registry& registry = TheRegistry();
    registry.IndexNames();
    for (const auto* names : {&registry.byFullName, &registry.byShortName}) {
        if (const auto found = names->find(name); found != names->end()) return found->second;
    }
    return nullptr;
}

std::vector<const Type*> Type::Descendants() const {
    TheRegistry().IndexNames();
    std::vector<const Type*> found = TheRegistry().all;
    std::erase_if(found, [&](const Type* type) { return type == this || !type->DerivesFrom(*this); });
    return found;
}

const Type::Members& Type::Own() const {
    if (describe) {
        // The name is set first so that the description can ask for it. `describe` is cleared
        // before it runs, so a circle that leads back here gets the members gathered so far
        // instead of starting over.
        members.fullName = FullNameOf(info);
        std::exchange(describe, nullptr)(*this, members);
    }
    return members;
}

std::string_view Type::Name() const {
    const std::string_view name = FullName();
    // In "A.B<C.D>" the search runs back from the '<' and stops at the first dot, giving "B<C.D>".
    // Without a separator, npos + 1 is 0 and the whole name remains.
    return name.substr(name.find_last_of(".+", name.find('<')) + 1);
}

std::span<const Type* const> Type::Lineage() const {
    if (lineage.empty()) {
        lineage.push_back(this);
        for (const Base& base : Own().bases) {
            for (const Type* level : base.type->Lineage()) {
                // A base met again moves to the end, behind all that derive from it. If D has
                // bases B and C, both from A, the list grows to D B A C, then loses A and ends as
                // D B C A.
                std::erase(lineage, level);
                lineage.push_back(level);
            }
        }
    }
    return lineage;
}

bool Type::DerivesFrom(const Type& base) const { return std::ranges::count(Lineage(), &base) != 0; }

const FieldInfo* Type::FindField(std::string_view name) const {
    for (const Type* level : Lineage()) {
        for (const FieldInfo& field : level->Own().fields) {
            if (field.name == name) return &field;
        }
    }
    return nullptr;
}

const MethodInfo* Type::FindMethod(std::string_view name, std::span<const Argument> arguments) const {
    for (const Type* level : Lineage()) {
        for (const MethodInfo& method : level->Own().methods) {
            if (method.name == name && method.Accepts(arguments)) return &method;
        }
    }
    // Only after the whole lineage has failed are the arguments dropped, so a base's method that
    // accepts them wins over a nearer one without parameters. The empty list ends the recursion.
    return arguments.empty() ? nullptr : FindMethod(name, {});
}

bool Type::HasMethod(std::string_view name) const {
    return std::ranges::any_of(Lineage(), [&](const Type* level) {
        return std::ranges::count(level->Own().methods, name, &MethodInfo::name) != 0;
    });
}

std::unique_ptr<Entity> Type::Create() const {
    if (!CanCreate()) throw InvalidOperationException(FullName() + " has no constructor without parameters");
    return std::unique_ptr<Entity>(members.create());
}

}  // namespace Tovra
