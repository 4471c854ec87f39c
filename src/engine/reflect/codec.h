#pragma once

#include <limits>
#include <optional>
#include <unordered_map>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/core/value.h"
#include "engine/reflect/type.h"

// Reading, writing and cloning of field values. A field may be:
//   - a bool, number, text, enumeration (by member name) or Value;
//   - a Vec2, Vec3 or Vec4 ([x, y] or {"x":, "y":}), Quat (also as three angles), Color ("#RRGGBB[AA]") or
//     Rect ([x, y, width, height]);
//   - a Ref, set by path;
//   - a shared_ptr to a class with `static shared_ptr<T> FromValue(const Value&, ReadContext&)`: an asset;
//   - a record: a class with a Describe, also behind a shared_ptr;
//   - a class with `void Read(const Value&, ReadContext&)`, and as it needs them `Value Write() const` and
//     `void Remap(const CloneMap&)`;
//   - a vector, optional or text-keyed map of any of these.
// Anything else is copied by clones, and is an error in a file.
namespace Tovra {

class AssetSource;

/// Where a value is being read. This one is for plain JSON: no objects, no assets, unknown keys ignored.
class ReadContext {
public:
    using Matcher = bool (*)(Entity& candidate);

    virtual ~ReadContext() = default;

    /// The scene object at `path` if it matches, else its first component that does. Throws when there is
    /// none.
    virtual Entity& Resolve(const std::string& path, Matcher matches);
    virtual AssetSource& Assets();
    virtual bool RejectsUnknownKeys() const { return false; }
};

/// From the entities of an original to those of its clone.
class CloneMap {
public:
    void Add(Entity& original, Entity& copy) { copies.emplace(&original, &copy); }

    /// A reference to something outside the original stays as it is.
    template <class T>
    void Remap(Ref<T>& reference) const {
        if (Entity* copy = Find(reference.template As<Entity>())) reference = dynamic_cast<T*>(copy);
    }

private:
    Entity* Find(Entity* original) const;

    std::unordered_map<Entity*, Entity*> copies;
};

/// Sets the fields that the object `value` names. Errors are FormatExceptions that name the field.
void ReadFields(Instance target, const Value& value, ReadContext& context);
/// Base classes' fields come first.
Value WriteFields(Instance source);
/// Both must be of one class.
void CopyFields(Instance target, Instance source, const CloneMap& map = {});

namespace Detail {

void ReadPlain(bool& target, const Value& value);
void ReadPlain(float& target, const Value& value);
void ReadPlain(double& target, const Value& value);
void ReadPlain(std::string& target, const Value& value);
void ReadPlain(Value& target, const Value& value);
void ReadPlain(Vec2& target, const Value& value);
void ReadPlain(Vec3& target, const Value& value);
void ReadPlain(Vec4& target, const Value& value);
void ReadPlain(Quat& target, const Value& value);
void ReadPlain(Color& target, const Value& value);
void ReadPlain(Rect& target, const Value& value);
int ReadEnum(const EnumNames& names, const Value& value);

Value WritePlain(const Vec2& source);
Value WritePlain(const Vec3& source);
Value WritePlain(const Vec4& source);
Value WritePlain(const Quat& source);
Value WritePlain(const Color& source);
Value WritePlain(const Rect& source);

[[noreturn]] void ThrowNotStorable(const std::type_info& info);

template <class T, template <class...> class Template>
inline constexpr bool Is = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool Is<Template<Arguments...>, Template> = true;

template <class T>
concept Described = requires(Class<T>& c) {
    T::Describe(c);
};
template <class T>
concept TextKeyed = std::same_as<typename T::key_type, std::string> && requires {
    typename T::mapped_type;
};
template <class T>
concept Simple = std::is_enum_v<T> || std::is_integral_v<T> || requires(T& target, const Value& value) {
    ReadPlain(target, value);
};

template <class T>
bool Matches(Entity& candidate) {
    return dynamic_cast<T*>(&candidate) != nullptr;
}

}  // namespace Detail

template <class T>
void ReadValue(T& target, const Value& value, ReadContext& context) {
    using namespace Detail;
    if constexpr (requires { ReadPlain(target, value); }) {
        ReadPlain(target, value);
    } else if constexpr (std::is_integral_v<T>) {
        constexpr int64_t Most = sizeof(T) < 8 ? int64_t(std::numeric_limits<T>::max()) : INT64_MAX;
        target = static_cast<T>(value.AsInteger(std::numeric_limits<T>::min(), Most));
    } else if constexpr (std::is_enum_v<T>) {
        target = static_cast<T>(ReadEnum(NamesOf<T>(), value));
    } else if constexpr (requires { target.Read(value, context); }) {
        target.Read(value, context);
    } else if constexpr (Is<T, Ref>) {
        using Target = std::remove_pointer_t<decltype(target.Get())>;
        target = nullptr;
        if (!value.IsNull())
            target = dynamic_cast<Target*>(&context.Resolve(value.AsString(), &Matches<Target>));
    } else if constexpr (Is<T, std::shared_ptr>) {
        using Target = typename T::element_type;
        static_assert(sizeof(Target) > 0, "Include the class that this field points at");
        if (value.IsNull()) {
            target = nullptr;
        } else if constexpr (requires { Target::FromValue(value, context); }) {
            target = Target::FromValue(value, context);
        } else if constexpr (Described<Target> && std::is_default_constructible_v<Target>) {
            ReadValue(*(target = std::make_shared<Target>()), value, context);
        } else {
            ThrowNotStorable(typeid(T));
        }
    } else if constexpr (Is<T, std::optional>) {
        target.reset();
        if (!value.IsNull()) ReadValue(target.emplace(), value, context);
    } else if constexpr (Is<T, std::vector>) {
        target.clear();
        if (value.IsNull()) return;
        for (const Value& item : value.AsArray()) ReadValue(target.emplace_back(), item, context);
    } else if constexpr (TextKeyed<T>) {
        target.clear();
        if (value.IsNull()) return;
        for (const auto& [key, item] : value.AsObject()) ReadValue(target[key], item, context);
    } else if constexpr (Described<T>) {
        ReadFields({TypeOf<T>(), &target}, value, context);
    } else {
        ThrowNotStorable(typeid(T));
    }
}

template <class T>
Value WriteValue(const T& source) {
    using namespace Detail;
    if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string> || std::same_as<T, Value>) {
        return source;
    } else if constexpr (std::is_enum_v<T>) {
        return EnumName(source);
    } else if constexpr (Simple<T>) {
        return WritePlain(source);
    } else if constexpr (requires { source.Write(); }) {
        return source.Write();
    } else if constexpr (Is<T, std::shared_ptr> || Is<T, std::optional>) {
        return source ? WriteValue(*source) : Value();
    } else if constexpr (Is<T, std::vector>) {
        Value::Array items;
        for (const auto& item : source) items.push_back(WriteValue(item));
        return items;
    } else if constexpr (TextKeyed<T>) {
        Value::Object members;
        for (const auto& [key, item] : source) members.push_back({key, WriteValue(item)});
        return members;
    } else if constexpr (Described<T>) {
        return WriteFields({TypeOf<T>(), const_cast<T*>(&source)});
    } else {
        ThrowNotStorable(typeid(T));
    }
}

/// Points the references inside a freshly copied value at the clone.
template <class T>
void RemapValue(T& value, const CloneMap& map) {
    using namespace Detail;
    if constexpr (Is<T, Ref>) {
        map.Remap(value);
    } else if constexpr (requires { value.Remap(map); }) {
        value.Remap(map);
    } else if constexpr (Is<T, std::optional>) {
        if (value) RemapValue(*value, map);
    } else if constexpr (Is<T, std::vector>) {
        for (auto& item : value) RemapValue(item, map);
    } else if constexpr (TextKeyed<T>) {
        for (auto& entry : value) RemapValue(entry.second, map);
    } else if constexpr (Described<T>) {
        CopyFields({TypeOf<T>(), &value}, {TypeOf<T>(), &value}, map);
    }
}

template <class T>
inline constexpr Codec CodecOf{[](void* target, const Value& value, ReadContext& context) {
                                   ReadValue(*static_cast<T*>(target), value, context);
                               },
                               [](const void* source) { return WriteValue(*static_cast<const T*>(source)); },
                               [](void* target, const void* source, const CloneMap& map) {
                                   RemapValue(*static_cast<T*>(target) = *static_cast<const T*>(source), map);
                               }};

}  // namespace Tovra
